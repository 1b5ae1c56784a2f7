/*
 * Computes a 61-point transform of complex input by giving raderStep a forward and an inverse real
 * transform of length 60. Each splits 60 into 4, 3 and 5 through the index map idx60: forward60
 * runs the stages in the order 3, 5, 4, and inverse60 runs them as 4, 3, 5. Between stages only
 * one column of each conjugate pair (k3, k5) is held, in the layout of kCols, which both functions
 * rely on.
 */
#include "rader_61.h"

#include "blocks.h"
#include "four_point.h"

namespace zdt::gen {

namespace {

// These are magnitudes; the signs of the cosines and sines are written into the sums, so cos(4
// pi/5) appears as minus c2.
struct K61 {
    Const half, s3, c2, c1, s2, s1;
};

// Products of two different weights, such as 15 * 20, are multiples of 60, so the stages need no
// twiddles. Using the map for both time and frequency leaves the roots w4^-1, w3^-1 and w5^2. For
// example (1, 1, 1) gives 47.
int idx60(int j4, int j3, int j5) { return (15 * j4 + 20 * j3 + 12 * j5) % 60; }

// Held columns (k3, k5): (0,0) real, (0,1), (0,2), (1,0) .. (1,4).
const int kCols[8][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};

CVec forward60(const RVec& v, const K61& K) {
    // Stage 1: per (m4, m5), Y0 (real) and t + i u.
    Real Y0[4][5];
    Cplx Y1[4][5];
    for (int m4 = 0; m4 < 4; ++m4)
        for (int m5 = 0; m5 < 5; ++m5) {
            const int b = (15 * m4 + 12 * m5) % 60;
            Real x0 = v[b], x1 = v[(b + 20) % 60], x2 = v[(b + 40) % 60];
            Real a = x1 + x2, d = x1 - x2;
            Y0[m4][m5] = x0 + a;
            // This is k3 = 1 with root w3^-1, hence the plus sign on the imaginary part; k3 = 2 is
            // its conjugate and is not kept.
            Y1[m4][m5] = {x0 - a * K.half, d * K.s3};
        }
    // Stage 2: Zc[m4][column].
    Cplx Zc[4][8];
    for (int m4 = 0; m4 < 4; ++m4) {
        auto realFive = [&](const Real* x, bool late, Real out[5]) {
            // out: Z0, Re Z1, Im Z1, Re Z2, Im Z2
            Real a1 = x[1] + x[4], b1 = x[1] - x[4], a2 = x[2] + x[3], b2 = x[2] - x[3];
            out[0] = (x[0] + a1) + a2;
            out[1] = (x[0] - a1 * K.c2) + a2 * K.c1;
            out[2] = b2 * K.s1 - b1 * K.s2;
            // late changes only the order of the additions, not the value in exact arithmetic.
            out[3] = late ? (x[0] - a2 * K.c2) + a1 * K.c1 : (x[0] + a1 * K.c1) - a2 * K.c2;
            out[4] = b1 * K.s1 + b2 * K.s2;
        };
        Real r[5];
        realFive(Y0[m4], false, r);
        Zc[m4][0] = realC(r[0]);
        Zc[m4][1] = {r[1], r[2]};
        Zc[m4][2] = {r[3], r[4]};
        Real t[5], u[5], T[5], U[5];
        for (int j = 0; j < 5; ++j) {
            t[j] = Y1[m4][j].re;
            u[j] = Y1[m4][j].im;
        }
        realFive(t, false, T);
        realFive(u, true, U);
        Zc[m4][3] = {T[0], U[0]};
        // Here the spectra of t and u are joined as T + i U. Column 3 + k5 holds k5, so k5 = 4
        // goes to column 7 and uses the conjugates of both spectra.
        Zc[m4][4] = {T[1] - U[2], T[2] + U[1]};
        Zc[m4][7] = {T[1] + U[2], U[1] - T[2]};
        Zc[m4][5] = {T[3] - U[4], T[4] + U[3]};
        Zc[m4][6] = {T[3] + U[4], U[3] - T[4]};
    }
    // Stage 3.
    CVec V(31);
    auto deliver = [&](int k, Cplx z) {
        if (k <= 30)
            V[k] = z;
        else
            V[60 - k] = conj(z);
    };
    for (int c = 0; c < 8; ++c) {
        const int k3 = kCols[c][0], k5 = kCols[c][1];
        Cplx z[4];
        for (int j = 0; j < 4; ++j) z[j] = Zc[j][c];
        Cplx e0 = z[0] + z[2], e1 = z[0] - z[2], f0 = z[1] + z[3], f1 = z[1] - z[3];
        deliver(idx60(0, k3, k5), e0 + f0);
        deliver(idx60(1, k3, k5), e1 + mulPlusI(f1));
        deliver(idx60(2, k3, k5), e0 - f0);
        // Column 0 is real, so its index 45 only mirrors 15. The 31 remaining deliveries fill
        // V[0..30] once each.
        if (c != 0) deliver(idx60(3, k3, k5), e1 - mulPlusI(f1));
    }
    return V;
}

RVec inverse60(const CVec& e, const K61& K) {
    auto at = [&](int k) { return k <= 30 ? e[k] : conj(e[60 - k]); };
    // Stage 1: W[column][l4].
    Cplx W[8][4];
    {
        RVec T = fourPointRealOutput(e[0].re, e[15], e[30].re);
        for (int j = 0; j < 4; ++j) W[0][j] = realC(T[j]);
    }
    for (int c = 1; c < 8; ++c) {
        Cplx cv[4];
        for (int j = 0; j < 4; ++j) cv[j] = at(idx60(j, kCols[c][0], kCols[c][1]));
        Cplx p0 = cv[0] + cv[2], p1 = cv[0] - cv[2], q0 = cv[1] + cv[3], q1 = cv[1] - cv[3];
        W[c][0] = p0 + q0;
        W[c][2] = p0 - q0;
        W[c][1] = p1 + mulMinusI(q1);
        W[c][3] = p1 + mulPlusI(q1);
    }
    RVec y(60);
    for (int l4 = 0; l4 < 4; ++l4) {
        // Stage 2: U[k5][l3] for k5 = 0 (real), 1, 2.
        Real U0[3];
        {
            Real x0 = W[0][l4].re;
            // Column 3 also stands for its conjugate at k3 = 2, already counted by the doubled
            // input, so only real parts are formed.
            Cplx x1 = W[3][l4];
            Real t = x0 - x1.re * K.half, u = x1.im * K.s3;
            U0[0] = x0 + x1.re;
            U0[1] = t + u;
            U0[2] = t - u;
        }
        Cplx U[3][3];
        for (int k5 = 1; k5 <= 2; ++k5) {
            // The column (2, k5) is not held; it is the conjugate of (1, 5 - k5), so k5 = 1 reads
            // column 7 and k5 = 2 column 6.
            Cplx x0 = W[k5][l4], x1 = W[3 + k5][l4], x2 = conj(W[3 + 5 - k5][l4]);
            Cplx a = x1 + x2, b = x1 - x2;
            U[k5][0] = x0 + a;
            Cplx t = x0 - a * K.half, u = b * K.s3;
            U[k5][1] = t + mulMinusI(u);
            U[k5][2] = t + mulPlusI(u);
        }
        // Stage 3.
        for (int l3 = 0; l3 < 3; ++l3) {
            Real x0 = U0[l3], R1 = U[1][l3].re, I1 = U[1][l3].im, R2 = U[2][l3].re, I2 = U[2][l3].im;
            Real t1 = (x0 - R1 * K.c2) + R2 * K.c1, u1 = I1 * K.s2 - I2 * K.s1;
            Real t2 = (x0 + R1 * K.c1) - R2 * K.c2, u2 = I1 * K.s1 + I2 * K.s2;
            y[idx60(l4, l3, 0)] = (x0 + R1) + R2;
            y[idx60(l4, l3, 1)] = t1 - u1;
            y[idx60(l4, l3, 4)] = t1 + u1;
            y[idx60(l4, l3, 2)] = t2 + u2;
            y[idx60(l4, l3, 3)] = t2 - u2;
        }
    }
    return y;
}

}  // namespace

CVec raderSixtyOne(const CVec& z, int r) {
    // The values must follow the field order of K61: half, s3, c2, c1, s2, s1.
    K61 K{cosC(1, 3), sinC(1, 3), cosC(2, 5), cosC(1, 5), sinC(2, 5), sinC(1, 5)};
    return raderStep(
        z, r, [K](const RVec& v) { return forward60(v, K); },
        [K](const CVec& e, const FoldInfo&) { return inverse60(e, K); });
}

}  // namespace zdt::gen
