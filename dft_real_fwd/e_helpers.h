// Helpers of the real forward plans of lengths 54 to 59: the inner transforms
// of the real 29-point RaderStep (g = 2, M = 28) and the listing of its
// constants for the root w29^2.
#pragma once

#include "b_helpers.h"

namespace zdt::gen::e {

using b::RaderB;

// First: GoodThomasStep 7 x 4, the real 7-point transforms (root w7^4) of the
// classes a[(4 n1 + 7 n2) mod 28] first, then the 4-point transforms with root
// +i (column 0 real, columns 1..3 complex).
// Even part: the real inverse of length 14, GoodThomasStep 2 x 7 with the pair
// stage first (E0 +- E14, E4 +- conj E10, E8 +- conj E6, E12 +- conj E2), then
// the real-output 7-point transforms with root e^(2 pi i 2/7).
// Odd part, split by the parity of the output: pairs F[2j+1] +- conj F[13-2j];
// the sums through the real-output 7-point transform with alternating signs
// (even outputs), the differences turned by 28th roots of unity and through
// the same transform (odd outputs).
inline RaderB rader29() {
    RaderB plan;
    plan.first = [](const RVec& a) { return b::rGt(7, 4, b::rDp(), b::r4(), b::c4())(a, 1); };
    plan.even = [](const CVec& E) {
        RVec y(14);
        for (int l1 = 0; l1 < 2; ++l1) {
            Real u0 = l1 ? E[0].re - E[14].re : E[0].re + E[14].re;
            Cplx u1 = l1 ? E[4] - conj(E[10]) : E[4] + conj(E[10]);
            Cplx u2 = l1 ? E[8] - conj(E[6]) : E[8] + conj(E[6]);
            Cplx u3 = l1 ? E[12] - conj(E[2]) : E[12] + conj(E[2]);
            RVec z = b::realOutputPrime(u0, {Cplx{}, u1, u2, u3}, 7, 2);
            for (int q = 0; q < 7; ++q) y[(7 * l1 + 2 * q) % 14] = z[q];
        }
        return y;
    };
    plan.odd = [](const CVec& F) {
        Cplx s[3], d[3];
        for (int j = 0; j < 3; ++j) {
            s[j] = F[2 * j + 1] + conj(F[13 - 2 * j]);
            d[j] = F[2 * j + 1] - conj(F[13 - 2 * j]);
        }
        RVec y(14);
        RVec ze = b::realOutputPrime(F[7].re, {Cplx{}, conj(s[2]), conj(s[1]), conj(s[0])}, 7, 1);
        for (int l = 0; l < 7; ++l) y[2 * l] = l % 2 ? -ze[l] : ze[l];
        Cplx dt[3];
        for (int j = 0; j < 3; ++j) dt[j] = twiddle(d[j], 2 * j + 1, 28);
        RVec zo = b::realOutputPrime(F[7].im, {Cplx{}, conj(dt[2]), conj(dt[1]), conj(dt[0])}, 7, 1);
        for (int l = 0; l < 6; ++l) y[2 * l + 1] = (l + 1) % 2 ? -zo[l + 1] : zo[l + 1];
        y[13] = -zo[0];
        return y;
    };
    return plan;
}

// The 34 constants of the 29-point transform with root w29^2, in block order:
// the six 7-point constants, 1/28, the 26 magnitudes, sqrt(29)/28.
inline void list29r2() {
    literal(cosC(3, 7), "0.9009688679024191");
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(sinC(3, 7), "0.4338837391175581");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.9749279121818236");
    literal(raderInvM(29), "0.03571428571428571");
    const char* re[13] = {"0.2104429024827267",  "0.3298297662985413",   "0.384463442096457",
                          "0.3609030660383976",  "0.13150502224471183",  "0.38084126020120657",
                          "0.3777140697119294",  "0.2786653006997481",   "0.3603875070846735",
                          "0.2987602224736464",  "0.019970959548377194", "0.08413784916151361",
                          "0.18008605375739928"};
    const char* im[13] = {"0.3219828698364479",  "0.19791793485411824", "0.012126226322052493",
                          "0.1330720128259635",  "0.36147698792300353", "0.054028864524680344",
                          "0.07274108340629194", "0.26515058713755163", "0.13446199615788765",
                          "0.24228395147216553", "0.3841358411398062",  "0.3753398540149231",
                          "0.3398943908268515"};
    for (int k = 1; k <= 13; ++k) {
        if (k == 5 || k == 9) {
            literal(raderIm2(29, 2, k), im[k - 1]);
            literal(raderRe2(29, 2, k), re[k - 1]);
        } else {
            literal(raderRe2(29, 2, k), re[k - 1]);
            literal(raderIm2(29, 2, k), im[k - 1]);
        }
    }
    literal(raderSqrtP(29), "0.192327314540518");
}

}  // namespace zdt::gen::e

