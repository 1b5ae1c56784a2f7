// Helpers of the Hartley plans of lengths 49 to 64 that evaluate a real
// forward arrangement before the combine: the real forms of GoodThomasStep
// and CooleyTukeyStep over factor transforms of their own, the real forward
// RaderStep, the real-output odd-prime block of the second Rader
// transforms, and the constant listings of the odd-prime blocks.
//
// A real factor transform (`HalfT`) maps M real values and a root exponent
// R to the half spectrum Y[0..M/2] of Y[k] = sum_j v_j w_M^(R j k); a complex
// factor transform is a `Transform` of blocks.h (all M outputs).
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "blocks.h"
#include "graph.h"
#include "hartley.h"
#include "real_fwd.h"

namespace zdt::gen::g {

using HalfT = std::function<CVec(const RVec& v, int R)>;

inline long modN(long a, long n) { return ((a % n) + n) % n; }

// Sets X[k] (k <= N/2) from the value Z of index k of a length-N transform
// of real data, taking the conjugate of index N - k above N/2; an index met
// a second time (the conjugate of one already formed) is left as it is.
inline void placeHalf(CVec& X, std::vector<bool>& set, int N, long k, Cplx Z) {
    k = modN(k, N);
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

inline RVec realParts(const CVec& v) {
    RVec r(v.size());
    for (size_t i = 0; i < v.size(); ++i) r[i] = v[i].re;
    return r;
}

inline CVec asComplex(const RVec& v) {
    CVec c(v.size());
    for (size_t i = 0; i < v.size(); ++i) c[i] = realC(v[i]);
    return c;
}

// Butterfly and DirectPrimeDFT in real form.
inline HalfT rBf() {
    return [](const RVec& v, int) { return CVec{realC(v[0] + v[1]), realC(v[0] - v[1])}; };
}
// A DirectPrimeDFT with root w_p^R runs the unrotated block on the same
// inputs in the same order; its output k is output R k mod p of that block
// (the conjugate of output p - m above p/2).  The real block groups its sums
// as the real forward plan of length p does (for p = 7 the sine sum of
// output 3 takes its terms in the pair order 1, 3, 2).
inline HalfT rDp() {
    return [](const RVec& v, int R) {
        const int p = static_cast<int>(v.size()), L = (p - 1) / 2;
        RealDirectPrimeOptions opt;
        if (p == 7) opt.sineOrder = {{1, 2, 3}, {1, 2, 3}, {1, 3, 2}};
        CVec X = realDirectPrime(v, 1, opt), Y(L + 1);
        for (int k = 0; k <= L; ++k) {
            const long m = modN(long(R) * k, p);
            Y[k] = m <= L ? X[m] : conj(X[p - m]);
        }
        return Y;
    };
}
inline Transform cDp() {
    return [](const CVec& u, int R, Stage stage) {
        const int p = static_cast<int>(u.size());
        CVec X = directPrime(u, 1, stage), Y(p);
        for (int k = 0; k < p; ++k) Y[k] = X[modN(long(R) * k, p)];
        return Y;
    };
}

// GoodThomasStep n1 x n2 in real form: the rows v[(n2 j1 + n1 j2) mod N]
// through f1 with root R n2 mod n1 (outputs k1 = 0..n1/2), the columns
// k1 = 0..n1/2 through f2 with root R n1 mod n2 (real columns through the
// real f2r, complex ones through f2c), output k = (n2 k1 + n1 k2) mod N,
// conjugated above N/2.
inline HalfT rGt(int n1, int n2, HalfT f1, HalfT f2r, Transform f2c) {
    return [=](const RVec& v, int R) {
        const int N = n1 * n2;
        if (static_cast<int>(v.size()) != N) throw std::logic_error("real GT step of the wrong length");
        const int r1 = static_cast<int>(modN(long(R) * n2, n1)), r2 = static_cast<int>(modN(long(R) * n1, n2));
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
inline HalfT rCt(int a, int b, HalfT fa, HalfT fbr, Transform fbc) {
    return [=](const RVec& v, int R) {
        const int N = a * b;
        if (static_cast<int>(v.size()) != N) throw std::logic_error("real CT step of the wrong length");
        std::vector<CVec> Z(b);
        for (int n2 = 0; n2 < b; ++n2) {
            RVec cls(a);
            for (int n1 = 0; n1 < a; ++n1) cls[n1] = v[b * n1 + n2];
            Z[n2] = fa(cls, static_cast<int>(modN(R, a)));
            for (int k1 = 1; 2 * k1 <= a; ++k1) Z[n2][k1] = twiddle(Z[n2][k1], modN(long(R) * n2 * k1, N), N);
        }
        CVec X(N / 2 + 1);
        std::vector<bool> set(N / 2 + 1, false);
        for (int k1 = 0; 2 * k1 <= a; ++k1) {
            CVec col(b);
            for (int n2 = 0; n2 < b; ++n2) col[n2] = Z[n2][k1];
            const int rb = static_cast<int>(modN(R, b));
            CVec Y = k1 == 0 ? fbr(realParts(col), rb) : fbc(col, rb, Stage::Later);
            for (int k2 = 0; k2 < static_cast<int>(Y.size()); ++k2) placeHalf(X, set, N, k1 + long(a) * k2, Y[k2]);
        }
        checkAllSet(set, "real CT step");
        return X;
    };
}

// The real 4-point (2 x 2) and 8-point (2 x 4) radix-2 blocks with any root.
inline HalfT r4() { return rCt(2, 2, rBf(), rBf(), bf()); }
inline HalfT r8() { return rCt(2, 4, rBf(), r4(), ct(2, 2, bf(), bf())); }
// The complex 4-point and 8-point blocks.
inline Transform c4() { return ct(2, 2, bf(), bf()); }
inline Transform c8() { return ct(2, 4, bf(), c4()); }

// ---------------------------------------------------------------------------
// The real forward RaderStep of a prime p with root exponent r, from
// y[0..p-1] to X[0..L] of X[k] = sum_n y[n] w_p^(r n k).
//  first: the half spectrum A[0..L] of a[m] = y[g^m mod p];
//  even:  from E[0..L] (E[0] and, for even L, E[L] real; entries of odd k
//         unused) the L values y_E[l];
//  odd:   from F[0..L] (for odd L F[L] real; entries of even k unused) the
//         L values y_F[l].
// foldEven: the even k whose Im P[k] is formed as sin(pi/3) Im P[k] with the
// stored sqrt(3)|Re B[k]|, sqrt(3)|Im B[k]|; foldOdd likewise the odd k whose
// Re P[k] is formed as sin(pi/3) Re P[k] (so Im F[k] arrives as
// -sin(pi/3) Re P[k]).  -1: no fold.
struct RaderB {
    std::function<CVec(const RVec&)> first;
    std::function<RVec(const CVec&)> even, odd;
    int foldEven = -1, foldOdd = -1;
};

inline CVec realRader(const RVec& y, int r, const RaderB& plan) {
    const int p = static_cast<int>(y.size());
    const int M = p - 1, L = M / 2;
    const long g = primitiveRoot(p), ginv = modInverse(g, p);
    RVec a(M);
    for (int m = 0; m < M; ++m) a[m] = y[powMod(g, m, p)];
    CVec A = plan.first(a);
    if (static_cast<int>(A.size()) < L + 1) throw std::logic_error("Rader first transform too short");
    CVec X(L + 1);
    X[0] = realC(y[0] + A[0].re);
    auto B = raderSpectrum(p, r);
    CVec E(L + 1), F(L + 1);
    E[0] = realC(y[0] - A[0].re * raderInvM(p));
    for (int k = 1; k < L; ++k) {
        const int sig = B[k].re < 0 ? -1 : 1, tau = B[k].im < 0 ? -1 : 1;
        Const c = raderRe2(p, r, k), d = raderIm2(p, r, k);
        Const cr = c, dr = d, ci = c, di = d;
        if (k == plan.foldEven) ci = raderRe3(p, r, k), di = raderIm3(p, r, k);
        if (k == plan.foldOdd) cr = raderRe3(p, r, k), dr = raderIm3(p, r, k);
        Real reP = sumFromFirstPositive({scaled(A[k].re, cr, sig), scaled(A[k].im, dr, -tau)});
        Real imP = sumFromFirstPositive({scaled(A[k].im, ci, sig), scaled(A[k].re, di, tau)});
        if (k % 2 == 0) E[k] = {reP, imP};
        else F[k] = {imP, -reP};
    }
    const int chi = powMod(r, L, p) == 1 ? 1 : -1;
    if (p % 4 == 1) E[L] = realC(scaled(A[L].re, raderSqrtP(p), chi));
    else F[L] = realC(scaled(A[L].re, raderSqrtP(p), -chi));
    RVec yE = plan.even(E), yF = plan.odd(F);
    if (static_cast<int>(yE.size()) != L || static_cast<int>(yF.size()) != L)
        throw std::logic_error("Rader second transform of the wrong length");
    for (int l = 0; l < L; ++l) {
        long j = powMod(ginv, l, p);
        if (j <= L) X[j] = {yE[l], yF[l]};
        else X[p - j] = {yE[l], -yF[l]};
    }
    return X;
}

// Real-output block of odd prime length p with root e^(+2 pi i rho/p): from
// the real z0 and the doubled pairs Z[1..h] (Z[0] unused) the p reals
// y[j] = z0 + sum_k Re(Z[k] e^(2 pi i rho k j/p)); y[0] = (z0 + Re Z[1]) + ...,
// and for j = 1..h the cosine part C_j and the sine part S_j are formed once,
// y[j] = C_j - S_j and y[p - j] = C_j + S_j.
inline RVec realOutputPrime(Real z0, const CVec& Z, int p, int rho) {
    const int h = (p - 1) / 2;
    const Exact pi = acosq(Exact(-1));
    RVec y(p);
    RVec t0{z0};
    for (int k = 1; k <= h; ++k) t0.push_back(Z[k].re);
    y[0] = sumInOrder(t0);
    for (int j = 1; j <= h; ++j) {
        RVec ct{z0}, st;
        for (int k = 1; k <= h; ++k) {
            long m = modN(long(rho) * k * j, p);
            Exact c = cosq(2 * pi * Exact(m) / Exact(p)), s = sinq(2 * pi * Exact(m) / Exact(p));
            ct.push_back(scaled(Z[k].re, cosC(m, p), c < 0 ? -1 : 1));
            st.push_back(scaled(Z[k].im, sinC(m, p), s < 0 ? -1 : 1));
        }
        Real C = sumFromFirstPositive(ct), S = sumFromFirstPositive(st);
        y[j] = C - S;
        y[p - j] = C + S;
    }
    return y;
}

// ---------------------------------------------------------------------------
// Constant listings of the blocks, with the digits the plans give.
inline void list3() {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
}
inline void list5() {
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(sinC(2, 5), "0.5877852522924731");
}
inline void list7() {
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(cosC(3, 7), "0.9009688679024191");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.9749279121818236");
    literal(sinC(3, 7), "0.4338837391175581");
}
inline void list11() {
    literal(cosC(1, 11), "0.8412535328311812");
    literal(cosC(2, 11), "0.41541501300188644");
    literal(cosC(3, 11), "0.14231483827328514");
    literal(cosC(4, 11), "0.6548607339452851");
    literal(cosC(5, 11), "0.9594929736144974");
    literal(sinC(1, 11), "0.5406408174555976");
    literal(sinC(2, 11), "0.9096319953545183");
    literal(sinC(3, 11), "0.9898214418809327");
    literal(sinC(4, 11), "0.7557495743542583");
    literal(sinC(5, 11), "0.28173255684142967");
}
inline void listHalf() { literal(sqrtHalf(), "0.7071067811865476"); }

// The stored form of a RaderStep (p, r) with the digits a plan gives:
// 1/M, sqrt(p)/M and the pairs (2|Re B[k]|, 2|Im B[k]|) for k = 1..L-1
// (an empty string leaves the value to the nearest double).
inline void listRader(int p, int r, const char* invM, const char* sqrtP,
                      const std::vector<std::pair<const char*, const char*>>& pairs) {
    literal(raderInvM(p), invM);
    literal(raderSqrtP(p), sqrtP);
    for (size_t i = 0; i < pairs.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        if (*pairs[i].first) literal(raderRe2(p, r, k), pairs[i].first);
        if (*pairs[i].second) literal(raderIm2(p, r, k), pairs[i].second);
    }
}

// ---------------------------------------------------------------------------
// The inner transforms of the real forward RaderStep of 13 (g = 2, M = 12).
// First: GoodThomasStep 3 x 4, the real 3-point transforms (root w3) of the
// classes a[(4 n1 + 3 c) mod 12] first, then the 4-point transforms with
// root w4^3 = +i (column 0 real, column 1 complex).
// Even part: the real inverse of length 6, 2-point stage on (V[j], V[j+3])
// first, then the 3-point stage.  Odd part: the twiddled arrangement of
// length 6 (L/2 = 3), its odd outputs with the folded 0.5 sin(pi/3) and
// sin(pi/3) sin(pi/3).
inline RaderB rader13() {
    RaderB plan;
    plan.first = [](const RVec& a) { return rGt(3, 4, rDp(), r4(), c4())(a, 1); };
    plan.even = [](const CVec& E) {
        const Const h = cosC(1, 3), s3 = sinC(1, 3);
        Real p0 = E[0].re + E[6].re, q0 = E[0].re - E[6].re;
        Cplx S = E[4] + conj(E[2]), D = E[4] - conj(E[2]);
        RVec y(6);
        y[0] = p0 + S.re;
        Real t = p0 - S.re * h, v = S.im * s3;
        y[2] = t + v;
        y[4] = t - v;
        y[3] = q0 + D.re;
        Real t2 = q0 - D.re * h, v2 = D.im * s3;
        y[1] = t2 - v2;
        y[5] = t2 + v2;
        return y;
    };
    plan.odd = [](const CVec& F) {
        const Const h = cosC(1, 3), s3 = sinC(1, 3);
        const Const hs = foldedC(h, s3), ss = foldedC(s3, s3);
        Cplx sg = F[1] + conj(F[5]);
        Real rho = F[1].re - F[5].re, iota = F[1].im + F[5].im, phi = F[3].im;
        RVec y(6);
        y[0] = sg.re + F[3].re;
        Real t = F[3].re - sg.re * h, v = sg.im * s3;
        y[2] = -(t + v);
        y[4] = t - v;
        Real w = rho * s3 + iota * h;
        y[5] = -(w + phi);
        Real h1 = w * h - phi, h2 = rho * hs - iota * ss;
        y[1] = h1 + h2;
        y[3] = h2 - h1;
        return y;
    };
    return plan;
}
inline void list13Inner() {
    list3();
    literal(foldedC(cosC(1, 3), sinC(1, 3)), "0.4330127018922193");
    literal(foldedC(sinC(1, 3), sinC(1, 3)), "0.7499999999999999");
}

// The inner transforms of the real forward RaderStep of 17 (g = 3, M = 16).
// First: the real radix-2 plan of length 16.  Even part: the real inverse of
// length 8 in radix-2 form.  Odd part: the twiddled arrangement of length 8
// (L/2 = 4), the odd outputs through the rotations by e^(-i pi/8) and
// e^(+i pi/8).
inline RaderB rader17() {
    RaderB plan;
    plan.first = [](const RVec& a) { return realRadix2(a); };
    plan.even = [](const CVec& E) {
        const Const h = sqrtHalf();
        Real p0 = E[0].re + E[8].re, q0 = E[0].re - E[8].re;
        Real a0 = p0 + E[4].re, b0 = p0 - E[4].re, c0 = q0 - E[4].im, d0 = q0 + E[4].im;
        Cplx Zp = E[2] + conj(E[6]), Zm = E[2] - conj(E[6]);
        Real u = Zm.re * h, v = Zm.im * h;
        Real e1 = u - v, e2 = u + v;
        RVec y(8);
        y[0] = a0 + Zp.re;
        y[4] = a0 - Zp.re;
        y[2] = b0 - Zp.im;
        y[6] = b0 + Zp.im;
        y[1] = c0 + e1;
        y[5] = c0 - e1;
        y[3] = d0 - e2;
        y[7] = d0 + e2;
        return y;
    };
    plan.odd = [](const CVec& F) {
        const Const h = sqrtHalf();
        Cplx s0 = F[1] + conj(F[7]), d0 = F[1] - conj(F[7]);
        Cplx s1 = F[3] + conj(F[5]), d1 = F[3] - conj(F[5]);
        RVec y(8);
        y[0] = s0.re + s1.re;
        y[4] = -(s0.im - s1.im);
        Real u = (s0.re - s1.re) * h, v = (s0.im + s1.im) * h;
        y[2] = u - v;
        y[6] = -(u + v);
        Cplx Z1{d0.re + d1.im, d0.im + d1.re}, Z2{d0.re - d1.im, d0.im - d1.re};
        Cplx R1 = twiddle(Z1, 1, 16), R2 = twiddle(Z2, 15, 16);
        y[7] = -R1.re;
        y[3] = -R1.im;
        y[1] = R2.re;
        y[5] = -R2.im;
        return y;
    };
    return plan;
}
inline void list17Inner() {
    listHalf();
    literal(cosC(1, 16), "0.9238795325112867");
    literal(sinC(1, 16), "0.3826834323650898");
}

}  // namespace zdt::gen::g
