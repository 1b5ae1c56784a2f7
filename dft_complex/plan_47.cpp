// Length 47: RaderStep, p = 47, g = 5, r = 1 (M = 46, L = 23), nested two
// levels deep.
//   a[m] = x[5^m mod 47]; result l of the second inner transform is X[19^l mod 47].
//   First inner transform (real input, length 46), GT 2x23: butterflies
//     s[n], d[n] = v[2n] +- v[2n + 23], then the 23-point factors with root
//     w23^2 on s and on d, each a real-input RaderStep (p = 23, g = 5):
//     - b[m] = u[5^m mod 23]; half spectrum H of b by GT 2x11: butterflies
//       t[j], o[j] = b[2j] +- b[2j + 11], then real-input 11-point blocks with
//       root w11^2: T[0] = ((((t0 + S1) + S5) + S3) + S4) + S2, Re T[k] from t0
//       in the pair order 1, 5, 3, 4, 2, Im T[k] strictly in the order
//       1, 3, 5, 4, 2 (k = 1), 1, 4, 5, 3, 2 (k = 2), 1, 5, 3, 4, 2 (k = 3..5);
//       H[2k] = T[k], H[11] = O[0], H[11 - 2k] = conj O[k];
//     - U[0] = u0 + H[0]; products Y[k] = H[k] B23[k] (doubled), Y[0] = u0 - H[0]/22,
//       Y[11] = -i (sqrt23/22) H[11];
//     - even part Z_e = (Y[0], Y[2], ..., Y[10]) and odd part Z_o = (Im Y[11],
//       i conj Y[9], ..., i conj Y[1]) through the 11-point real-output Rader
//       step below; Re U[14^l] = z_e[l], Im U[14^l] = (-1)^l z_o[l].
//     P[2k] = S[k], P[23] = D[0], P[23 - 2k] = conj D[k].
//   11-point real-output Rader step (p = 11, g = 2, root w11^-1): q = (Z1, Z2,
//     Z4, conj Z3, Z5); 5-point blocks (root w5) on the doubled real parts and
//     on the alternating doubled imaginary parts, F[0] = (y0 + a1) + a2,
//     Re F[1] = (y0 + c1 a1) - c2 a2, Re F[2] = (y0 - c2 a1) + c1 a2 (in the
//     odd part (y0 + c1 a2) - c2 a1 for the real-part block),
//     Im F[1] = -(s1 b1 + s2 b2), Im F[2] = -(s2 b1 - s1 b2); products by
//     B11; GT 2x5 real output, butterflies first, then 5-point blocks with
//     root w5^-2: (M0 + R1) + R2, (M0 - c2 R1) + c1 R2, (M0 + c1 R1) - c2 R2.
//   Products by the spectrum of 47 (E[23] = (sqrt47/46) Q[23], F[23] = -(sqrt47/46) P[23]).
//   Second inner transform (real output, length 46), GT 23x2: classes
//     U_0 = (Y[0], Y[2], ..., Y[22]), U_1 = (Y[23], conj Y[21], ..., conj Y[1])
//     through the real-output 23-point factor with root w23^-2 (RaderStep,
//     p = 23, g = 5: 11-point real-input block on the doubled real parts and
//     odd-frequency transform of length 11 on the doubled imaginary parts,
//     products by B23 of w23^-2, GT 11x2 real output with 11-point blocks of
//     root w11^-2 first, then butterflies), then y[2 l2], y[2 l2 + 23] =
//     V_0[l2] +- V_1[l2].  Its sums are taken in the order of their terms.
#include "constant_signs.h"
#include "plan.h"
#include "real_output_prime.h"

