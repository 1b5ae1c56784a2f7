// The real forms of the composition steps of the real forward plans:
// GoodThomasStep and CooleyTukeyStep over real factor transforms, with the
// half-spectrum placement of their outputs, and the real factor transforms
// that the plans compose (butterfly, DirectPrimeDFT, real radix-2, the real
// 4- and 8-point blocks) with a root of their own.
//
// A real factor transform (`RealTransform`) maps M real values and a root
// exponent R to the half spectrum Y[0..M/2] of Y[k] = sum_j v_j w_M^(R j k); a
// complex factor transform is a `Transform` of blocks.h (all M outputs).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "blocks.h"
#include "graph.h"
#include "integers.h"
#include "real_direct_prime.h"
#include "real_radix2.h"
#include "real_vectors.h"
#include "root_by_permuting.h"

namespace zdt::gen {

using RealTransform = std::function<CVec(const RVec& v, int R)>;

// Sets X[k] (k <= N/2) from the value Z of index k of a length-N transform
// of real data, taking the conjugate of index N - k above N/2; an index met
// a second time (the conjugate of one already formed) is left as it is.
inline void placeHalf(CVec& X, std::vector<bool>& set, int N, long k, Cplx Z) {
    k = mod(k, N);
    if (2 * k <= N) {
        if (!set[k]) X[k] = Z, set[k] = true;
    } else if (!set[N - k]) {
        X[N - k] = conj(Z);
        set[N - k] = true;
    }
}

inline void checkAllSet(const std::vector<bool>& set, const char* what) {
    for (size_t k = 0; k < set.size(); ++k)
        if (!set[k]) throw std::logic_error(std::string(what) + ": output " + std::to_string(k) + " not formed");
}

// A real factor transform with root w_M^R computed as the plain one: the
// block runs unrotated on the same inputs in the same order; its output k is
// output R k mod M of that block (the conjugate of output M - m above M/2).
inline RealTransform realRotated(std::function<CVec(const RVec&)> block) {
    return [block](const RVec& v, int R) { return permuteHalfToRoot(block(v), R, static_cast<int>(v.size())); };
}

// Butterfly in real form.
inline RealTransform realButterfly() {
    return [](const RVec& v, int) { return CVec{realC(v[0] + v[1]), realC(v[0] - v[1])}; };
}
// DirectPrimeDFT in real form with a root of its own: the unrotated block,
// which groups its sums as the real forward plan of length p does (for p = 7
// the sine sum of output 3 takes its terms in the pair order 1, 3, 2).
inline RealTransform realPrime() {
    return realRotated([](const RVec& v) {
        RealDirectPrimeOptions opt;
        if (v.size() == 7) opt.sineOrder = {{1, 2, 3}, {1, 2, 3}, {1, 3, 2}};
        return realDirectPrime(v, 1, opt);
    });
}
// The real radix-2 plan of length M (a power of two) with a root of its own.
inline RealTransform realRadix2Rotated() {
    return realRotated([](const RVec& v) { return realRadix2(v); });
}
// The complex DirectPrimeDFT with a root of its own: the unrotated block on
// the same inputs, output k taken from output R k mod p.
inline Transform complexPrime() {
    return [](const CVec& u, int R, Stage stage) { return permuteToRoot(directPrime(u, 1, stage), R); };
}

// GoodThomasStep n1 x n2 in real form: the rows v[(n2 j1 + n1 j2) mod N]
// through f1 with root R n2 mod n1 (outputs k1 = 0..n1/2), the columns
// k1 = 0..n1/2 through f2 with root R n1 mod n2 (real columns through the
// real f2r, complex ones through f2c), output k = (n2 k1 + n1 k2) mod N,
// conjugated above N/2.
inline RealTransform realGoodThomas(int n1, int n2, RealTransform f1, RealTransform f2r, Transform f2c) {
    return [=](const RVec& v, int R) {
        const int N = n1 * n2;
        if (static_cast<int>(v.size()) != N) throw std::logic_error("real GT step of the wrong length");
        const int r1 = static_cast<int>(mod(long(R) * n2, n1)), r2 = static_cast<int>(mod(long(R) * n1, n2));
        std::vector<CVec> Y(n2);
        for (int j2 = 0; j2 < n2; ++j2) {
            RVec row(n1);
            for (int j1 = 0; j1 < n1; ++j1) row[j1] = v[(n2 * j1 + n1 * j2) % N];
            Y[j2] = f1(row, r1);
        }
        CVec X(N / 2 + 1);
        std::vector<bool> set(N / 2 + 1, false);
        for (int k1 = 0; 2 * k1 <= n1; ++k1) {
            CVec col(n2);
            for (int j2 = 0; j2 < n2; ++j2) col[j2] = Y[j2][k1];
            const bool real = k1 == 0 || 2 * k1 == n1;
            CVec Z = real ? f2r(realParts(col), r2) : f2c(col, r2, Stage::Later);
            for (int k2 = 0; k2 < static_cast<int>(Z.size()); ++k2) placeHalf(X, set, N, long(n2) * k1 + long(n1) * k2, Z[k2]);
        }
        checkAllSet(set, "real GT step");
        return X;
    };
}

// CooleyTukeyStep a x b in real form: the classes v[b n1 + n2] through fa
// (root R mod a, outputs k1 = 0..a/2), twiddles w_N^(R n2 k1), the columns
// k1 = 0..a/2 through fb (column 0 real through fbr, the others through fbc),
// output k = k1 + a k2, conjugated above N/2.
inline RealTransform realCooleyTukey(int a, int b, RealTransform fa, RealTransform fbr, Transform fbc) {
    return [=](const RVec& v, int R) {
        const int N = a * b;
        if (static_cast<int>(v.size()) != N) throw std::logic_error("real CT step of the wrong length");
        std::vector<CVec> Z(b);
        for (int n2 = 0; n2 < b; ++n2) {
            RVec cls(a);
            for (int n1 = 0; n1 < a; ++n1) cls[n1] = v[b * n1 + n2];
            Z[n2] = fa(cls, static_cast<int>(mod(R, a)));
            for (int k1 = 1; 2 * k1 <= a; ++k1) Z[n2][k1] = twiddle(Z[n2][k1], mod(long(R) * n2 * k1, N), N);
        }
        CVec X(N / 2 + 1);
        std::vector<bool> set(N / 2 + 1, false);
        for (int k1 = 0; 2 * k1 <= a; ++k1) {
            CVec col(b);
            for (int n2 = 0; n2 < b; ++n2) col[n2] = Z[n2][k1];
            const int rb = static_cast<int>(mod(R, b));
            CVec Y = k1 == 0 ? fbr(realParts(col), rb) : fbc(col, rb, Stage::Later);
            for (int k2 = 0; k2 < static_cast<int>(Y.size()); ++k2) placeHalf(X, set, N, k1 + long(a) * k2, Y[k2]);
        }
        checkAllSet(set, "real CT step");
        return X;
    };
}

// The real 4-point (2 x 2) and 8-point (2 x 4) radix-2 blocks with any root.
inline RealTransform real4() { return realCooleyTukey(2, 2, realButterfly(), realButterfly(), bf()); }
inline RealTransform real8() { return realCooleyTukey(2, 4, realButterfly(), real4(), ct(2, 2, bf(), bf())); }
// The complex 4-point and 8-point blocks.
inline Transform complex4() { return ct(2, 2, bf(), bf()); }
inline Transform complex8() { return ct(2, 4, bf(), complex4()); }

}  // namespace zdt::gen
