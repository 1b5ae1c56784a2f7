// Length 63: GoodThomasStep 7x9, n = (9 n1 + 7 n2) mod 63 on input and
// k = (9 k1 + 7 k2) mod 63 on output, no twiddles between the stages.
//   Stage 1: nine 7-point transforms with root w7^2 on the residue classes
//            modulo 9, in the arrangement written out below.
//   Stage 2: seven 9-point transforms with root w9^7, each CT 3x3: 3-point
//            transforms with root w3 on (u_j, u_(j+3), u_(j+6)), twiddles
//            w9^7 at (1, 1), w9^5 at (1, 2) and (2, 1), w9 at (2, 2), then
//            3-point transforms over j giving Z[m], Z[m + 3], Z[m + 6].
#include "plan.h"

namespace zdt::gen {

namespace {

// The 3-point transform with root w3: V1 = tau - i eps, V2 = tau + i eps.
void three(const Cplx& v0, const Cplx& v1, const Cplx& v2, Const half, Const h, Cplx out[3]) {
    Cplx sg = v1 + v2;
    out[0] = v0 + sg;
    Cplx tau = v0 - sg * half, eps = (v1 - v2) * h;
    out[1] = tau + mulMinusI(eps);
    out[2] = tau + mulPlusI(eps);
}

}  // namespace

ZDT_PLAN(Complex, 63, "GT 7x9 (7 = Direct(7), root w7^2; 9 = CT 3x3, root w9^7)", 604, 1100, 14) {
    const Const nc2 = cosC(2, 7), nc3 = cosC(3, 7), c1 = cosC(1, 7);
    const Const s2 = sinC(2, 7), s3 = sinC(3, 7), s1 = sinC(1, 7);
    const Const half = cosC(1, 3), h = sinC(1, 3);
    const Const ca = cosC(2, 9), sa = sinC(2, 9);    // cos(4pi/9), sin(4pi/9)
    const Const cb = cosC(1, 18), sb = sinC(1, 18);  // cos(pi/9), sin(pi/9)
    const Const cc = cosC(1, 9), sc = sinC(1, 9);    // cos(2pi/9), sin(2pi/9)
    literal(nc2, "0.2225209339563144");
    literal(nc3, "0.9009688679024191");
    literal(c1, "0.6234898018587335");
    literal(s2, "0.9749279121818236");
    literal(s3, "0.4338837391175581");
    literal(s1, "0.7818314824680298");
    literal(half, "0.5");
    literal(h, "0.8660254037844386");
    literal(ca, "0.17364817766693036", "0.17364817766693033");
    literal(sa, "0.984807753012208");
    literal(cb, "0.9396926207859084");
    literal(sb, "0.3420201433256687");
    literal(cc, "0.766044443118978", "0.7660444431189781");
    literal(sc, "0.6427876096865394", "0.6427876096865393");
    const CVec x = inputs();
    // Stage 1: Y[n2][k1].
    Cplx Y[9][7];
    for (int n2 = 0; n2 < 9; ++n2) {
        Cplx y[7];
        for (int n1 = 0; n1 < 7; ++n1) y[n1] = x[(9 * n1 + 7 * n2) % 63];
        Cplx a1 = y[1] + y[6], a2 = y[2] + y[5], a3 = y[3] + y[4];
        Cplx b1 = y[1] - y[6], b2 = y[2] - y[5], b3 = y[3] - y[4];
        Y[n2][0] = y[0] + (a3 + (a1 + a2));
        Cplx C1 = ((y[0] - a1 * nc2) - a2 * nc3) + a3 * c1;
        Cplx C2 = ((y[0] - a1 * nc3) + a2 * c1) - a3 * nc2;
        Cplx C3 = y[0] + ((a1 * c1 - a2 * nc2) - a3 * nc3);
        Cplx S1 = (b1 * s2 - b2 * s3) - b3 * s1;
        Cplx S2 = {(b2.re * s1 - b1.re * s3) - b3.re * s2, b2.im * s1 - (b1.im * s3 + b3.im * s2)};
        Cplx S3 = -((b1 * s1 + b2 * s2) + b3 * s3);
        const Cplx C[3] = {C1, C2, C3}, S[3] = {S1, S2, S3};
        for (int k = 1; k <= 3; ++k) {
            Y[n2][k] = C[k - 1] + mulMinusI(S[k - 1]);
            Y[n2][7 - k] = C[k - 1] + mulPlusI(S[k - 1]);
        }
    }
    // Stage 2.
    for (int k1 = 0; k1 < 7; ++k1) {
        Cplx T[3][3], W[3][3];
        for (int j = 0; j < 3; ++j) three(Y[j][k1], Y[j + 3][k1], Y[j + 6][k1], half, h, T[j]);
        for (int j = 0; j < 3; ++j)
            for (int m = 0; m < 3; ++m) W[j][m] = T[j][m];
        auto byW7 = [&](Cplx t) {  // e^(+4 pi i/9)
            return Cplx{t.re * ca - t.im * sa, t.re * sa + t.im * ca};
        };
        auto byW5 = [&](Cplx t) {  // e^(+8 pi i/9)
            return Cplx{-(t.re * cb + t.im * sb), t.re * sb - t.im * cb};
        };
        auto byW1 = [&](Cplx t) {  // e^(-2 pi i/9)
            return Cplx{t.re * cc + t.im * sc, t.im * cc - t.re * sc};
        };
        W[1][1] = byW7(T[1][1]);
        W[1][2] = byW5(T[1][2]);
        W[2][1] = byW5(T[2][1]);
        W[2][2] = byW1(T[2][2]);
        for (int m = 0; m < 3; ++m) {
            Cplx Z[3];
            three(W[0][m], W[1][m], W[2][m], half, h, Z);
            for (int t = 0; t < 3; ++t) setOutput((9 * k1 + 7 * (m + 3 * t)) % 63, Z[t]);
        }
    }
}

}  // namespace zdt::gen