namespace zdt::gen {

namespace {

// c * cos(2 pi m/n), c * sin(2 pi m/n) with the stored magnitudes.
Real cosTerm(Real v, long m, long n) { return scaled(v, cosC(mod(m, n), n), cosSign(mod(m, n), n)); }
Real sinTerm(Real v, long m, long n) { return scaled(v, sinC(mod(m, n), n), sinSign(mod(m, n), n)); }

// Doubled product of a half-spectrum value by the spectrum value B[k] of (p, r).
Cplx spectrumProduct(Cplx h, int p, int r, int k) {
    auto B = raderSpectrum(p, r);
    const int sig = B[k].re < 0 ? -1 : 1, tau = B[k].im < 0 ? -1 : 1;
    Const c = raderRe2(p, r, k), d = raderIm2(p, r, k);
    return {sumFromFirstPositive({scaled(h.re, c, sig), scaled(h.im, d, -tau)}),
            sumFromFirstPositive({scaled(h.re, d, tau), scaled(h.im, c, sig)})};
}

// ---------------------------------------------------------------------------
// The 11-point real-output Rader step (root w11^-1): from Z[0] and the doubled
// parts of Z[1..5] the reals z[n] = Z[0] + sum_j 2 Re(Z[j] e^(+2 pi i j n/11)).
RVec elevenInverse(Real z0, const CVec& Z, bool oddPart) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
    Cplx q[5] = {Z[1], Z[2], Z[4], conj(Z[3]), Z[5]};
    Real yp[5], yh[5];
    for (int m = 0; m < 5; ++m) {
        yp[m] = q[m].re;
        yh[m] = m % 2 ? -q[m].im : q[m].im;
    }
    auto block = [&](const Real* y, bool swapReF2) {
        Real a1 = y[1] + y[4], a2 = y[2] + y[3], b1 = y[1] - y[4], b2 = y[2] - y[3];
        CVec F(3);
        F[0] = realC((y[0] + a1) + a2);
        F[1] = {(y[0] + a1 * c1) - a2 * c2, -(b1 * s1 + b2 * s2)};
        Real re2 = swapReF2 ? (y[0] + a2 * c1) - a1 * c2 : (y[0] - a1 * c2) + a2 * c1;
        F[2] = {re2, -(b1 * s2 - b2 * s1)};
        return F;
    };
    CVec Fp = block(yp, oddPart), Fh = block(yh, false);
    CVec G(10);
    G[0] = Fp[0];
    G[2] = Fp[1];
    G[4] = Fp[2];
    G[1] = mulPlusI(conj(Fh[2]));
    G[3] = mulPlusI(conj(Fh[1]));
    RVec z(11);
    z[0] = z0 + Fp[0].re;
    Real L0 = z0 - Fp[0].re * raderInvM(11);
    Real L5 = -(Fh[0].re * raderSqrtP(11));
    CVec L(5);
    for (int k = 1; k <= 4; ++k) L[k] = spectrumProduct(G[k], 11, 10, k);
    const int outMap[2][5] = {{1, 3, 9, 5, 4}, {10, 8, 2, 6, 7}};
    for (int l1 = 0; l1 < 2; ++l1) {
        const bool plus = l1 == 0;
        Real M0 = plus ? L0 + L5 : L0 - L5;
        Cplx M1 = plus ? L[2] + conj(L[3]) : L[2] - conj(L[3]);
        Cplx M2 = plus ? L[4] + conj(L[1]) : L[4] - conj(L[1]);
        Real R1 = M1.re, R2 = M2.re, I1 = M1.im, I2 = M2.im;
        Real out0 = (M0 + R1) + R2;
        Real C14 = (M0 - R1 * c2) + R2 * c1, C23 = (M0 + R1 * c1) - R2 * c2;
        Real S14 = I1 * s2 - I2 * s1, S23 = I1 * s1 + I2 * s2;
        const Real out[5] = {out0, C14 - S14, C23 + S23, C23 - S23, C14 + S14};
        for (int l2 = 0; l2 < 5; ++l2) z[outMap[l1][l2]] = out[l2];
    }
    return z;
}

// ---------------------------------------------------------------------------
// First inner transform: the 23-point real-input factor with root w23^2 and
// the half spectrum of length 46.

// Real-input 11-point block with root w11^2 on t[0..10]: T[0..5].
CVec elevenForward(const RVec& t) {
    static const std::vector<std::vector<int>> sineOrder = {
        {1, 3, 5, 4, 2}, {1, 4, 5, 3, 2}, {1, 5, 3, 4, 2}, {1, 5, 3, 4, 2}, {1, 5, 3, 4, 2}};
    const int cosineOrder[5] = {1, 5, 3, 4, 2};
    Real sig[6], del[6];
    for (int j = 1; j <= 5; ++j) {
        sig[j] = t[j] + t[11 - j];
        del[j] = t[j] - t[11 - j];
    }
    CVec T(6);
    {
        RVec terms{t[0]};
        for (int j : cosineOrder) terms.push_back(sig[j]);
        T[0] = realC(sumInOrder(terms));
    }
    for (int k = 1; k <= 5; ++k) {
        RVec re{t[0]}, im;
        for (int j : cosineOrder) re.push_back(cosTerm(sig[j], 2L * j * k, 11));
        for (int j : sineOrder[k - 1]) im.push_back(-sinTerm(del[j], 2L * j * k, 11));
        T[k] = {sumInOrder(re), sumInOrder(im)};
    }
    return T;
}

// U[0..22] = sum_n u[n] w23^(2 n k) of the real u[0..22].
CVec twentyThreeForward(const RVec& u) {
    RVec b(22);
    for (int m = 0; m < 22; ++m) b[m] = u[powMod(5, m, 23)];
    RVec t(11), o(11);
    for (int j = 0; j < 11; ++j) {
        t[j] = b[(2 * j) % 22] + b[(2 * j + 11) % 22];
        o[j] = b[(2 * j) % 22] - b[(2 * j + 11) % 22];
    }
    CVec T = elevenForward(t), O = elevenForward(o);
    CVec H(12);
    for (int k = 0; k <= 5; ++k) H[2 * k] = T[k];
    H[11] = O[0];
    for (int k = 1; k <= 5; ++k) H[11 - 2 * k] = conj(O[k]);
    CVec U(23);
    U[0] = realC(u[0] + H[0].re);
    CVec Y(12);
    Real Y0 = u[0] - H[0].re * raderInvM(23);
    Real Y11im = -(H[11].re * raderSqrtP(23));  // Y[11] = -i (sqrt23/22) H[11]
    for (int k = 1; k < 11; ++k) Y[k] = spectrumProduct(H[k], 23, 2, k);
    CVec Ze(6), Zo(6);
    for (int j = 1; j <= 5; ++j) {
        Ze[j] = Y[2 * j];
        Zo[j] = Cplx{Y[11 - 2 * j].im, Y[11 - 2 * j].re};
    }
    RVec ze = elevenInverse(Y0, Ze, false), zo = elevenInverse(Y11im, Zo, true);
    for (int l = 0; l < 11; ++l) {
        int j = static_cast<int>(powMod(14, l, 23));
        Cplx v{ze[l], l % 2 ? -zo[l] : zo[l]};
        U[j] = v;
        U[23 - j] = conj(v);
    }
    return U;
}

CVec fortySevenFirst(const RVec& v) {
    RVec s(23), d(23);
    for (int n = 0; n < 23; ++n) {
        s[n] = v[(2 * n) % 46] + v[(2 * n + 23) % 46];
        d[n] = v[(2 * n) % 46] - v[(2 * n + 23) % 46];
    }
    CVec S = twentyThreeForward(s), D = twentyThreeForward(d);
    CVec P(24);
    for (int k = 0; k <= 11; ++k) P[2 * k] = S[k];
    P[23] = D[0];
    for (int k = 1; k <= 11; ++k) P[23 - 2 * k] = conj(D[k]);
    return P;
}

// ---------------------------------------------------------------------------
// Second inner transform: the real-output 23-point factor with root w23^-2
// and the real inverse of length 46.

// V[l] = U[0] + sum_{k=1..11} 2 Re(U[k] e^(+2 pi i 2 k l/23)), l = 0..22, from
// U[0] (real) and the doubled parts of U[1..11].
RVec twentyThreeInverse(Real u0in, const CVec& U) {
    auto at = [&](int j) { return j <= 11 ? U[j] : conj(U[23 - j]); };
    RVec u(11), v(11);
    for (int m = 0; m < 11; ++m) {
        Cplx a = at(static_cast<int>(powMod(5, m, 23)));
        u[m] = a.re;
        v[m] = a.im;
    }
    // First inner transform, A[0..11].
    CVec A(12);
    Real s[6], d[6], sp[6], dp_[6];
    for (int m = 1; m <= 5; ++m) {
        s[m] = u[m] + u[11 - m];
        d[m] = u[m] - u[11 - m];
        sp[m] = v[m] + v[11 - m];
        dp_[m] = v[m] - v[11 - m];
    }
    {
        RVec terms{u[0]};
        for (int m = 1; m <= 5; ++m) terms.push_back(s[m]);
        A[0] = realC(sumInOrder(terms));
    }
    for (int j = 1; j <= 5; ++j) {
        RVec re{u[0]}, im;
        for (int m = 1; m <= 5; ++m) {
            re.push_back(cosTerm(s[m], long(m) * j, 11));
            im.push_back(-sinTerm(d[m], long(m) * j, 11));
        }
        A[2 * j] = {sumInOrder(re), sumInOrder(im)};
    }
    for (int k = 1; k <= 9; k += 2) {
        // cos(pi n/11) = (-1)^n cos(2 pi (6n mod 11)/11), the same for sin.
        RVec re, im{v[0]};
        for (int m = 1; m <= 5; ++m) {
            long n = long(m) * k;
            int alt = n % 2 ? -1 : 1;
            Real sT = sinTerm(sp[m], 6 * n, 11), cT = cosTerm(dp_[m], 6 * n, 11);
            re.push_back(alt < 0 ? -sT : sT);
            im.push_back(alt < 0 ? -cT : cT);
        }
        A[k] = {sumInOrder(re), sumInOrder(im)};
    }
    Real A11im;
    {
        RVec im{v[0]};
        for (int m = 1; m <= 5; ++m) im.push_back(m % 2 ? -dp_[m] : dp_[m]);
        A11im = sumInOrder(im);
    }
    RVec V(23);
    V[0] = u0in + A[0].re;
    CVec Z(12);
    Z[0] = realC(u0in - A[0].re * raderInvM(23));
    Z[11] = realC(-(A11im * raderSqrtP(23)));
    for (int k = 1; k < 11; ++k) Z[k] = spectrumProduct(A[k], 23, 21, k);
    // Second inner transform, GT 11x2 real output.
    CVec D0(6), D1(6);
    for (int k2 = 0; k2 <= 5; ++k2) {
        D0[k2] = Z[2 * k2];
        D1[k2] = k2 == 0 ? Z[11] : conj(Z[11 - 2 * k2]);
    }
    RVec W0 = realOutputPrime(D0[0].re, D0, 11, 2, Assoc::AsWritten);
    RVec W1 = realOutputPrime(D1[0].re, D1, 11, 2, Assoc::AsWritten);
    for (int l2 = 0; l2 < 11; ++l2) {
        int j = static_cast<int>(powMod(12, l2, 23));
        V[j] = W0[l2] + W1[l2];
        V[23 - j] = W0[l2] - W1[l2];
    }
    return V;
}

RVec fortySevenSecond(const CVec& Y) {
    CVec U0(12), U1(12);
    for (int k2 = 0; k2 <= 11; ++k2) {
        U0[k2] = Y[2 * k2];
        U1[k2] = k2 == 0 ? Y[23] : conj(Y[23 - 2 * k2]);
    }
    RVec V0 = twentyThreeInverse(U0[0].re, U0), V1 = twentyThreeInverse(U1[0].re, U1);
    RVec y(46);
    for (int l2 = 0; l2 < 23; ++l2) {
        y[2 * l2] = V0[l2] + V1[l2];
        y[(2 * l2 + 23) % 46] = V0[l2] - V1[l2];
    }
    return y;
}

CVec fortySeven(const CVec& x) {
    const int p = 47, M = 46;
    RVec re(M), im(M);
    for (int m = 0; m < M; ++m) {
        Cplx a = x[powMod(5, m, p)];
        re[m] = a.re;
        im[m] = a.im;
    }
    CVec P = fortySevenFirst(re), Q = fortySevenFirst(im);
    CVec X(p);
    X[0] = {P[0].re + x[0].re, Q[0].re + x[0].im};
    RaderProducts pr = raderProducts(P, Q, x[0], p, 1);
    RVec yE = fortySevenSecond(pr.E), yF = fortySevenSecond(pr.F);
    for (int l = 0; l < M; ++l) X[powMod(19, l, p)] = {yE[l], yF[l]};
    return X;
}

}  // namespace

