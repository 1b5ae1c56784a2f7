/*
 * Reduces 13-point transforms to cyclic work of length 12: inputs are taken in the order of powers
 * of 2 mod 13, transformed, multiplied by factors that depend on r, transformed back and stored by
 * powers of 7, the inverse of 2. Element 0 stays outside this order and joins through frequency 0.
 * The complex step leaves the sequence to raderStep, while the real-input and real-output steps
 * carry it out themselves and use conjugate symmetry to shorten one inner transform to length 6.
 */
#include "rader_13.h"

#include <stdexcept>
#include <vector>

#include "four_point.h"
#include "integers.h"
#include "three_point.h"

namespace zdt::gen {

namespace {
// +1 where r is a square mod 13 (B[6] = +sqrt13/12), else -1.
int chiOf(int r) { return powMod(r, 6, 13) == 1 ? 1 : -1; }
}  // namespace

CVec twelveRealForward(const RVec& u) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    CVec T[3];  // T[m2][k1], k1 = 0, 1, 2
    for (int m2 = 0; m2 < 3; ++m2) {
        auto t = [&](int m1) { return u[(3 * m1 + 4 * m2) % 12]; };
        T[m2] = fourPointRealInput(t(0), t(1), t(2), t(3), 3);
    }
    CVec D(7);
    for (int k1 = 0; k1 < 3; ++k1) {
        Cplx q = T[1][k1] + T[2][k1];
        Cplx t = T[0][k1] - q * half;
        Cplx d = (T[1][k1] - T[2][k1]) * s3;
        Cplx y0 = T[0][k1] + q;
        Cplx y1 = t + mulMinusI(d);  // t - i d
        Cplx y2 = t + mulPlusI(d);   // t + i d
        if (k1 == 0) {
            D[0] = y0;
            D[4] = y1;
        } else if (k1 == 2) {
            D[6] = y0;
            D[2] = y2;
        } else {
            D[3] = y0;
            // Column 1 holds the frequencies 3, 7 and 11. The last two lie above 6 and are stored
            // as the conjugates 5 and 1. In columns 0 and 2 one output, frequency 8 or 10, merely
            // mirrors a stored one and is dropped.
            D[5] = conj(y1);
            D[1] = conj(y2);
        }
    }
    return D;
}

RVec twelveRealOutputFolded(const CVec& V, const FoldInfo& folded) {
    // The sums below add V[2].im and V[4].im without a factor sin(pi/3), so unfolded input would
    // give wrong values rather than fail. The flags of the real parts are not checked.
    if (!folded.im.at(2) || !folded.im.at(4)) throw std::logic_error("expects the fold at k = 2 and 4");
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Real W0[3], W2[3];
    Cplx W1[3];
    {
        Real b = V[0].re - V[4].re * half;
        W0[0] = V[0].re + V[4].re;
        W0[1] = b - V[4].im;
        W0[2] = b + V[4].im;
    }
    {
        Real b = V[6].re - V[2].re * half;
        W2[0] = V[6].re + V[2].re;
        W2[1] = b + V[2].im;
        W2[2] = b - V[2].im;
    }
    {
        Cplx z1 = conj(V[5]), z2 = conj(V[1]);
        Cplx q = z1 + z2;
        Cplx t = V[3] - q * half;
        Cplx d = (z1 - z2) * s3;
        W1[0] = V[3] + q;
        W1[1] = t + mulPlusI(d);   // t + i d
        W1[2] = t + mulMinusI(d);  // t - i d
    }
    RVec v(12);
    for (int l2 = 0; l2 < 3; ++l2) {
        Real G = W0[l2] + W2[l2], H = W0[l2] - W2[l2];
        // The four outputs of row l2 lie 3 apart, starting from 4 l2 mod 12: l2 = 2 fills 8, 2, 11
        // and 5 in this order.
        v[(4 * l2) % 12] = G + W1[l2].re;
        v[(6 + 4 * l2) % 12] = G - W1[l2].re;
        v[(3 + 4 * l2) % 12] = H + W1[l2].im;
        v[(9 + 4 * l2) % 12] = H - W1[l2].im;
    }
    return v;
}

CVec twelveRealForwardThreeFirst(const RVec& b) {
    ThreeReal T[4];
    for (int i1 = 0; i1 < 4; ++i1) T[i1] = threeRealInput(b[3 * i1], b[(3 * i1 + 4) % 12], b[(3 * i1 + 8) % 12], 1);
    CVec D(7);
    CVec A = fourPoint(realC(T[0].t0), realC(T[1].t0), realC(T[2].t0), realC(T[3].t0), -1);
    D[0] = A[0];
    D[3] = A[1];
    D[6] = A[2];
    CVec B = fourPoint(T[0].t1, T[1].t1, T[2].t1, T[3].t1, -1);
    D[4] = B[0];
    D[5] = conj(B[1]);
    D[2] = conj(B[2]);
    D[1] = B[3];
    return D;
}

CVec raderThirteen(const CVec& z, int r) {
    RaderOptions opt;
    opt.fold = true;
    opt.foldIm = true;
    return raderStep(z, r, twelveRealForward, twelveRealOutputFolded, opt);
}

Transform rader13() {
    return [](const CVec& z, int r, Stage) { return raderThirteen(z, r); };
}

