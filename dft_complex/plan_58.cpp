// Length 58: GoodThomasStep 29x2, n = (2 n1 + 29 n2) mod 58 on input and
// k = (2 k1 + 29 k2) mod 58 on output: two 29-point blocks with root w29^2
// (the even and the odd samples), then 29 butterflies (block 0 minus block 1).
//
// The 29-point block: RaderStep, g = 2, r = 2 (M = 28, L = 14); a[m] = y[2^m];
// result l of the second inner transform is Y[2^-l mod 29].
//   First inner transform (real input), GT 4x7, the 4-point transforms first:
//     u[m1] = v[(7 m1 + 4 m2) mod 28], CT 2x2 with root w4^3 = +i
//     (U0 = s + s', U2 = s - s', U1 = d + i d'); then 7-point transforms with
//     root w7^4 of the classes k1 = 0, 2 (real) and k1 = 1 (complex);
//     V[(7 k1 + 4 k2) mod 28], conjugated above 14.
//   Products by the spectrum of 29 for w29^2 (E[14] = -(sqrt29/28) P[14]).
//   Second inner transform (real output), GT 4x7, the 4-point transforms
//     first on the classes of k modulo 7 (root -i), then the real-output
//     7-point transforms with root e^(+2 pi i 4/7); output (7 l1 + 4 l2) mod 28.
// Every sum of more than two terms is accumulated from the left in pair
// order, except in the first inner transform: S(1) of the real classes and
// the sine sum of the real parts for k2 = 1 in the complex class take the
// pairs 1, 3, 2, and the cosine sum of the imaginary parts for k2 = 2 in the
// complex class takes 2, 1, 3.
#include "constant_listings.h"
#include "plan.h"
#include "seven_point.h"

namespace zdt::gen {

namespace {

CVec realForward28(const RVec& v) {
    Real U0[7], U2[7];
    Cplx U1[7];
    for (int m2 = 0; m2 < 7; ++m2) {
        Real u[4];
        for (int m1 = 0; m1 < 4; ++m1) u[m1] = v[(7 * m1 + 4 * m2) % 28];
        Real s = u[0] + u[2], d = u[0] - u[2], s2 = u[1] + u[3], d2 = u[1] - u[3];
        U0[m2] = s + s2;
        U2[m2] = s - s2;
        U1[m2] = {d, d2};
    }
    const Ord3 o132{1, 3, 2}, o213{2, 1, 3};
    // Real classes: W[0], W[1..3] = K - i S.
    auto realSeven = [&](const Real* U) {
        Real sg[4], dl[4];
        for (int j = 1; j <= 3; ++j) {
            sg[j] = U[j] + U[7 - j];
            dl[j] = U[j] - U[7 - j];
        }
        CVec W(4);
        W[0] = realC(zeroSum7(U[0], sg));
        for (int k = 1; k <= 3; ++k)
            W[k] = {cosSum7(U[0], sg, 4, k), -sinSum7(dl, 4, k, k == 1 ? o132 : k123)};
        return W;
    };
    CVec W0 = realSeven(U0), W2 = realSeven(U2);
    CVec W1(7);
    {
        Real sr[4], si[4], dr[4], di[4];
        for (int j = 1; j <= 3; ++j) {
            sr[j] = U1[j].re + U1[7 - j].re;
            si[j] = U1[j].im + U1[7 - j].im;
            dr[j] = U1[j].re - U1[7 - j].re;
            di[j] = U1[j].im - U1[7 - j].im;
        }
        W1[0] = {zeroSum7(U1[0].re, sr), zeroSum7(U1[0].im, si)};
        for (int k = 1; k <= 3; ++k) {
            Cplx K{cosSum7(U1[0].re, sr, 4, k), cosSum7(U1[0].im, si, 4, k, k == 2 ? o213 : k123)};
            Cplx S{sinSum7(dr, 4, k, k == 1 ? o132 : k123), sinSum7(di, 4, k)};
            W1[k] = K + mulMinusI(S);
            W1[7 - k] = K + mulPlusI(S);
        }
    }
    CVec V(15);
    V[0] = W0[0];
    V[4] = W0[1];
    V[8] = W0[2];
    V[12] = W0[3];
    V[14] = W2[0];
    V[10] = conj(W2[1]);
    V[6] = conj(W2[2]);
    V[2] = conj(W2[3]);
    V[7] = W1[0];
    V[11] = W1[1];
    V[3] = W1[6];
    V[13] = conj(W1[2]);
    V[9] = conj(W1[3]);
    V[5] = conj(W1[4]);
    V[1] = conj(W1[5]);
    return V;
}

RVec realInverse28(const CVec& G) {
    auto at = [&](int k) { return k <= 14 ? G[k] : conj(G[28 - k]); };
    Real Z0[4];
    Cplx Z[4][4];  // Z[k2][l1], k2 = 1..3
    {
        Real s = G[0].re + G[14].re, d = G[0].re - G[14].re;
        Z0[0] = s + G[7].re;
        Z0[2] = s - G[7].re;
        Z0[1] = d + G[7].im;
        Z0[3] = d - G[7].im;
    }
    for (int k2 = 1; k2 <= 3; ++k2) {
        Cplx c[4];
        for (int k1 = 0; k1 < 4; ++k1) c[k1] = at((7 * k1 + 4 * k2) % 28);
        Cplx s = c[0] + c[2], d = c[0] - c[2], s2 = c[1] + c[3], d2 = c[1] - c[3];
        Z[k2][0] = s + s2;
        Z[k2][2] = s - s2;
        Z[k2][1] = d + mulMinusI(d2);
        Z[k2][3] = d + mulPlusI(d2);
    }
    RVec g(28);
    for (int l1 = 0; l1 < 4; ++l1) {
        Real re[4], im[4];
        for (int j = 1; j <= 3; ++j) {
            re[j] = Z[j][l1].re;
            im[j] = Z[j][l1].im;
        }
        g[(7 * l1) % 28] = zeroSum7(Z0[l1], re);
        for (int l2 = 1; l2 <= 3; ++l2) {
            Real K = cosSum7(Z0[l1], re, 4, l2), S = sinSum7(im, 4, l2);
            g[(7 * l1 + 4 * l2) % 28] = K - S;
            g[(7 * l1 + 4 * (7 - l2)) % 28] = K + S;
        }
    }
    return g;
}

}  // namespace

ZDT_PLAN(Complex, 58, "GT 29x2 (29 = Rader(29), g = 2, root w29^2; inner DFT 28 = GT 4x7 both ways, "
                     "4 = CT 2x2 first, 7 = Direct(7)); 2 = Butterfly",
                 792, 1428, 34) {
    listRaderSpectrum29Root2();
    Transform twentyNine = [](const CVec& y, int R, Stage) {
        return raderStep(y, R, realForward28, [](const CVec& G, const FoldInfo&) { return realInverse28(G); });
    };
    setOutputs(goodThomas(inputs(), 29, 2, 1, Stage::First, twentyNine, bf()));
}

}  // namespace zdt::gen