ZDT_PLAN(Complex, 47, "Rader(47), g = 5; first inner DFT 46 = GT 2x23 (23 = Rader(23), g = 5, root w23^2, "
                     "inner DFT 22 = GT 2x11 (11 = Direct(11), root w11^2) first, even and odd parts by Rader(11), "
                     "g = 2, root w11^(-1), second); second inner DFT 46 = GT 23x2 (23 = Rader(23), g = 5, "
                     "root w23^(-2), Direct(11) and odd-frequency transform of 11 first, GT 11x2 second)",
                 2116, 2612, 92) {
    // The outer step.
    literal(raderInvM(47), "0.021739130434782608");  // 1/46
    literal(raderSqrtP(47), "0.14903596957393572", "0.1490359695739357");  // sqrt(47)/46
    literal(raderRe2(47, 1, 1), "0.28804350746847646", "0.2880435074684765");
    literal(raderIm2(47, 1, 1), "0.07666693363263026");
    literal(raderRe2(47, 1, 2), "0.008832023771285981", "0.008832023771285965");
    literal(raderIm2(47, 1, 2), "0.29794106172777834");
    literal(raderRe2(47, 1, 3), "0.08964948259048151", "0.0896494825904815");
    literal(raderIm2(47, 1, 3), "0.2842707357056497");
    literal(raderRe2(47, 1, 4), "0.05154770209002699", "0.05154770209002697");
    literal(raderIm2(47, 1, 4), "0.29358084971028037", "0.2935808497102804");
    literal(raderRe2(47, 1, 5), "0.1404413091327298", "0.1404413091327299");
    literal(raderIm2(47, 1, 5), "0.2629127604291154");
    literal(raderRe2(47, 1, 6), "0.15748304001523897");
    literal(raderIm2(47, 1, 6), "0.2530730586509181");
    literal(raderRe2(47, 1, 7), "0.19511817463101316");
    literal(raderIm2(47, 1, 7), "0.2253348149666044", "0.22533481496660443");
    literal(raderRe2(47, 1, 8), "0.0646717110823977", "0.06467171108239769");
    literal(raderIm2(47, 1, 8), "0.2909715633752674", "0.2909715633752675");
    literal(raderRe2(47, 1, 9), "0.1703926151559494", "0.17039261515594945");
    literal(raderIm2(47, 1, 9), "0.24456745001673655", "0.24456745001673658");
    literal(raderRe2(47, 1, 10), "0.298054979041257");
    literal(raderIm2(47, 1, 10), "0.003179681758961217", "0.003179681758961198");
    literal(raderRe2(47, 1, 11), "0.2980701900263497", "0.29807019002634977");
    literal(raderIm2(47, 1, 11), "0.001021139083650161", "0.0010211390836501878");
    literal(raderRe2(47, 1, 12), "0.22698775350731962", "0.22698775350731965");
    literal(raderIm2(47, 1, 12), "0.19319275520855517", "0.19319275520855522");
    literal(raderRe2(47, 1, 13), "0.27472693761815065", "0.2747269376181506");
    literal(raderIm2(47, 1, 13), "0.11563732379437512", "0.11563732379437514");
    literal(raderRe2(47, 1, 14), "0.17896581968978056", "0.17896581968978065");
    literal(raderIm2(47, 1, 14), "0.23836550985857277", "0.2383655098585728");
    literal(raderRe2(47, 1, 15), "0.2625439499857037", "0.2625439499857036");
    literal(raderIm2(47, 1, 15), "0.14112956895447787", "0.14112956895447792");
    literal(raderRe2(47, 1, 16), "0.06103657603519695", "0.061036576035196966");
    literal(raderIm2(47, 1, 16), "0.29175574937483584", "0.2917557493748359");
    literal(raderRe2(47, 1, 17), "0.29791486856558863", "0.2979148685655887");
    literal(raderIm2(47, 1, 17), "0.009675329189254478", "0.00967532918925449");
    literal(raderRe2(47, 1, 18), "0.2977690620997712", "0.2977690620997713");
    literal(raderIm2(47, 1, 18), "0.01343378441076761", "0.013433784410767586");
    literal(raderRe2(47, 1, 19), "0.20849132949956667");
    literal(raderIm2(47, 1, 19), "0.2130217041310005", "0.21302170413100052");
    literal(raderRe2(47, 1, 20), "0.19315799475712483", "0.19315799475712486");
    literal(raderIm2(47, 1, 20), "0.22701733407116498", "0.22701733407116503");
    literal(raderRe2(47, 1, 21), "0.061064911787258154", "0.06106491178725815");
    literal(raderIm2(47, 1, 21), "0.2917498199755859");
    literal(raderRe2(47, 1, 22), "0.0076334157217799615", "0.00763341572177997");
    literal(raderIm2(47, 1, 22), "0.297974179874349");
    // The 11-point blocks and the 23-point factors of both inner transforms.
    literal(cosC(1, 11), "0.8412535328311812");
    literal(cosC(2, 11), "0.41541501300188644", "0.4154150130018864");
    literal(cosC(3, 11), "0.14231483827328514");
    literal(cosC(4, 11), "0.6548607339452851");
    literal(cosC(5, 11), "0.9594929736144974");
    literal(sinC(1, 11), "0.5406408174555976");
    literal(sinC(2, 11), "0.9096319953545183", "0.9096319953545184");
    literal(sinC(3, 11), "0.9898214418809327");
    literal(sinC(4, 11), "0.7557495743542583");
    literal(sinC(5, 11), "0.28173255684142967");
    literal(raderInvM(23), "0.045454545454545456");  // 1/22
    literal(raderSqrtP(23), "0.21799234196875997");  // sqrt(23)/22
    literal(raderRe2(23, 2, 1), "0.17418154463549565", "0.17418154463549562");
    literal(raderIm2(23, 2, 1), "0.39967916400094217");
    literal(raderRe2(23, 2, 2), "0.41301011455623665", "0.4130101145562366");
    literal(raderIm2(23, 2, 2), "0.1396613400420585", "0.13966134004205843");
    literal(raderRe2(23, 2, 3), "0.2936565344532715", "0.29365653445327144");
    literal(raderIm2(23, 2, 3), "0.3222553093449257", "0.32225530934492563");
    literal(raderRe2(23, 2, 4), "0.07284077652875139", "0.07284077652875134");
    literal(raderIm2(23, 2, 4), "0.42985679697172136");
    literal(raderRe2(23, 2, 5), "0.4166015292602189");
    literal(raderIm2(23, 2, 5), "0.12855275355334156", "0.12855275355334161");
    literal(raderRe2(23, 2, 6), "0.2732012886111602");
    literal(raderIm2(23, 2, 6), "0.3397700700904962");
    literal(raderRe2(23, 2, 7), "0.18636627460459212", "0.18636627460459204");
    literal(raderIm2(23, 2, 7), "0.3941449686576057", "0.3941449686576056");
    literal(raderRe2(23, 2, 8), "0.4322477411542684", "0.43224774115426845");
    literal(raderIm2(23, 2, 8), "0.05696081894716527", "0.056960818947165245");
    literal(raderRe2(23, 2, 9), "0.4075964682115579");
    literal(raderIm2(23, 2, 9), "0.15475065017493012", "0.1547506501749302");
    literal(raderRe2(23, 2, 10), "0.40065815943044064", "0.4006581594304407");
    literal(raderIm2(23, 2, 10), "0.1719176660785936", "0.17191766607859355");
    // The 11-point real-output Rader step of the first inner transform.
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(sinC(2, 5), "0.5877852522924731");
    literal(raderInvM(11), "0.1");  // 1/10
    literal(raderSqrtP(11), "0.33166247903554");  // sqrt(11)/10
    literal(raderRe2(11, 10, 1), "0.19106037559687397", "0.19106037559687394");
    literal(raderIm2(11, 10, 1), "0.635213297150478");
    literal(raderRe2(11, 10, 2), "0.527221112864967", "0.5272211128649671");
    literal(raderIm2(11, 10, 2), "0.4025393125514894");
    literal(raderRe2(11, 10, 3), "0.5082556049431003");
    literal(raderIm2(11, 10, 3), "0.4262349587304204");
    literal(raderRe2(11, 10, 4), "0.4140324199662142", "0.4140324199662141");
    literal(raderIm2(11, 10, 4), "0.5182443007085755");
    setOutputs(fortySeven(inputs()));
}

}  // namespace zdt::gen
