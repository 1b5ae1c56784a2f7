#include "real_radix2.h"

#include <stdexcept>

#include "constant_signs.h"
#include "real_twiddle.h"

namespace zdt::gen {

namespace {
// The odd outputs X[1], X[3], ..., X[N/2 - 1] of the real radix-2 plan of
// length N from the differences d[0..N/2-1].
CVec oddHalf(const RVec& d) {
    const int N = 2 * static_cast<int>(d.size());
    if (N == 4) return {Cplx{d[0], -d[1]}};
    if (N == 8) {
        Real u = d[1] * sqrtHalf(), v = d[3] * sqrtHalf();
        Real umv = u - v, upv = u + v;
        return {Cplx{d[0] + umv, -(d[2] + upv)}, Cplx{d[0] - umv, -(upv - d[2])}};
    }
    // Classes n = c + 4q, an odd-frequency transform of each, twiddles
    // w_N^(c(2j+1)), then 4-point transforms across the classes.
    const int J = N / 16;
    std::vector<CVec> R(4);
    for (int c = 0; c < 4; ++c) {
        RVec e;
        for (int q = 0; q < N / 8; ++q) e.push_back(d[c + 4 * q]);
        CVec Z = oddHalf(e);
        R[c].resize(J);
        for (int j = 0; j < J; ++j) {
            if (c == 0) {
                R[c][j] = Z[j];
                continue;
            }
            long m = static_cast<long>(c) * (2 * j + 1);
            R[c][j] = realTwiddle(Z[j], cosSign(m, N), cosC(m, N), sinSign(m, N), sinC(m, N));
        }
    }
    CVec X(N / 4);  // index (k - 1) / 2 for odd k < N/2
    for (int j = 0; j < J; ++j) {
        Cplx P = R[0][j] + R[2][j], M = R[0][j] - R[2][j];
        Cplx Q = R[1][j] + R[3][j], D = R[1][j] - R[3][j];
        Cplx Y0 = P + Q, Y2 = P - Q, Y1 = M + mulMinusI(D), Y3 = M + mulPlusI(D);
        X[(2 * j + 1 - 1) / 2] = Y0;
        X[(2 * j + 1 + N / 4 - 1) / 2] = Y1;
        X[(N / 4 - 1 - 2 * j - 1) / 2] = conj(Y3);
        X[(N / 2 - 1 - 2 * j - 1) / 2] = conj(Y2);
    }
    return X;
}
}  // namespace

CVec realRadix2(const RVec& x) {
    const int N = static_cast<int>(x.size());
    if (N == 2) return {realC(x[0] + x[1]), realC(x[0] - x[1])};
    if (N != 4 && N != 8 && N != 16 && N != 32 && N != 64) throw std::logic_error("realRadix2 of a length that is no power of two");
    RVec a(N / 2), d(N / 2);
    for (int n = 0; n < N / 2; ++n) {
        a[n] = x[n] + x[n + N / 2];
        d[n] = x[n] - x[n + N / 2];
    }
    CVec even = realRadix2(a);
    CVec odd = oddHalf(d);
    CVec X(N / 2 + 1);
    for (int k = 0; k <= N / 4; ++k) X[2 * k] = even[k];
    for (int k = 1; k < N / 2; k += 2) X[k] = odd[(k - 1) / 2];
    return X;
}

}  // namespace zdt::gen
