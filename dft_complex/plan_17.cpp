// Length 17: RaderStep (p = 17, g = 3, r = 1), cyclic convolution of length 16.
//   a[m] = x[3^m mod 17] = x[1, 3, 9, 10, 13, 5, 15, 11, 16, 14, 8, 7, 4, 12, 2, 6];
//   result l goes to X[3^-l mod 17].
//   First inner transform: real radix-2 decimation in frequency of length 16: sums and
//   differences of u[m], u[m+8]; the sums give the even outputs through the real 8-point
//   transform, the differences the odd outputs through (d[c] - i*d[c+4])*w16^c and
//   4-point combinations.
//   Second inner transform: its transpose, split by the parity of the spectrum index
//   into an 8-point even half and an odd half, then v[n] = ev[n] +- od[n].
//   Products: 1/16 at k = 0, the doubled spectrum parts at k = 1..7, sqrt(17)/16 at k = 8.
#include "plan.h"

namespace zdt::gen {

ZDT_COMPLEX_PLAN(17, "Rader(17), inner DFT 16 = real radix-2 DIF 2x8, second transform its transpose", 108, 264, 19) {
    constexpr int p = 17;
    // The constant block, in order.
    const Const h = sqrtHalf(), C8 = cosC(1, 16), S8 = sinC(1, 16);  // sqrt(1/2), cos(pi/8), sin(pi/8)
    literal(h, "0.70710678118654757");
    literal(C8, "0.92387953251128674");
    literal(S8, "0.38268343236508978");
    literal(raderInvM(p), "0.0625");
    literal(raderRe2(p, 1, 1), "0.29065303754661481");
    literal(raderIm2(p, 1, 1), "0.42561227868204898");
    literal(raderIm2(p, 1, 2), "0.34708892776350603");
    literal(raderRe2(p, 1, 2), "0.38099117604477362");
    literal(raderRe2(p, 1, 3), "0.07814056923069293");
    literal(raderIm2(p, 1, 3), "0.50943012419791522");
    literal(raderIm2(p, 1, 4), "0.40623178445333147");
    literal(raderRe2(p, 1, 4), "0.31717619283272513");
    literal(raderIm2(p, 1, 5), "0.50203140509956934");
    literal(raderRe2(p, 1, 5), "0.1165738748337385");
    literal(raderIm2(p, 1, 6), "0.51390208068877441");
    literal(raderRe2(p, 1, 6), "0.039110758925753275");
    literal(raderRe2(p, 1, 7), "0.51036669468398821");
    literal(raderIm2(p, 1, 7), "0.071769331593241892");
    literal(raderSqrtP(p), "0.25769410160110379");

    RealForward first = [&](const RVec& u) {
        Real r[8], e[8], r2[4], e2[4];
        for (int m = 0; m < 8; ++m) {
            r[m] = u[m] + u[m + 8];
            e[m] = u[m] - u[m + 8];
        }
        // Even outputs: the real 8-point transform of r, again by decimation in frequency.
        for (int m = 0; m < 4; ++m) {
            r2[m] = r[m] + r[m + 4];
            e2[m] = r[m] - r[m + 4];
        }
        CVec U(9);
        Real s02 = r2[0] + r2[2], s13 = r2[1] + r2[3];
        U[0] = realC(s02 + s13);
        U[8] = realC(s02 - s13);
        U[4] = {r2[0] - r2[2], -(r2[1] - r2[3])};
        Real f1 = e2[1] * h, f3 = e2[3] * h;
        Real fm = f1 - f3, fp = f1 + f3;
        U[2] = {e2[0] + fm, -(e2[2] + fp)};
        U[6] = {e2[0] - fm, e2[2] - fp};
        // Odd outputs: R_c = (e[c] - i*e[c+4]) * w16^c, then 4-point combinations.
        Cplx R0 = {e[0], -e[4]};
        Real f2 = e[2] * h, f6 = e[6] * h;
        Cplx R2 = {f2 - f6, -(f2 + f6)};
        Cplx R1 = {e[1] * C8 - e[5] * S8, -(e[1] * S8 + e[5] * C8)};
        Cplx R3 = {e[3] * S8 - e[7] * C8, -(e[3] * C8 + e[7] * S8)};
        Cplx Pp = R0 + R2, Mm = R0 - R2, Qq = R1 + R3, Dd = R1 - R3;
        U[1] = Pp + Qq;
        U[7] = conj(Pp - Qq);
        U[5] = Mm + mulMinusI(Dd);
        U[3] = conj(Mm + mulPlusI(Dd));
        return U;
    };

    RealOutputInverse second = [&](const CVec& V, const FoldInfo&) {
        // Even half: the real-output 8-point transform of V[0], V[2], V[4], V[6], V[8].
        Real s08 = V[0].re + V[8].re, d08 = V[0].re - V[8].re;
        Real A = s08 + V[4].re, A2 = s08 - V[4].re;
        Real D = d08 - V[4].im, D2 = d08 + V[4].im;
        Real G = V[2].re + V[6].re, J = V[2].im - V[6].im;
        Real f = (V[2].re - V[6].re) * h, f2 = (V[2].im + V[6].im) * h;
        Real fm = f - f2, fp = f + f2;
        const Real ev[8] = {A + G, D + fm, A2 - J, D2 - fp, A - G, D - fm, A2 + J, D2 + fp};
        // Odd half from V[1], V[3], V[5], V[7].
        Real ap = V[1].re + V[7].re, am = V[1].re - V[7].re;
        Real bp = V[1].im + V[7].im, bm = V[1].im - V[7].im;
        Real gp = V[3].re + V[5].re, gm = V[3].re - V[5].re;
        Real dp = V[3].im + V[5].im, dm = V[3].im - V[5].im;
        Real od[8];
        od[0] = ap + gp;
        od[4] = dm - bm;
        Real hh = (ap - gp) * h, hh2 = (bm + dm) * h;
        od[2] = hh - hh2;
        od[6] = -(hh + hh2);
        Real X = am - dp, Y = bp - gm;
        od[1] = X * C8 - Y * S8;
        od[5] = -(X * S8 + Y * C8);
        Real X2 = am + dp, Y2 = bp + gm;
        od[7] = -(X2 * C8 + Y2 * S8);
        od[3] = X2 * S8 - Y2 * C8;
        RVec v(16);
        for (int n = 0; n < 8; ++n) {
            v[n] = ev[n] + od[n];
            v[n + 8] = ev[n] - od[n];
        }
        return v;
    };

    setOutputs(raderStep(inputs(), 1, first, second));
}

}  // namespace zdt::gen
