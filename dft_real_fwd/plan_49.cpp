// Length 49: CooleyTukeyStep 7 x 7, real form.  The classes x[c + 7 q] through
// the real 7-point DirectPrimeDFT (outputs 0..3), the twiddles w49^(c k1) for
// c = 1..6, k1 = 1..3, then the second stage across the classes: block 0 real
// (X0, X7, X14, X21), blocks k1 = 1..3 complex (X[k1], X[7 k2 + k1] and the
// conjugates X[7 k2 - k1] of the outputs 7 - k2).  The two stages group their
// 7-point sums differently:
//   first:  E0 = ((s1 + s2) + s3) + u0, E1 = ((C1 s1 - C2 s2) - C3 s3) + u0,
//           F3 = (S3 d1 + S2 d3) - S1 d2;
//   second: E0 = ((s1 + u0) + s2) + s3, E1 = ((u0 + C1 s1) - C2 s2) - C3 s3
//           (imaginary parts of block 2: ((u0 - C2 s2) + C1 s1) - C3 s3),
//           F3 on imaginary parts of blocks 1..3: (S3 d1 - S1 d2) + S2 d3;
//   both:   E2 = ((u0 - C2 s1) - C3 s2) + C1 s3, E3 = ((u0 - C3 s1) + C1 s2) - C2 s3,
//           F1 = (S1 d1 + S2 d2) + S3 d3, F2 = (S2 d1 - S3 d2) - S1 d3.
#include "constant_listings.h"
#include "real_fwd.h"

namespace zdt::gen {

namespace {

struct Sums7 {
    Real E[4], F[4];
};

// The seven sums of the 7-point block on one real sequence u[0..6].
// second: the grouping of the second stage; altE1: the imaginary-part E1 of
// block 2; altF3: the imaginary-part F3 of blocks 1..3.
Sums7 sums7(const RVec& u, bool second, bool altE1, bool altF3) {
    const Const C1 = cosC(1, 7), C2 = cosC(2, 7), C3 = cosC(3, 7);
    const Const S1 = sinC(1, 7), S2 = sinC(2, 7), S3 = sinC(3, 7);
    const Real s1 = u[1] + u[6], s2 = u[2] + u[5], s3 = u[3] + u[4];
    const Real d1 = u[1] - u[6], d2 = u[2] - u[5], d3 = u[3] - u[4];
    const Real u0 = u[0];
    Sums7 r;
    if (!second) {
        r.E[0] = ((s1 + s2) + s3) + u0;
        r.E[1] = ((C1 * s1 - C2 * s2) - C3 * s3) + u0;
    } else {
        r.E[0] = ((s1 + u0) + s2) + s3;
        r.E[1] = altE1 ? ((u0 - C2 * s2) + C1 * s1) - C3 * s3 : ((u0 + C1 * s1) - C2 * s2) - C3 * s3;
    }
    r.E[2] = ((u0 - C2 * s1) - C3 * s2) + C1 * s3;
    r.E[3] = ((u0 - C3 * s1) + C1 * s2) - C2 * s3;
    r.F[1] = (S1 * d1 + S2 * d2) + S3 * d3;
    r.F[2] = (S2 * d1 - S3 * d2) - S1 * d3;
    r.F[3] = altF3 ? (S3 * d1 - S1 * d2) + S2 * d3 : (S3 * d1 + S2 * d3) - S1 * d2;
    return r;
}

}  // namespace

ZDT_PLAN(RealFwd, 49, "CooleyTukeyStep 7x7", 324, 408, 30) {
    list7();
    const struct {
        int m;
        const char *c, *s;
    } tw[] = {{1, "0.9917900138232462", "0.12787716168450602"},  {2, "0.9672948630390295", "0.2536545839095074"},
              {3, "0.9269167573460217", "0.37526700487937414"},  {4, "0.8713187041233893", "0.4907175520039379"},
              {5, "0.8014136218679566", "0.598110530491216"},    {6, "0.7183493500977276", "0.6956825506034864"},
              {8, "0.518392568310525", "0.8551427630053462"},    {9, "0.40478334312239383", "0.9144126230158125"},
              {10, "0.28452758663103245", "0.9586678530366606"}, {12, "0.03205157757165517", "0.9994862162006879"},
              {15, "0.3453650544213076", "0.9384684220497604"},  {18, "0.6723008902613168", "0.7402779970753155"}};
    for (const auto& t : tw) {
        literal(cosC(t.m, 49), t.c);
        literal(sinC(t.m, 49), t.s);
    }
    negatedAtStore({1, 2, 4, 5, 6, 7, 11, 12, 13, 14, 17, 18, 19, 20, 21});

    const RVec x = realInputs();
    // First stage and twiddles: T[c][k1], k1 = 0..3.
    std::vector<CVec> T(7, CVec(4));
    for (int c = 0; c < 7; ++c) {
        RVec u(7);
        for (int q = 0; q < 7; ++q) u[q] = x[c + 7 * q];
        const Sums7 s = sums7(u, false, false, false);
        T[c][0] = realC(s.E[0]);
        for (int k1 = 1; k1 <= 3; ++k1) {
            Cplx Y{s.E[k1], -s.F[k1]};
            const int m = c * k1;
            T[c][k1] = m == 0 ? Y : realTwiddle(Y, 4 * m < 49 ? 1 : -1, cosC(m, 49), 1, sinC(m, 49));
        }
    }
    // Block 0: real.
    {
        RVec u(7);
        for (int c = 0; c < 7; ++c) u[c] = T[c][0].re;
        const Sums7 s = sums7(u, true, false, false);
        setRealOutput(0, realC(s.E[0]));
        for (int k2 = 1; k2 <= 3; ++k2) setRealOutput(7 * k2, {s.E[k2], -s.F[k2]});
    }
    // Blocks 1..3: complex.
    for (int k1 = 1; k1 <= 3; ++k1) {
        RVec ur(7), ui(7);
        for (int c = 0; c < 7; ++c) ur[c] = T[c][k1].re, ui[c] = T[c][k1].im;
        const Sums7 R = sums7(ur, true, false, false);
        const Sums7 I = sums7(ui, true, k1 == 2, true);
        setRealOutput(k1, {R.E[0], I.E[0]});
        for (int k2 = 1; k2 <= 3; ++k2) {
            setRealOutput(7 * k2 + k1, {R.E[k2] + I.F[k2], I.E[k2] - R.F[k2]});
            // conj V[7 - k2] = (E^R - F^I) - i (E^I + F^R)
            setRealOutput(7 * k2 - k1, {R.E[k2] - I.F[k2], -(I.E[k2] + R.F[k2])});
        }
    }
}

}  // namespace zdt::gen
