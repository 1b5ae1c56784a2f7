/*
 * Splits a transform of length a*b into b transforms of length a, twiddles, and a transforms of
 * length b. The inner transforms are passed in as callables, so steps can nest. Each twiddle takes
 * the cheapest form its angle allows.
 */
#include "cooley_tukey.h"

#include <stdexcept>

#include "constant_signs.h"
#include "integers.h"

namespace zdt::gen {

Cplx twiddle(Cplx z, long m, long N) {
    m = mod(m, N);
    if (m == 0) return z;
    if (2 * m == N) return -z;
    if (4 * m == N) return mulMinusI(z);
    if (4 * m == 3 * N) return mulPlusI(z);
    int sg = cosSign(m, N), ss = sinSign(m, N);
    // Odd eighths of the circle have |cos| = |sin|, so one constant serves both products; N = 8, m
    // = 3 lands here.
    if ((8 * m) % N == 0 && ((8 * m) / N) % 2 == 1) {
        Const h = sqrtHalf();
        Real p = z.re * h, q = z.im * h;
        Real re = sumFromFirstPositive({sg > 0 ? p : -p, ss > 0 ? q : -q});
        Real im = sumFromFirstPositive({sg > 0 ? q : -q, ss > 0 ? -p : p});
        return {re, im};
    }
    Const cg = cosC(m, N), cs = sinC(m, N);
    Real re = sumFromFirstPositive({scaled(z.re, cg, sg), scaled(z.im, cs, ss)});
    Real im = sumFromFirstPositive({scaled(z.im, cg, sg), scaled(z.re, cs, -ss)});
    return {re, im};
}

CVec cooleyTukey(const CVec& u, int a, int b, int R, Stage stage, const Transform& fa, const Transform& fb) {
    const int N = a * b;
    if (static_cast<int>(u.size()) != N) throw std::logic_error("CT step of the wrong length");
    std::vector<CVec> Z(b);
    for (int n2 = 0; n2 < b; ++n2) {
        CVec col(a);
        // For a = 2, b = 3, column n2 = 2 takes u[2] and u[5]; below, row k1 = 1 fills X[1], X[3]
        // and X[5].
        for (int n1 = 0; n1 < a; ++n1) col[n1] = u[b * n1 + n2];
        Z[n2] = fa(col, static_cast<int>(mod(R, a)), stage);
        for (int k1 = 0; k1 < a; ++k1) Z[n2][k1] = twiddle(Z[n2][k1], mod(long(R) * n2 * k1, N), N);
    }
    CVec X(N);
    for (int k1 = 0; k1 < a; ++k1) {
        CVec row(b);
        for (int n2 = 0; n2 < b; ++n2) row[n2] = Z[n2][k1];
        CVec Y = fb(row, static_cast<int>(mod(R, b)), Stage::Later);
        for (int k2 = 0; k2 < b; ++k2) X[k1 + a * k2] = Y[k2];
    }
    return X;
}

Transform ct(int a, int b, Transform fa, Transform fb) {
    // Captures by value, so the returned Transform keeps its own copies of fa and fb.
    return [=](const CVec& u, int R, Stage s) { return cooleyTukey(u, a, b, R, s, fa, fb); };
}

}  // namespace zdt::gen