CVec thirteenRealInput(const RVec& u, int r) {
    const int p = 13;
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    RVec b(12);
    for (int i = 0; i < 12; ++i) b[i] = u[powMod(2, i, p)];
    CVec D = twelveRealForwardThreeFirst(b);
    CVec U(7);
    U[0] = realC(u[0] + D[0].re);
    Real e0 = u[0] - D[0].re * raderInvM(p);
    Real e6 = scaled(D[6].re, raderSqrtP(p), chiOf(r));  // B[6] = chi sqrt13/12
    CVec G(6);
    for (int k = 1; k <= 5; ++k) G[k] = raderDoubledProduct(D[k], p, r, k, false);
    // z_e: real inverse of length 6 of (e0, G2, G4, e6), butterflies first.
    RVec ze(6);
    {
        Real ep = e0 + e6, em = e0 - e6;
        Cplx gp = G[4] + conj(G[2]), gm = G[4] - conj(G[2]);
        RVec a = threeRealOutput(ep, gp, 1), c = threeRealOutput(em, gm, 1);
        ze[0] = a[0];
        ze[2] = a[1];
        ze[4] = a[2];
        ze[3] = c[0];
        ze[5] = c[1];
        ze[1] = c[2];
    }
    // z_o: odd-frequency inverse of length 6 of F_k = -i G_k = f_k + i h_k.
    RVec zo(6);
    {
        const Const q34 = foldedC(s3, s3), r34 = foldedC(half, s3);  // 3/4, sqrt3/4
        Real f1 = G[1].im, f3 = G[3].im, f5 = G[5].im;
        Real h1 = -G[1].re, h3 = -G[3].re, h5 = -G[5].re;
        Real s = f1 + f5;
        zo[0] = f3 + s;
        Real t = f3 - s * half;
        Real uu = (h1 - h5) * s3;
        zo[2] = -(t + uu);
        zo[4] = t - uu;
        Real sg = h1 + h5, dl = f1 - f5;
        Real rho = dl * s3 + sg * half;
        zo[5] = -(rho + h3);
        // rho from zo[5] is reused for the other two odd outputs. In nu + mu the dl terms cancel
        // and sg gets 3/4 + 1/4, leaving sg - h3. In mu - nu the dl terms add up to dl * s3 and sg
        // gets 1/4 - 3/4 = -1/2.
        Real mu = rho * half - h3;
        Real nu = sg * q34 - dl * r34;
        zo[3] = -(nu + mu);
        zo[1] = mu - nu;
    }
    for (int l = 0; l < 6; ++l) {
        // The indices run 1, 7, 10, 5, 9, 11; mirroring those above 6 gives 1, 6, 3, 5, 4, 2, so
        // six values fill U[1..6] without overlap.
        long idx = powMod(7, l, p);
        Cplx v{ze[l], zo[l]};
        if (idx <= 6)
            U[idx] = v;
        else
            U[13 - idx] = conj(v);
    }
    return U;
}

RVec thirteenRealOutput(Real q0, const CVec& qh, int r) {
    const int p = 13;
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    auto at = [&](long j) { return j <= 6 ? qh[j] : conj(qh[13 - j]); };
    Real rr[6], ss[6];
    // Six entries are enough because 2^6 = 64 = -1 mod 13 makes the next six their conjugates. The
    // real parts thus feed only even frequencies of the length-12 transform and the imaginary
    // parts only odd ones.
    for (int m = 0; m < 6; ++m) {
        Cplx a = at(powMod(2, m, p));
        rr[m] = a.re;
        ss[m] = a.im;
    }
    CVec D(7);
    {
        // Real-input transform of length 6 of rr: GT 3 x 2, 3-point (root w3^-1) first.
        ThreeReal T0 = threeRealInput(rr[0], rr[2], rr[4], -1), T1 = threeRealInput(rr[3], rr[5], rr[1], -1);
        D[0] = realC(T0.t0 + T1.t0);
        D[6] = realC(T0.t0 - T1.t0);
        D[4] = T0.t1 + T1.t1;
        D[2] = conj(T0.t1 - T1.t1);
    }
    {
        // Odd-frequency forward transform of length 6 of ss; D[k] = i O[k].
        Cplx s1 = {ss[1] * s3, -(ss[1] * half)};
        Cplx s2 = {ss[2] * half, -(ss[2] * s3)};
        Cplx s4 = {-(ss[4] * half), -(ss[4] * s3)};
        Cplx s5 = {-(ss[5] * s3), -(ss[5] * half)};
        Cplx g0 = {ss[0], -ss[3]};
        CVec T = threePoint(g0, s1 + s4, s2 + s5, 1);
        D[1] = mulPlusI(T[0]);
        D[5] = mulPlusI(T[1]);
        D[3] = mulPlusI(conj(T[2]));
    }
    RVec W(13);
    W[0] = q0 + D[0].re;
    CVec E(7);
    E[0] = realC(q0 - D[0].re * raderInvM(p));
    E[6] = realC(scaled(D[6].re, raderSqrtP(p), chiOf(r)));
    // The fold at k = 2 and 4 requested here must match the flags set in fi, which
    // twelveRealOutputFolded checks before using E.
    for (int k = 1; k <= 5; ++k) E[k] = raderDoubledProduct(D[k], p, r, k, k == 2 || k == 4);
    FoldInfo fi;
    fi.re.assign(7, false);
    fi.im.assign(7, false);
    fi.im[2] = fi.im[4] = true;
    RVec z = twelveRealOutputFolded(E, fi);
    for (int l = 0; l < 12; ++l) W[powMod(7, l, p)] = z[l];
    return W;
}

}  // namespace zdt::gen
