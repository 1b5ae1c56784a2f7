// Length 41: RaderStep, p = 41, g = 6, r = 1 (M = 40, L = 20).
//   a[m] = x[6^m mod 41]; result l of the second inner transform is X[6^-l mod 41].
//   First inner transform (real input), GT 8x5, the 8-point transforms first:
//     for n2 = 0..4 the real 8-point transform with root w8^5 of
//     b[j] = v[(5 j + 8 n2) mod 40] (CT 2x4: s_j = b_j + b_j+4, d_j = b_j - b_j+4;
//     Y0, Y4 = (s0 + s2) +- (s1 + s3), Y2 = (s0 - s2) - i (s1 - s3),
//     t1 = sqrt(1/2) (d1 - d3), t2 = sqrt(1/2) (d1 + d3),
//     Y1 = (d0 - t1) + i (t2 - d2), Y3 = (d0 + t1) + i (t2 + d2));
//     then for k1 = 0..4 the 5-point transform with root w5^3 over n2 (rows 0
//     and 4 real); output k2 of row k1 is V[(5 k1 + 8 k2) mod 40] (conjugated
//     above 20).
//   Products by the spectrum of 41 (E[20] = (sqrt41/40) P[20], F[20] = (sqrt41/40) Q[20]).
//   Second inner transform (real output, root e^(+2 pi i/40)), GT 8x5 with the
//     5-point transforms first: for k1 = 0..4 the 5-point transform with root
//     e^(+2 pi i 3/5) of the values of index (5 k1 + 8 j) mod 40 (rows 0 and 4
//     conjugate-symmetric, with real outputs from h0, h1, h2 alone); then for
//     l2 = 0..4 the real-output 8-point transform with root e^(+2 pi i 5/8):
//     e0, e2 = (R0 + R4) +- Re q2, e1, e3 = (R0 - R4) -+ Im q2,
//     o0 = Re q1 + Re q3, o2 = Im q3 - Im q1, A = sqrt(1/2) (Im q1 + Im q3),
//     D = sqrt(1/2) (Re q1 - Re q3), o1 = A - D, o3 = A + D;
//     y[l] = e[l1] + o[l1], y[l + 20] = e[l1] - o[l1], l = (5 l1 + 8 l2) mod 40.
// Every cosine sum of a 5-point transform starts from its index-0 value and
// takes the pair terms in order: ((h0 -+ c a1) -+ c' a2).
#include "plan.h"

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

ZDT_PLAN(Complex, 41, "Rader(41), g = 6; inner DFT 40 = GT 8x5 (8 = CT 2x4, root w8^5; 5 = Direct(5), root w5^3), "
                     "second inner DFT 40 = GT 8x5 with the 5-point transforms first",
                 452, 960, 45) {
    literal(sqrtHalf(), "0.70710678118654757");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(cosC(1, 5), "0.30901699437494745");
    literal(sinC(2, 5), "0.58778525229247314");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(raderInvM(41), "0.025000000000000001");  // 1/40
    static const char* const beta[19][2] = {
        {"0.26209894211840329", "0.18385903442695950"},   {"0.29985325557547343", "0.11219636857220389"},
        {"0.086560318096984931", "0.30823256046522535"},  {"0.31744045345582561", "0.041611999588578120"},
        {"0.12834895928380738", "0.29330282073441361"},   {"0.31967734584865859", "0.017504129545828598"},
        {"0.026176684051836208", "0.31908428543576123"},  {"0.089215723402069735", "0.30747447812435652"},
        {"0.31553609283035089", "0.054193856859944857"},  {"0.10597392847320844", "0.30210846807720454"},
        {"0.31168694027444166", "0.073152247144955607"},  {"0.27100017789535119", "0.17046672279564715"},
        {"0.16968041280638679", "0.27149319974882274"},   {"0.095234057047410878", "0.30566398933844091"},
        {"0.31925324418358669", "0.024028443109264920"},  {"0.31860166157414316", "0.031511604881300240"},
        {"0.23997559587771949", "0.21192383863816136"},   {"0.20984607269049432", "0.24179459418352547"},
        {"0.17218367347358107", "0.26991254618698857"},
    };
    for (int k = 1; k <= 19; ++k) {
        literal(raderRe2(41, 1, k), beta[k - 1][0]);  // 2|Re B[k]|
        literal(raderIm2(41, 1, k), beta[k - 1][1]);  // 2|Im B[k]|
    }
    literal(raderSqrtP(41), "0.16007810593582122");  // sqrt(41)/40
    setOutputs(raderStep(inputs(), 1, fortyOneFirst, fortyOneSecond));
}

}  // namespace zdt::gen
