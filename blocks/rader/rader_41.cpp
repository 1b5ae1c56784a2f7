#include "rader_41.h"

#include "blocks.h"

namespace zdt::gen {

namespace {

// The 5-point transform with root w5^3 (plusRoot false) or e^(+2 pi i 3/5)
// (plusRoot true) of h[0..4]: u1 = h1 + h4, u2 = h2 + h3, v1 = h1 - h4,
// v2 = h2 - h3; Z0 = (h0 + u1) + u2; T1 = (h0 - C2 u1) + C1 u2,
// T2 = (h0 + C1 u1) - C2 u2; U1 = S2 v1 - S1 v2, U2 = S1 v1 + S2 v2;
// Z1, Z4 = T1 +- i U1 and Z2, Z3 = T2 -+ i U2 (the signs of i turned for plusRoot).
CVec fivePoint(const CVec& h, bool plusRoot) {
    const Const C2 = cosC(2, 5), C1 = cosC(1, 5), S2 = sinC(2, 5), S1 = sinC(1, 5);
    Cplx u1 = h[1] + h[4], u2 = h[2] + h[3], v1 = h[1] - h[4], v2 = h[2] - h[3];
    auto cs = [&](Real h0, Real a, Const ca, int sa, Real b, Const cb, int sb) {
        return sumInOrder({h0, scaled(a, ca, sa), scaled(b, cb, sb)});
    };
    CVec Z(5);
    Z[0] = {sumInOrder({h[0].re, u1.re, u2.re}), sumInOrder({h[0].im, u1.im, u2.im})};
    Cplx T1{cs(h[0].re, u1.re, C2, -1, u2.re, C1, 1), cs(h[0].im, u1.im, C2, -1, u2.im, C1, 1)};
    Cplx T2{cs(h[0].re, u1.re, C1, 1, u2.re, C2, -1), cs(h[0].im, u1.im, C1, 1, u2.im, C2, -1)};
    Cplx U1 = v1 * S2 - v2 * S1, U2 = v1 * S1 + v2 * S2;
    Cplx iU1 = plusRoot ? mulMinusI(U1) : mulPlusI(U1);
    Cplx iU2 = plusRoot ? mulMinusI(U2) : mulPlusI(U2);
    Z[1] = T1 + iU1;
    Z[4] = T1 - iU1;
    Z[2] = T2 - iU2;
    Z[3] = T2 + iU2;
    return Z;
}

CVec fortyOneFirst(const RVec& v) {
    const Const h = sqrtHalf();
    CVec Y[5];  // Y[n2][k1], k1 = 0..4
    for (int n2 = 0; n2 < 5; ++n2) {
        Real b[8];
        for (int j = 0; j < 8; ++j) b[j] = v[(5 * j + 8 * n2) % 40];
        Real s[4], d[4];
        for (int j = 0; j < 4; ++j) {
            s[j] = b[j] + b[j + 4];
            d[j] = b[j] - b[j + 4];
        }
        Real s02 = s[0] + s[2], s13 = s[1] + s[3];
        Real t1 = (d[1] - d[3]) * h, t2 = (d[1] + d[3]) * h;
        Y[n2] = {realC(s02 + s13), Cplx{d[0] - t1, t2 - d[2]}, Cplx{s[0] - s[2], -(s[1] - s[3])},
                 Cplx{d[0] + t1, t2 + d[2]}, realC(s02 - s13)};
    }
    CVec V(21);
    for (int k1 = 0; k1 < 5; ++k1) {
        CVec col(5);
        for (int n2 = 0; n2 < 5; ++n2) col[n2] = Y[n2][k1];
        CVec Z = fivePoint(col, false);
        const bool real = k1 == 0 || k1 == 4;
        for (int k2 = 0; k2 < (real ? 3 : 5); ++k2) {
            int k = (5 * k1 + 8 * k2) % 40;
            if (k <= 20)
                V[k] = Z[k2];
            else
                V[40 - k] = conj(Z[k2]);
        }
    }
    return V;
}

RVec fortyOneSecond(const CVec& E, const FoldInfo&) {
    const Const C2 = cosC(2, 5), C1 = cosC(1, 5), S2 = sinC(2, 5), S1 = sinC(1, 5);
    const Const h = sqrtHalf();
    auto at = [&](int k) { return k <= 20 ? E[k] : conj(E[40 - k]); };
    // Rows 0 and 4: real outputs from h0 (real), h1, h2.
    RVec R[2];
    for (int row = 0; row < 2; ++row) {
        const int k1 = row ? 4 : 0;
        Real h0 = at(5 * k1).re;
        Cplx h1 = at((5 * k1 + 8) % 40), h2 = at((5 * k1 + 16) % 40);
        RVec z(5);
        z[0] = sumInOrder({h0, h1.re, h2.re});
        Real c1 = sumInOrder({h0, -(h1.re * C2), h2.re * C1});
        Real c2 = sumInOrder({h0, h1.re * C1, -(h2.re * C2)});
        Real w1 = h1.im * S2 - h2.im * S1, w2 = h1.im * S1 + h2.im * S2;
        z[1] = c1 + w1;
        z[4] = c1 - w1;
        z[2] = c2 - w2;
        z[3] = c2 + w2;
        R[row] = z;
    }
    // Rows 1..3: complex.
    CVec q[4];
    for (int k1 = 1; k1 <= 3; ++k1) {
        CVec hv(5);
        for (int j = 0; j < 5; ++j) hv[j] = at((5 * k1 + 8 * j) % 40);
        q[k1] = fivePoint(hv, true);
    }
    RVec y(40);
    for (int l2 = 0; l2 < 5; ++l2) {
        Real R0 = R[0][l2], R4 = R[1][l2];
        Cplx q1 = q[1][l2], q2 = q[2][l2], q3 = q[3][l2];
        Real p = R0 + R4, m = R0 - R4;
        Real e[4] = {p + q2.re, m - q2.im, p - q2.re, m + q2.im};
        Real A = (q1.im + q3.im) * h, D = (q1.re - q3.re) * h;
        Real o[4] = {q1.re + q3.re, A - D, q3.im - q1.im, A + D};
        for (int l1 = 0; l1 < 4; ++l1) {
            int l = (5 * l1 + 8 * l2) % 40;
            y[l] = e[l1] + o[l1];
            y[(l + 20) % 40] = e[l1] - o[l1];
        }
    }
    return y;
}

}  // namespace

CVec raderFortyOne(const CVec& z, int r) {
    return raderStep(z, r, fortyOneFirst, fortyOneSecond);
}

}  // namespace zdt::gen
