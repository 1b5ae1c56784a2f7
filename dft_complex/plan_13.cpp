// Length 13: RaderStep (p = 13, g = 2, r = 1), cyclic convolution of length 12.
//   a[m] = x[2^m mod 13] = x[1, 2, 4, 8, 3, 6, 12, 11, 9, 5, 10, 7]; result l goes to X[2^-l mod 13].
//   First inner transform: GoodThomasStep 4x3 in real-input form, the 4-point rows
//   (CT 2x2, root w4^3 = +i) of (u0, u3, u6, u9), (u4, u7, u10, u1), (u8, u11, u2, u5),
//   then the 3-point transforms (root w3) of the columns k1 = 0, 1, 2.
//   Second inner transform: its transpose, GoodThomasStep 3x4 from the spectrum side,
//   the 3-point transforms (root w3^-1) first, then the real-output 4-point transforms
//   (root w4^-3 = -i).
//   Products: 1/12 at k = 0, the doubled spectrum parts at k = 1..5, sqrt(13)/12 at k = 6;
//   at k = 2 and 4 the doubled imaginary parts are formed already multiplied by sin(pi/3),
//   as sqrt(3)*Im E[k] (folded), so the 3-point transforms of the classes 0 and 2 take them
//   without a multiplication.
#include "plan.h"

namespace zdt::gen {

ZDT_COMPLEX_PLAN(13, "Rader(13), inner DFT 12 = GT 4x3 (4 = CT 2x2), second transform its transpose GT 3x4, folded at k = 2, 4",
                 72, 176, 18) {
    constexpr int p = 13;
    // The constant block, in order.
    const Const half = cosC(1, 6), s3 = sinC(1, 6);  // 1/2, sin(pi/3)
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    literal(raderInvM(p), "0.083333333333333329");
    literal(raderRe2(p, 1, 1), "0.5124953431658732");
    literal(raderIm2(p, 1, 1), "0.31378278210316923");
    literal(raderRe2(p, 1, 2), "0.51652078062348972");
    literal(raderIm2(p, 1, 2), "0.30711137115908277");
    literal(raderRe2(p, 1, 3), "0.57514072947400308");
    literal(raderIm2(p, 1, 3), "0.17413860115213589");
    literal(raderRe2(p, 1, 4), "0.15180597207438773");
    literal(raderIm2(p, 1, 4), "0.58143448294168221");
    literal(raderRe2(p, 1, 5), "0.6004772719326652");
    literal(raderIm2(p, 1, 5), "0.02319821121153658");
    literal(raderSqrtP(p), "0.30046260628866572");
    literal(raderIm3(p, 1, 4), "0.50353703286376661");
    literal(raderRe3(p, 1, 4), "0.13146782826261083");
    literal(raderIm3(p, 1, 2), "0.26596624921483725");
    literal(raderRe3(p, 1, 2), "0.44732011760251111");

    RealForward first = [&](const RVec& u) {
        // Rows m2 = 0, 1, 2: u[(3*m1 + 4*m2) mod 12], m1 = 0..3, through the real
        // 4-point transform with root +i: T[0], T[1] = h1 + i*h3, T[2].
        Real T0[3], T2[3];
        Cplx T1[3];
        for (int m2 = 0; m2 < 3; ++m2) {
            Real t[4];
            for (int m1 = 0; m1 < 4; ++m1) t[m1] = u[(3 * m1 + 4 * m2) % 12];
            Real h0 = t[0] + t[2], h1 = t[0] - t[2], h2 = t[1] + t[3], h3 = t[1] - t[3];
            T0[m2] = h0 + h2;
            T2[m2] = h0 - h2;
            T1[m2] = {h1, h3};
        }
        // Columns through the 3-point transform with root w3: T_0 + q, t - i*d, t + i*d,
        // output k2 of column k1 at U[(3*k1 + 4*k2) mod 12].
        CVec U(7);
        {
            Real q = T0[1] + T0[2], t = T0[0] - q * half, d = (T0[1] - T0[2]) * s3;
            U[0] = realC(T0[0] + q);
            U[4] = {t, -d};
        }
        {
            Real q = T2[1] + T2[2], t = T2[0] - q * half, d = (T2[1] - T2[2]) * s3;
            U[6] = realC(T2[0] + q);
            U[2] = {t, d};
        }
        {
            Cplx q = T1[1] + T1[2], t = T1[0] - q * half, d = (T1[1] - T1[2]) * s3;
            U[3] = T1[0] + q;
            U[5] = conj(t + mulMinusI(d));
            U[1] = conj(t + mulPlusI(d));
        }
        return U;
    };

    // V[2].im and V[4].im arrive as sqrt(3)*Im V[k] (folded).
    RealOutputInverse second = [&](const CVec& V, const FoldInfo&) {
        // Classes k1 = 0, 2 (real results) and k1 = 1 through the 3-point transform with
        // root w3^-1 over k2; class 3 is the conjugate of class 1.
        Real W0[3], W2[3];
        Cplx W1[3];
        W0[0] = V[0].re + V[4].re;
        Real b0 = V[0].re - V[4].re * half;
        W0[1] = b0 - V[4].im;
        W0[2] = b0 + V[4].im;
        W2[0] = V[6].re + V[2].re;
        Real b2 = V[6].re - V[2].re * half;
        W2[1] = b2 + V[2].im;
        W2[2] = b2 - V[2].im;
        Cplx v5 = conj(V[5]), v1 = conj(V[1]);
        Cplx q = v5 + v1, t = V[3] - q * half, d = (v5 - v1) * s3;
        W1[0] = V[3] + q;
        W1[1] = t + mulPlusI(d);
        W1[2] = t + mulMinusI(d);
        // Columns l2 = 0, 1, 2 through the real-output 4-point transform with root -i.
        RVec v(12);
        for (int l2 = 0; l2 < 3; ++l2) {
            Real G = W0[l2] + W2[l2], H = W0[l2] - W2[l2];
            v[(4 * l2) % 12] = G + W1[l2].re;
            v[(6 + 4 * l2) % 12] = G - W1[l2].re;
            v[(3 + 4 * l2) % 12] = H + W1[l2].im;
            v[(9 + 4 * l2) % 12] = H - W1[l2].im;
        }
        return v;
    };

    RaderOptions opt;
    opt.fold = true;
    opt.foldIm = true;
    setOutputs(raderStep(inputs(), 1, first, second, opt));
}

}  // namespace zdt::gen
