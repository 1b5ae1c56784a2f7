/*
 * Computes 11-point transforms through cyclic work of length 10 on indices ordered by powers of 2
 * mod 11. The complex step passes its two inner transforms to raderStep; the real-output step
 * forms the spectrum and products itself and shares only the second inner transform. Element 0
 * stays outside the reordering and enters through output 0 and the product at k = 0.
 */
#include "rader_11.h"

#include "constant_signs.h"
#include "direct_prime.h"
#include "integers.h"
#include "real_output_prime.h"
#include "real_vectors.h"

namespace zdt::gen {

CVec tenRealForward(const RVec& u, Stage stage) {
    CVec T[2];
    for (int m1 = 0; m1 < 2; ++m1) {
        CVec t(5);
        for (int m2 = 0; m2 < 5; ++m2) t[m2] = realC(u[(5 * m1 + 2 * m2) % 10]);
        T[m1] = directPrime(t, 2, stage);
    }
    CVec U(6);
    U[0] = T[0][0] + T[1][0];
    U[5] = T[0][0] - T[1][0];
    // Row output k' belongs to the frequencies k = 2k' mod 5, the even one taking the sum and the
    // odd one the difference. For k' = 1 these are 2 and 7; 7 lies above 5, so its conjugate is
    // stored as U[3].
    U[2] = T[0][1] + T[1][1];
    U[3] = conj(T[0][1] - T[1][1]);
    U[4] = T[0][2] + T[1][2];
    U[1] = conj(T[0][2] - T[1][2]);
    return U;
}

RVec tenRealOutput(const CVec& V, Assoc assoc) {
    RVec v(10);
    for (int l1 = 0; l1 < 2; ++l1) {
        Real z = l1 ? V[0].re - V[5].re : V[0].re + V[5].re;
        Cplx Z1 = l1 ? V[2] - conj(V[3]) : V[2] + conj(V[3]);
        Cplx Z2 = l1 ? V[4] - conj(V[1]) : V[4] + conj(V[1]);
        RVec y = realOutputPrime(z, {Cplx{}, Z1, Z2}, 5, 2, assoc, assoc);
        for (int l2 = 0; l2 < 5; ++l2) v[(5 * l1 + 2 * l2) % 10] = y[l2];
    }
    return v;
}

CVec raderEleven(const CVec& z, int r, Stage stage) {
    return raderStep(
        z, r, [stage](const RVec& u) { return tenRealForward(u, stage); },
        [](const CVec& V, const FoldInfo&) { return tenRealOutput(V, Assoc::AsWritten); });
}

Transform rader11() {
    return [](const CVec& z, int r, Stage stage) { return raderEleven(z, r, stage); };
}

RVec elevenRealOutput(Real z0, const CVec& Z, int r) {
    const int p = 11;
    // Reorder: a'[m] = Z[2^m mod 11], m = 0..4; index 8 is conj Z[3].
    Cplx a[5] = {Z[1], Z[2], Z[4], conj(Z[3]), Z[5]};
    // Since 2^5 = 32 = -1 mod 11, the next five entries would be the conjugates of these. Real
    // parts therefore repeat with period 5 and reach only even k, while imaginary parts change
    // sign and reach only odd k.
    RVec up(5), vp(5);
    for (int m = 0; m < 5; ++m) {
        up[m] = a[m].re;
        vp[m] = a[m].im;
    }
    // First nested transform, length 10, split by the parity of k.
    CVec A(6);
    {
        CVec Ue = directPrime(asComplex(up), 1, Stage::Later);
        A[0] = Ue[0];
        A[2] = Ue[1];
        A[4] = Ue[2];
    }
    Real f1 = vp[1] - vp[4], f2 = vp[2] - vp[3];
    Real h1 = vp[1] + vp[4], h2 = vp[2] + vp[3];
    for (int k : {1, 3}) {
        Real re = sumFromFirstPositive({vp[0], scaled(f1, cosC(k, 10), cosSign(k, 10)),
                                        scaled(f2, cosC(2 * k, 10), cosSign(2 * k, 10))});
        Real im = sumFromFirstPositive({scaled(h1, sinC(k, 10), -sinSign(k, 10)),
                                        scaled(h2, sinC(2 * k, 10), -sinSign(2 * k, 10))});
        A[k] = mulPlusI(Cplx{re, im});  // A'[k] = i V'[k]
    }
    Real V5 = sumFromFirstPositive({vp[0], -f1, f2});  // A'[5] = i V'[5]
    // Output 0 and the products.
    RVec W(p);
    W[0] = A[0].re + z0;
    CVec K(6);
    K[0] = realC(z0 - A[0].re * raderInvM(p));
    for (int k = 1; k < 5; ++k) K[k] = raderDoubledProduct(A[k], p, r, k, false);
    // B'[5] = -i chi sqrt(11)/10, chi = +1 where r is a square mod 11.
    const int chi = powMod(r, 5, p) == 1 ? 1 : -1;
    // The factors i of A'[5] and -i of B'[5] multiply to 1, so K[5] is real; tenRealOutput reads
    // only the real parts at 0 and 5.
    K[5] = realC(scaled(V5, raderSqrtP(p), chi));
    RVec c = tenRealOutput(K, Assoc::FromFirstPositive);
    const long ginv = modInverse(2, p);
    // ginv is 6, whose powers 1, 6, 3, 7, ... visit 1..10 once each, so W[0] is left as set above.
    for (int l = 0; l < 10; ++l) W[powMod(ginv, l, p)] = c[l];
    return W;
}

}  // namespace zdt::gen
