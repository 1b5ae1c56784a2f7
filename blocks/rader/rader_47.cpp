/*
 * Supplies the length-46 inner transforms of the 47-point Rader step, each split into two 23-point
 * real transforms by a butterfly. Those 23-point transforms are Rader steps themselves, with
 * length-22 inner transforms split again into 2 and 11. In the forward direction the last 11-point
 * stage is a third, nested Rader step; in the output direction it is a direct real-output block.
 * Real values and half spectra are used at each level, with index 0 and the middle bin handled
 * apart from the general products.
 */
#include "rader_47.h"

#include "blocks.h"
#include "constant_signs.h"
#include "real_output_prime.h"

namespace zdt::gen {

namespace {

// c * cos(2 pi m/n), c * sin(2 pi m/n) with the stored magnitudes.
Real cosTerm(Real v, long m, long n) { return scaled(v, cosC(mod(m, n), n), cosSign(mod(m, n), n)); }
// The multiple is reduced mod n before the lookup and the sign is applied separately: 54 over 11
// uses entry 10.
Real sinTerm(Real v, long m, long n) { return scaled(v, sinC(mod(m, n), n), sinSign(mod(m, n), n)); }

// Doubled product of a half-spectrum value by the spectrum value B[k] of (p, r).
Cplx spectrumProduct(Cplx h, int p, int r, int k) {
    // The spectrum is read only for its signs, since c and d carry the doubled magnitudes. Callers
    // pass interior bins only; bin 0 and the middle bin take a single real factor instead.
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
    // The order follows the powers of 2 mod 11: 1, 2, 4, 8, 5. Index 8 lies above the half
    // spectrum, so it is read as conj(Z[3]). The next five powers are the negatives of these,
    // which makes the real parts repeat and the imaginary parts change sign.
    Cplx q[5] = {Z[1], Z[2], Z[4], conj(Z[3]), Z[5]};
    Real yp[5], yh[5];
    for (int m = 0; m < 5; ++m) {
        yp[m] = q[m].re;
        // Alternating signs shift the odd frequencies of the length-10 transform by 5 onto even
        // ones, so the same 5-point block serves both halves. Frequency 1 becomes 6, which is bin
        // 3 of the block, the conjugate of bin 2; that is why G[1] is taken from Fh[2].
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
    // The ten nontrivial 11th roots of unity sum to -1, hence the minus sign on the index-0 term.
    Real L0 = z0 - Fp[0].re * raderInvM(11);
    Real L5 = -(Fh[0].re * raderSqrtP(11));
    CVec L(5);
    for (int k = 1; k <= 4; ++k) L[k] = spectrumProduct(G[k], 11, 10, k);
    // The first row is the powers of 3 mod 11 and the second is 11 minus each of them, so together
    // they fill z[1..10] once.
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
    // Row k - 1 gives the order in which the sine terms of output k are added; it affects
    // rounding, not the exact value.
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
    // 5 generates the nonzero residues mod 23, so this visits u[1..22] once each and leaves u[0]
    // to be added separately.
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
        // This is i times the conjugate of Y, which turns the odd frequencies into a spectrum with
        // real output. Even frequencies yield the real parts of U and odd ones the imaginary
        // parts. Slot 0 of Ze and Zo stays unset because elevenInverse takes that value as its
        // first argument.
        Zo[j] = Cplx{Y[11 - 2 * j].im, Y[11 - 2 * j].re};
    }
    RVec ze = elevenInverse(Y0, Ze, false), zo = elevenInverse(Y11im, Zo, true);
    for (int l = 0; l < 11; ++l) {
        // 14 is the inverse of 5 mod 23, and 14^11 is -1, so eleven outputs and their conjugates
        // cover U[1..22]. The alternating sign on zo undoes the shift of the odd frequencies by
        // 11.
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
    // The odd bins come from the differences: k = 1 gives P[21] and k = 11 gives P[1], conjugated
    // because the index runs downwards.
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
        // Eleven powers are enough since 5^11 is -1 mod 23, so later entries are conjugates. For m
        // = 5 the index is 20, read as conj(U[3]).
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
    // For odd k, entries m and 11 - m meet with opposite cosines and equal sines. Sums therefore
    // pair with sines and differences with cosines, the reverse of the even bins, and the centre
    // v[0] enters only the imaginary part.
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
        // At frequency 11 the factor is (-1)^m and the sines vanish, leaving a purely imaginary
        // bin.
        for (int m = 1; m <= 5; ++m) im.push_back(m % 2 ? -dp_[m] : dp_[m]);
        A11im = sumInOrder(im);
    }
    RVec V(23);
    V[0] = u0in + A[0].re;
    CVec Z(12);
    Z[0] = realC(u0in - A[0].re * raderInvM(23));
    Z[11] = realC(-(A11im * raderSqrtP(23)));
    // 21 is -2 mod 23, matching the root w23^-2 of this direction.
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
        // 12 is 5^-2 mod 23, because output l2 stands at position 2 * l2 of the length-22
        // sequence. Moving on by 11 negates the index and flips the odd-frequency part, which
        // gives V[23 - j].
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
        // For k2 = 11 this reads conj(Y[1]). Slot 0 holds the middle bin, whose real part is
        // passed separately below.
        U1[k2] = k2 == 0 ? Y[23] : conj(Y[23 - 2 * k2]);
    }
    RVec V0 = twentyThreeInverse(U0[0].re, U0), V1 = twentyThreeInverse(U1[0].re, U1);
    RVec y(46);
    for (int l2 = 0; l2 < 23; ++l2) {
        y[2 * l2] = V0[l2] + V1[l2];
        // The offset 23 flips the sign of the odd frequencies; l2 = 12 fills y[24] and y[1].
        y[(2 * l2 + 23) % 46] = V0[l2] - V1[l2];
    }
    return y;
}

}  // namespace

CVec raderFortySeven(const CVec& z, int r) {
    return raderStep(z, r, fortySevenFirst, [](const CVec& E, const FoldInfo&) { return fortySevenSecond(E); });
}

}  // namespace zdt::gen
