// Length 19: RaderStep (g = 2, M = 18) in real inverse form.  Reading
// u = 2 Re (1, 2, 4, 8, 3, 6, 7, 5, 9), v = 2 Im (1, 2, 4, 8, -3, -6, 7, -5, 9);
// first transform: 3x3 Cooley-Tukey splits on the classes of m modulo 3 (even
// half: twiddles w9, w9^2; odd half: twiddles w18, w18^2), every sin(pi/3) a
// multiplication of its own; products with the spectrum of 19 for the root
// w19^-1; second transform: the GT 9x2 real inverse of length 18 run on the
// conjugated products, its output n going to x[2^n mod 19].
#include "b_helpers.h"
#include "real_inv.h"

namespace zdt::gen {

// The real-output 9-point transform with root 2 of a doubled half spectrum.
static RVec nineRoot2of19(const CVec& v) {
    return rinvb::foldedNine(2, v[0].re, v[1], v[2], v[4], v[3].re, v[3].im * sinC(1, 3));
}

ZDT_REAL_INV_PLAN(19, "RaderStep (p = 19), inner DFT 9 = CT 3x3, second transform GT 9x2 on the conjugated products (real inverse)",
                  110, 164, 30, 18) {
    const Const h = cosC(1, 3), t = sinC(1, 3);
    literal(h, "0.5");
    literal(t, "0.8660254037844386");
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(cosC(4, 9), "0.9396926207859084");
    literal(sinC(4, 9), "0.3420201433256687");
    literal(foldedC(t, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(t, sinC(2, 9)), "0.8528685319524432");
    literal(foldedC(t, cosC(4, 9)), "0.8137976813493737");
    literal(foldedC(t, sinC(4, 9)), "0.2961981327260238");
    literal(raderInvM(19), "0.05555555555555555");
    literal(raderSqrtP(19), "0.24216105241892633");
    const char* b[8][2] = {{"0.0951281065221501", "0.47488792844636335"},
                           {"0.32553565392043055", "0.35860066823859316"},
                           {"0.4820033511480486", "0.047335723472012446"},
                           {"0.36625249372335184", "0.31690221216645675"},
                           {"0.31107402086032515", "0.3712153751939134"},
                           {"0.1480904714883096", "0.4611259193419277"},
                           {"0.48361283902825675", "0.02620158700531965"},
                           {"0.45767512110071734", "0.15843416538111837"}};
    for (int k = 1; k <= 8; ++k) {
        literal(raderRe2(19, 18, k), b[k - 1][0]);
        literal(raderIm2(19, 18, k), b[k - 1][1]);
    }
    rinvb::RaderInvPlan plan;
    plan.evenPart = [h, t](const RVec& u) {
        Real G[3];
        Cplx K[3];
        for (int c = 0; c < 3; ++c) {
            Real s = u[c + 3] + u[c + 6], d = u[c + 3] - u[c + 6];
            G[c] = u[c] + s;
            K[c] = {u[c] - s * h, -(d * t)};
        }
        Cplx K1 = twiddle(K[1], 1, 9), K2 = twiddle(K[2], 2, 9);
        Real g12 = G[1] + G[2];
        CVec U(5);
        U[0] = realC(G[0] + g12);
        U[3] = {G[0] - g12 * h, -((G[1] - G[2]) * t)};
        Cplx s = K1 + K2, d = K1 - K2;
        U[1] = K[0] + s;
        Cplx tt = K[0] - s * h, e = d * t;
        U[4] = tt + mulMinusI(e);
        U[2] = conj(tt + mulPlusI(e));
        return U;
    };
    plan.oddPart = [h, t](const RVec& v) {
        Cplx T[3];
        Real R[3];
        for (int c = 0; c < 3; ++c) {
            Real s = v[c + 3] + v[c + 6], d = v[c + 3] - v[c + 6];
            T[c] = {v[c] + d * h, -(s * t)};
            R[c] = v[c] - d;
        }
        Cplx T1 = twiddle(T[1], 1, 18), T2 = twiddle(T[2], 2, 18);
        CVec V(10);
        Cplx s = T1 + T2, d = T1 - T2;
        V[1] = T[0] + s;
        Cplx tt = T[0] - s * h, e = d * t;
        V[7] = tt + mulMinusI(e);
        V[5] = conj(tt + mulPlusI(e));
        Real r12 = R[1] - R[2];
        V[3] = {R[0] + r12 * h, -((R[1] + R[2]) * t)};
        V[9] = realC(R[0] - r12);
        return V;
    };
    plan.second = [](const CVec& P) {
        // The length-18 plan on H[0] = P[0], H[9] = P[9], H[k] = conj P[k] (0 < k < 9).
        rinvb::HFn hc = [&P](int k) { return k <= 9 ? conj(P[k]) : P[18 - k]; };
        rinvb::StageTransforms out;
        out.realOut = [](int, int, const CVec& hv) { return nineRoot2of19(hv); };
        RVec z = rinvb::gt2(9, 2, false, {}, out, hc);
        RVec y(18);
        for (int l = 0; l < 18; ++l) y[l] = z[(18 - l) % 18];
        return y;
    };
    setRealOutputs(rinvb::raderInv(19, 1, re0In(), spectrumH, plan));
}

}  // namespace zdt::gen
