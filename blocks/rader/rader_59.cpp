/*
 * Computes a 59-point transform of complex input by running the real and the imaginary parts as
 * two real pipelines that meet only in the last additions. Each pipeline reorders its input by
 * powers of 2, takes a real 58-point spectrum from two nested 29-point forward steps, multiplies
 * it by constants and returns through two nested 29-point inverse steps. The nested steps repeat
 * the scheme at length 28, built from 7-point sums. The Orders tables change only the sequence in
 * which terms are added, never which terms are added.
 */
#include "rader_59.h"

#include "blocks.h"
#include "seven_point.h"
#include <map>
#include <string>

namespace zdt::gen {

namespace {

using Orders = std::map<std::string, Ord3>;

const Ord3 o123{1, 2, 3}, o132{1, 3, 2}, o213{2, 1, 3}, o312{3, 1, 2}, o231{2, 3, 1};

// A key that is absent from the table falls back to 1, 2, 3 without an error, so the key strings
// here and in the tables must match exactly.
Ord3 ordOf(const Orders& o, const std::string& key) {
    auto it = o.find(key);
    return it == o.end() ? o123 : it->second;
}

// ---------------------------------------------------------------------------
// Real-input 7-point transform with root w7^r: X[0] and X[1..3] = Kc - i Ss.
CVec seven(const Real x[7], int r, const Orders& o, const std::string& name) {
    Real sg[4], dl[4];
    for (int t = 1; t <= 3; ++t) {
        // Folding x[t] with x[7 - t] leaves one cosine and one sine sum per output. Outputs 4..6
        // are the conjugates of 3..1 and are not returned.
        sg[t] = x[t] + x[7 - t];
        dl[t] = x[t] - x[7 - t];
    }
    CVec X(4);
    X[0] = realC(zeroSum7(x[0], sg, ordOf(o, name + ".x0")));
    for (int j = 1; j <= 3; ++j) {
        long e[4] = {0, long(r) * 1 * j, long(r) * 2 * j, long(r) * 3 * j};
        X[j] = {cosSum7(x[0], sg, e, ordOf(o, name + ".kc" + std::to_string(j))),
                -sinSum7(dl, e, ordOf(o, name + ".ss" + std::to_string(j)))};
    }
    return X;
}

// r and B must describe the same root: prod29 picks its constants by r but reads their signs from
// B.
struct Spec29 {
    int r;  // root exponent of the step: 2 (forward) or 27 (inverse)
    std::vector<ExactComplex> B;
};

// 2 X B[k] by the product rule (four products, one addition per part).
Cplx prod29(Cplx X, const Spec29& s, int k) {
    const int sig = s.B[k].re < 0 ? -1 : 1, tau = s.B[k].im < 0 ? -1 : 1;
    Const c = raderRe2(29, s.r, k), d = raderIm2(29, s.r, k);
    return {sumFromFirstPositive({scaled(X.re, c, sig), scaled(X.im, d, -tau)}),
            sumFromFirstPositive({scaled(X.re, d, tau), scaled(X.im, c, sig)})};
}

// ---------------------------------------------------------------------------
// Nested forward step: Y[k] = sum_n y[n] w29^(2nk), k = 0..14, y real.
CVec rader29Forward(const RVec& y, const Spec29& S) {
    RVec b(28);
    // 2 generates the nonzero residues mod 29, so m = 0..27 visits y[1..28] once each; y[0] is
    // added separately.
    for (int m = 0; m < 28; ++m) b[m] = y[powMod(2, m, 29)];
    // R2: GT 7x4, 7-point transforms (root w7^4) first.
    CVec C[4];
    for (int r = 0; r < 4; ++r) {
        Real c[7];
        // With input index 4n + 7r and output index 4k1 + 7k2 the cross terms are multiples of 28,
        // so no twiddles are needed. What remains is root w7^4 here and w4^7 = w4^3 in the 4-point
        // part, hence the +i for offset 7 below.
        for (int n = 0; n < 7; ++n) c[n] = b[(4 * n + 7 * r) % 28];
        C[r] = seven(c, 4, {}, "R2");
    }
    CVec R(15);
    auto deliver = [&](int k, Cplx z) {
        if (k <= 14)
            R[k] = z;
        else
            R[28 - k] = conj(z);
    };
    for (int k1 = 0; k1 < 4; ++k1) {
        Cplx p0 = C[0][k1] + C[2][k1], p1 = C[0][k1] - C[2][k1];
        Cplx q0 = C[1][k1] + C[3][k1], q1 = C[1][k1] - C[3][k1];
        deliver((4 * k1) % 28, p0 + q0);
        deliver((4 * k1 + 7) % 28, p1 + mulPlusI(q1));
        deliver((4 * k1 + 14) % 28, p0 - q0);
        // For k1 = 0 the columns are real and index 21 is the conjugate of index 7, already
        // delivered. The other 15 calls fill R[0..14] once each; k1 = 1 gives 4, 11, 18 and 25,
        // stored at 4, 11, 10 and 3.
        if (k1 != 0) deliver((4 * k1 + 21) % 28, p1 + mulMinusI(q1));
    }
    CVec Y(15);
    Y[0] = realC(y[0] + R[0].re);
    // R4: products.
    Real e0 = y[0] - R[0].re * raderInvM(29);
    // The factor at frequency 14 is real and takes the sign of the quadratic character of the root
    // exponent. Neither 2 nor 27 is a square mod 29, so it is negative here and also for H[14] in
    // rader29Inverse.
    Real nu = R[14].re * raderSqrtP(29);
    CVec G(14);
    for (int k = 1; k <= 13; ++k) G[k] = prod29(R[k], S, k);
    // R5: even half, alpha[l], l = 0..13.
    Real alpha[14], beta[14];
    {
        // Since 2^14 = -1 mod 29, the even frequencies carry Re Y and the odd ones Im Y, so each
        // half is a real transform of length 14. Frequency 14 contributes (-1)^l times its value:
        // -nu for even l, +nu for odd l.
        Real tau0 = e0 - nu, tau1 = e0 + nu;
        Cplx sg[4], dl[4];
        for (int j = 1; j <= 3; ++j) {
            sg[j] = G[2 * j] + conj(G[14 - 2 * j]);
            dl[j] = G[2 * j] - conj(G[14 - 2 * j]);
        }
        for (int half = 0; half < 2; ++half) {
            Real re[4], im[4];
            for (int j = 1; j <= 3; ++j) {
                // The second half yields the odd outputs l = 7 + 2 l', where frequency 2j picks up
                // the factor (-1)^j.
                Cplx v = half == 0 ? sg[j] : (j % 2 ? -dl[j] : dl[j]);
                re[j] = v.re;
                im[j] = v.im;
            }
            Real t0 = half == 0 ? tau0 : tau1;
            auto at = [&](int lp) { return half == 0 ? (2 * lp) % 14 : (7 + 2 * lp) % 14; };
            alpha[at(0)] = zeroSum7(t0, re, o231);
            for (int lp = 1; lp <= 3; ++lp) {
                long e[4] = {0, lp, 2L * lp, 3L * lp};
                Real K = cosSum7(t0, re, e, o231), Ss = sinSum7(im, e, o231);
                alpha[at(lp)] = K - Ss;
                alpha[at(7 - lp)] = K + Ss;
            }
        }
    }
    // R6: odd half, beta[l], l = 0..13; Phi[k] = -i G[k].
    {
        auto phi = [&](int k) { return mulMinusI(G[k]); };
        Cplx pp[6], pm[6], psi[6];
        for (int k : {1, 3, 5}) {
            pp[k] = phi(k) + conj(phi(14 - k));
            pm[k] = phi(k) - conj(phi(14 - k));
        }
        // Row k holds cos and sin of 2 pi k/28, written as sevenths: cos(2 pi/28) = sin(4 pi/7).
        // The rotation by w28^k is needed because the second pass produces the odd outputs 2l - 1,
        // half a step off the 7-point grid.
        const Const cs[6][2] = {{}, {sinC(2, 7), cosC(2, 7)}, {}, {sinC(1, 7), cosC(1, 7)}, {}, {sinC(3, 7), cosC(3, 7)}};
        for (int k : {1, 3, 5}) {
            Const co = cs[k][0], si = cs[k][1];
            psi[k] = {pm[k].re * co + pm[k].im * si, pm[k].im * co - pm[k].re * si};
        }
        Cplx p7 = phi(7);
        // Pair j takes k = 7 - 2j; orders listed as k.
        auto ordK = [](std::array<int, 3> ks) {
            Ord3 o;
            for (int i = 0; i < 3; ++i) o[i] = (7 - ks[i]) / 2;
            return o;
        };
        const Ord3 k513 = ordK({5, 1, 3}), k135 = ordK({1, 3, 5}), k315 = ordK({3, 1, 5});
        const Ord3 cosOrd[4] = {k513, k513, k135, k315};
        const Ord3 sinOrdP[4] = {{}, k135, k513, k135}, sinOrdS[4] = {{}, k513, k135, k135};
        for (int which = 0; which < 2; ++which) {
            Real re[4], im[4];
            for (int j = 1; j <= 3; ++j) {
                Cplx v = which == 0 ? pp[7 - 2 * j] : psi[7 - 2 * j];
                re[j] = v.re;
                im[j] = v.im;
            }
            // Frequency 7 has no partner. It gives its real part at even outputs and, after a
            // quarter turn, its imaginary part at odd ones.
            Real x0 = which == 0 ? p7.re : p7.im;
            // index and sign of output l' (which = 0) or l'' (which = 1, l'' = 7 for output 0)
            auto put = [&](int l, Real v) {
                // The common factor (-1)^l of all terms is left out of the sums and applied here.
                // In the second pass output 0 stands for l'' = 7, so it lands in beta[13] with a
                // minus sign.
                const int sgn = (l % 2) ? -1 : 1;
                if (which == 0)
                    beta[(2 * l) % 14] = sgn < 0 ? -v : v;
                else
                    beta[2 * (l == 0 ? 7 : l) - 1] = (l == 0 ? -1 : sgn) < 0 ? -v : v;
            };
            put(0, zeroSum7(x0, re, cosOrd[0]));
            for (int l = 1; l <= 3; ++l) {
                long e[4] = {0, l, 2L * l, 3L * l};
                Real K = cosSum7(x0, re, e, cosOrd[l]);
                Real Ss = sinSum7(im, e, which == 0 ? sinOrdP[l] : sinOrdS[l]);
                put(l, K + Ss);
                put(7 - l, K - Ss);
            }
        }
    }
    // R7.
    for (int l = 0; l < 14; ++l) {
        // The 14 powers meet one member of each pair j, 29 - j, so Y[1..14] is filled exactly
        // once. For example l = 1 gives j = 15, which goes conjugated to Y[14].
        const int j = static_cast<int>(powMod(15, l, 29));  // 2^-l mod 29
        if (j <= 14)
            Y[j] = {alpha[l], beta[l]};
        else
            Y[29 - j] = {alpha[l], -beta[l]};
    }
    return Y;
}

// ---------------------------------------------------------------------------
// Nested inverse step: y[n] = Z0 + sum_{f=1..14} Re(Z[f] w29^(-f n)), Z doubled.
RVec rader29Inverse(Real Z0, const CVec& Z, const Spec29& S, const Orders& o) {
    Real al[14], be[14];
    for (int m = 0; m < 14; ++m) {
        const int f = static_cast<int>(powMod(2, m, 29));
        // m = 0..13 meets one of each pair f, 29 - f, which is enough for the half spectrum: m = 4
        // gives f = 16 and reads conj Z[13]. The real parts then feed the even frequencies of the
        // 28-point spectrum and the imaginary parts the odd ones.
        Cplx z = f <= 14 ? Z[f] : conj(Z[29 - f]);
        al[m] = z.re;
        be[m] = z.im;
    }
    CVec G(15);
    // RealForward14 on alpha.
    {
        Real lam[7], mu[7];
        for (int j = 0; j < 7; ++j) {
            lam[j] = al[(2 * j) % 14] + al[(2 * j + 7) % 14];
            mu[j] = al[(2 * j) % 14] - al[(2 * j + 7) % 14];
        }
        CVec L = seven(lam, 2, o, "L7"), Mv = seven(mu, 2, o, "M7");
        G[0] = L[0];
        G[4] = L[1];
        G[8] = L[2];
        G[12] = L[3];
        G[14] = Mv[0];
        // The differences belong to the odd frequencies of the 14-point transform. Mv[1] sits at
        // 9, which is 18 on the 28-point scale and so is stored conjugated at 10.
        G[10] = conj(Mv[1]);
        G[6] = conj(Mv[2]);
        G[2] = conj(Mv[3]);
    }
    // OddForward14 on beta; G[k] = i K[k] for odd k.
    {
        Real e[7], od[7];
        for (int t = 0; t < 7; ++t) {
            // At frequency 7 + 2j, sample 2t contributes (-1)^t w7^(tj), which is why the signs
            // alternate. Odd samples carry the extra factor w28^(7 + 2j), applied to O7 below.
            e[t] = t % 2 ? -be[2 * t] : be[2 * t];
            od[t] = t % 2 ? -be[2 * t + 1] : be[2 * t + 1];
        }
        CVec E7 = seven(e, 1, o, "E7"), O7 = seven(od, 1, o, "O7");
        CVec K(14);
        K[7] = {E7[0].re, -O7[0].re};
        const Const ab[4][2] = {{}, {sinC(3, 7), cosC(3, 7)}, {sinC(1, 7), cosC(1, 7)}, {sinC(2, 7), cosC(2, 7)}};
        for (int j = 1; j <= 3; ++j) {
            // w28^(7+2j) = -A - i Bc
            Const A = ab[j][0], Bc = ab[j][1];
            Cplx O = O7[j];
            Cplx Rj = {O.im * Bc - O.re * A, -(O.im * A + O.re * Bc)};
            K[7 + 2 * j] = E7[j] + Rj;
            K[7 - 2 * j] = conj(E7[j] - Rj);
        }
        for (int k = 1; k <= 13; k += 2) G[k] = mulPlusI(K[k]);
    }
    RVec y(29);
    y[0] = Z0 + G[0].re;
    CVec H(15);
    H[0] = realC(Z0 - G[0].re * raderInvM(29));
    H[14] = realC(-(G[14].re * raderSqrtP(29)));
    for (int k = 1; k <= 13; ++k) H[k] = prod29(G[k], S, k);
    // RealInverse28Nested: GT 7x4, the 7-point transforms first.
    Real T0[7], T2[7];
    Cplx T1[7];
    {
        Real re[4] = {{}, H[4].re, H[8].re, H[12].re}, im[4] = {{}, H[4].im, H[8].im, H[12].im};
        // The entries are the frequencies 4, 8, 12 mod 7; the block for 2, 6, 10 uses the same
        // rule and gets 2, 6, 3.
        const long et[4] = {0, 4, 1, 5};
        T0[0] = zeroSum7(H[0].re, re, ordOf(o, "T0.x0"));
        for (int j = 1; j <= 3; ++j) {
            long e[4] = {0, et[1] * j, et[2] * j, et[3] * j};
            Real K = cosSum7(H[0].re, re, e, ordOf(o, "T0.kc" + std::to_string(j)));
            Real Ss = sinSum7(im, e, ordOf(o, "T0.ss" + std::to_string(j)));
            T0[j] = K - Ss;
            T0[7 - j] = K + Ss;
        }
    }
    {
        Real re[4] = {{}, H[2].re, H[6].re, H[10].re}, im[4] = {{}, H[2].im, H[6].im, H[10].im};
        const long et[4] = {0, 2, 6, 3};
        Real h14 = H[14].re;
        T2[0] = sumInOrder({re[1], re[2], re[3], h14});
        for (int j = 1; j <= 3; ++j) {
            long e[4] = {0, et[1] * j, et[2] * j, et[3] * j};
            Ord3 ord = j == 2 ? o132 : o123;
            // A term and its exponent must be picked by the same ord entry. H[14] is added last in
            // all of these sums, with factor +1 because the outputs 4j are even.
            Real K = sumInOrder({cosTerm7(re[ord[0]], e[ord[0]]), cosTerm7(re[ord[1]], e[ord[1]]),
                                 cosTerm7(re[ord[2]], e[ord[2]]), h14});
            Real Ss = sinSum7(im, e, o123);
            T2[j] = K - Ss;
            T2[7 - j] = K + Ss;
        }
    }
    {
        // These are frequencies 7 + 4t for t = 0..6, with those above 14 taken as conjugates: 15
        // is conj H[13], and 31 wraps to 3. The class 3 mod 4 is its conjugate, so the doubled
        // products let the real and imaginary parts of T1 cover both.
        Cplx v[7] = {H[7], H[11], conj(H[13]), conj(H[9]), conj(H[5]), conj(H[1]), H[3]};
        Real sr[4], si[4], dr[4], di[4];
        for (int t = 1; t <= 3; ++t) {
            sr[t] = v[t].re + v[7 - t].re;
            si[t] = v[t].im + v[7 - t].im;
            dr[t] = v[t].re - v[7 - t].re;
            di[t] = v[t].im - v[7 - t].im;
        }
        T1[0] = {zeroSum7(v[0].re, sr, ordOf(o, "T1.x0re")), zeroSum7(v[0].im, si, ordOf(o, "T1.x0im"))};
        for (int j = 1; j <= 3; ++j) {
            long e[4] = {0, 4L * j, 8L * j, 12L * j};
            const std::string n = std::to_string(j);
            Cplx K{cosSum7(v[0].re, sr, e, ordOf(o, "T1.kcre" + n)), cosSum7(v[0].im, si, e, ordOf(o, "T1.kcim" + n))};
            Cplx Ss{sinSum7(dr, e, ordOf(o, "T1.ssre" + n)), sinSum7(di, e, ordOf(o, "T1.ssim" + n))};
            T1[j] = K + mulPlusI(Ss);
            T1[7 - j] = K + mulMinusI(Ss);
        }
    }
    Real h[28];
    for (int j = 0; j < 7; ++j) {
        Real s = T0[j] + T2[j], d = T0[j] - T2[j];
        h[(4 * j) % 28] = s + T1[j].re;
        h[(4 * j + 7) % 28] = d + T1[j].im;
        h[(4 * j + 14) % 28] = s - T1[j].re;
        h[(4 * j + 21) % 28] = d - T1[j].im;
    }
    // The root here is w29^-2, so output l belongs to n = 2 * 2^-l mod 29: l = 0 gives y[2] and l
    // = 1 gives y[1]. The 28 values reach each nonzero n once.
    for (int l = 0; l < 28; ++l) y[powMod(15, l, 29) * 2 % 29] = h[l];
    return y;
}

}  // namespace

CVec raderFiftyNine(const CVec& x, int r) {
    const int chi = powMod(r, 29, 59) == 1 ? 1 : -1;  // +1 where r is a square mod 59
    // 27 is -2 mod 29, so the inverse step uses the conjugate root of the forward step.
    const Spec29 fwd{2, raderSpectrum(29, 2)}, inv{27, raderSpectrum(29, 27)};
    // Orders of accumulation of the nested inverse step.
    const Orders evenOrd = {{"L7.ss2", o132}, {"M7.ss2", o132}, {"E7.kc2", o213}, {"E7.kc3", o312},
                            {"O7.ss1", o132}, {"T0.ss3", o132}, {"T1.ssre1", o132}, {"T1.kcim2", o213}};
    // Entries equal to o123 have the same effect as a missing key; they mark sums where another
    // table departs from that order.
    const Orders oddU = {{"L7.ss2", o132}, {"L7.ss3", o123}, {"M7.kc1", o312}, {"M7.kc2", o213},
                         {"M7.ss2", o123}, {"E7.x0", o213}, {"E7.kc2", o123}, {"E7.kc3", o123},
                         {"O7.kc2", o312}, {"O7.kc3", o213}, {"O7.ss1", o123}, {"T0.kc1", o213},
                         {"T0.kc3", o312}, {"T0.ss3", o132}, {"T1.ssre1", o132}, {"T1.x0im", o312},
                         {"T1.kcim2", o213}};
    const Orders oddV = {{"L7.ss2", o123}, {"L7.ss3", o132}, {"M7.kc1", o123}, {"M7.kc2", o123},
                         {"M7.ss2", o132}, {"E7.x0", o123}, {"E7.kc2", o312}, {"E7.kc3", o213},
                         {"O7.kc2", o213}, {"O7.kc3", o123}, {"O7.ss1", o123}, {"T0.kc1", o123},
                         {"T0.kc3", o123}, {"T0.ss3", o132}, {"T1.ssre1", o132}, {"T1.x0im", o213},
                         {"T1.kcim2", o312}};
    RVec E[2], O[2];
    Real A0[2];
    for (int s = 0; s < 2; ++s) {
        RVec a(58);
        for (int m = 0; m < 58; ++m) {
            Cplx xm = x[powMod(2, m, 59)];
            a[m] = s == 0 ? xm.re : xm.im;
        }
        const Real s0 = s == 0 ? x[0].re : x[0].im;
        // First inner transform.
        RVec tp(29), tm(29);
        for (int n = 0; n < 29; ++n) {
            tp[n] = a[2 * n] + a[(2 * n + 29) % 58];
            tm[n] = a[2 * n] - a[(2 * n + 29) % 58];
        }
        CVec Tp = rader29Forward(tp, fwd), Tm = rader29Forward(tm, fwd);
        CVec A(30);
        for (int k = 0; k <= 14; ++k) A[2 * k] = Tp[k];
        A[29] = Tm[0];
        // Tm[i] belongs to the odd frequency 2i + 29, whose mirror is 29 - 2i. Hence A[1] comes
        // from Tm[14] and A[27] from Tm[1], both conjugated.
        for (int k = 1; k <= 27; k += 2) A[k] = conj(Tm[(29 - k) / 2]);
        A0[s] = A[0].re;
        // Products.
        Real Ys = s0 - A[0].re * raderInvM(59);
        Real Ds = scaled(A[29].re, raderSqrtP(59), chi);  // B[29] = chi sqrt59/58 times -i
        CVec P(29);
        for (int k = 1; k <= 28; ++k) P[k] = raderDoubledProduct(A[k], 59, r, k, false);
        CVec ZE(15), ZO(15);
        for (int f = 1; f <= 14; ++f) {
            ZE[f] = P[2 * f];
            Cplx p = P[29 - 2 * f];
            // For the real pipeline this is i conj(p), for the imaginary one -i conj(p). The
            // opposite signs, matched by -Ds and Ds below, make O[1] equal to minus the imaginary
            // part of its transform, so that the final step can simply add it.
            ZO[f] = s == 0 ? Cplx{p.im, p.re} : Cplx{-p.im, -p.re};
        }
        E[s] = rader29Inverse(Ys, ZE, inv, evenOrd);
        O[s] = rader29Inverse(s == 0 ? -Ds : Ds, ZO, inv, s == 0 ? oddU : oddV);
    }
    CVec X(59);
    X[0] = {x[0].re + A0[0], x[0].im + A0[1]};
    for (int n = 0; n < 29; ++n) {
        // 29 has order 29 mod 59 and -1 is not one of its powers, so q and 59 - q together cover
        // 1..58 once each. Going from q to 59 - q conjugates each pipeline's transform, which
        // flips only the sign of the O terms.
        const int q = static_cast<int>(powMod(29, n, 59));
        X[q] = {E[0][n] + O[1][n], E[1][n] + O[0][n]};
        X[59 - q] = {E[0][n] - O[1][n], E[1][n] - O[0][n]};
    }
    return X;
}

}  // namespace zdt::gen