namespace zdt::gen::e {

// (x + i y) e^(-i theta), theta = 2 pi m/n: the real part c x + s y and
// sin(pi/3) times the imaginary part, (s3 c) y - (s3 s) x, with the folded
// constants.
struct Turned {
    Real re, im3;
};
inline Turned turn(Cplx z, long m, long n) {
    const Const s3 = sinC(1, 3);
    const Const c = cosC(m, n), s = sinC(m, n);
    return {z.re * c + z.im * s, z.im * foldedC(s3, c) - z.re * foldedC(s3, s)};
}

// The inner transforms of the real 19-point RaderStep (g = 2, M = 18) whose
// second transform runs with the kernel w18^(k l), its output l giving
// Y[2^l mod 19] (handed to the Rader step as output 2^(-l') with l' = 9 - l,
// the conjugate of Y[2^l]).
// First: GoodThomasStep 9 x 2, the real 9-point CooleyTukeyStep 3 x 3 with
// root w9^2 on a[2j] and a[(2j + 9) mod 18] first, then the butterflies.
// Even part: CooleyTukeyStep 3 x 3 with root w9 over E'0, E2, ..., E16:
// class 0 real (E'0; E6, conj E6), class 1 the complex 3-point transform of
// (E2, E8, conj E4), class 2 its conjugate (not formed); twiddles w9, w9^2
// with sin(pi/3) folded into the imaginary parts.
// Odd part: class 1 (F3, F9, conj F3) real, class 0 the complex 3-point
// transform of (F1, F7, conj F5), twiddles w18, w18^2 with sin(pi/3) folded.
// Im P[6] and Re P[3] are formed with sqrt(3) |Re B|, sqrt(3) |Im B|.
inline RaderB rader19w() {
    RaderB plan;
    plan.foldEven = 6;
    plan.foldOdd = 3;
    plan.first = [](const RVec& a) {
        return b::rGt(9, 2, b::rCt(3, 3, b::rDp(), b::rDp(), b::cDp()), b::rBf(), bf())(a, 1);
    };
    plan.even = [](const CVec& E) {
        const Const h = cosC(1, 3), s3 = sinC(1, 3);
        Real Q0[3];
        Q0[0] = E[0].re + E[6].re;
        Real t0 = E[0].re - E[6].re * h;
        Q0[1] = t0 + E[6].im;
        Q0[2] = t0 - E[6].im;
        CVec Q1 = directPrime({E[2], E[8], conj(E[4])}, 1, Stage::Later);
        Turned W[3];
        W[0] = {Q1[0].re, Q1[0].im * s3};
        W[1] = turn(Q1[1], 1, 9);
        W[2] = turn(Q1[2], 2, 9);
        RVec R(9);
        for (int l1 = 0; l1 < 3; ++l1) {
            R[l1] = Q0[l1] + W[l1].re;
            Real m = Q0[l1] - W[l1].re * h;
            R[l1 + 3] = m + W[l1].im3;
            R[l1 + 6] = m - W[l1].im3;
        }
        RVec y(9);
        for (int l = 0; l < 9; ++l) y[l] = R[(9 - l) % 9];
        return y;
    };
    plan.odd = [](const CVec& F) {
        const Const h = cosC(1, 3), s3 = sinC(1, 3);
        Real t1 = F[9].re - F[3].re * h;
        Real T[3] = {F[9].re + F[3].re, F[3].im - t1, t1 + F[3].im};
        CVec Q = directPrime({F[1], F[7], conj(F[5])}, 1, Stage::Later);
        Turned W[3];
        W[0] = {Q[0].re, Q[0].im * s3};
        W[1] = turn(Q[1], 1, 18);
        W[2] = turn(Q[2], 1, 9);
        RVec I(9);
        for (int l1 = 0; l1 < 3; ++l1) {
            I[l1] = T[l1] + W[l1].re;
            Real m = T[l1] - W[l1].re * h;
            I[l1 + 3] = W[l1].im3 - m;
            I[l1 + 6] = m + W[l1].im3;
        }
        RVec y(9);
        y[0] = I[0];
        for (int l = 1; l < 9; ++l) y[l] = -I[9 - l];
        return y;
    };
    return plan;
}

// The 36 constants of the 19-point transform with root w19^3, in block order.
inline void list19r3() {
    const Const s3 = sinC(1, 3);
    literal(cosC(1, 3), "0.5");
    literal(s3, "0.8660254037844386");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(sinC(1, 18), "0.3420201433256687");
    literal(cosC(1, 18), "0.9396926207859084");
    literal(raderInvM(19), "0.05555555555555555");
    literal(raderRe2(19, 3, 1), "0.48419213608836237");
    literal(raderIm2(19, 3, 1), "0.011219473461650014");
    literal(raderIm2(19, 3, 2), "0.44831415276418257");
    literal(raderRe2(19, 3, 2), "0.18325479984409965");
    literal(raderIm2(19, 3, 3), "0.3937592850674351");
    literal(raderRe2(19, 3, 3), "0.2819956146073024");
    literal(raderRe2(19, 3, 4), "0.0768648721323888");
    literal(raderIm2(19, 3, 4), "0.4781837436243932");
    literal(raderRe2(19, 3, 5), "0.0003161186210583505");
    literal(raderIm2(19, 3, 5), "0.4843220016720129");
    literal(raderRe2(19, 3, 6), "0.4733919962377182");
    literal(raderIm2(19, 3, 6), "0.10231284930367265");
    literal(raderRe2(19, 3, 7), "0.4454859456092568");
    literal(raderIm2(19, 3, 7), "0.19002677048035674");
    literal(raderRe2(19, 3, 8), "0.23550164515197497");
    literal(raderIm2(19, 3, 8), "0.4232102035221754");
    literal(raderSqrtP(19), "0.24216105241892633");
    literal(raderRe3(19, 3, 6), "0.40996949469009136");
    literal(raderIm3(19, 3, 6), "0.08860552663054953");
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(foldedC(s3, sinC(1, 9)), "0.5566703992264194");
    literal(foldedC(s3, cosC(1, 9)), "0.6634139481689384");
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(s3, sinC(2, 9)), "0.8528685319524432");
    literal(raderRe3(19, 3, 3), "");
    literal(raderIm3(19, 3, 3), "0.34100554384439735");
    literal(foldedC(s3, cosC(1, 18)), "0.8137976813493737");
    literal(foldedC(s3, sinC(1, 18)), "0.2961981327260238");
}

}  // namespace zdt::gen::e
