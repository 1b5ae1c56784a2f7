// Length 50: GoodThomasStep 2x25, the two 25-point transforms first, on the
// spectrum of even index (Re 0, H[2], .., H[24]) and of odd index (Re 25,
// conj H[23], .., conj H[1]), each with the root rotated by 2; then the 25
// butterflies x[2 n2] = E0 + E1, x[(25 + 2 n2) mod 50] = E0 - E1.
// A 25-point transform is a CooleyTukeyStep 5x5 with the rotated root
// throughout: the classes kappa = 0 (real output), 1 and 2 (complex, the
// centre first) through 5-point transforms with root w5^-2, the twiddles
// e^(+2 pi i 2 kappa mu/25), then for each mu the direct real-output 5-point
// transform over kappa, centre first.  The Pack kernels form the two cosine
// sums of class 0 of the odd half in an order of their own.
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_factors.h"
#include "symmetric_prime.h"

namespace zdt::gen {

namespace {

// Class 0 of a 25-point transform as the Pack kernels form it in the odd half:
// the plain outputs of x0 + Re(v1 w + v2 w^2), w = e^(+2 pi i/5), with the cosine
// sums (x0 - c2 a2) + c1 a1 and x0 + (c1 a2 - c2 a1).
RVec packOddHalfClass0(Real x0, Cplx v1, Cplx v2) {
    const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
    const Real a1 = v1.re, a2 = v2.re, b1 = v1.im, b2 = v2.im;
    const Real C1 = (x0 - a2 * c2) + a1 * c1, C2 = x0 + (a2 * c1 - a1 * c2);
    const Real S1 = b1 * s1 + b2 * s2, S2 = b1 * s2 - b2 * s1;
    return {(a1 + a2) + x0, C1 - S1, C2 - S2, C2 + S2, C1 + S1};
}

// The 25-point real inverse with root power 2 of the doubled half z(0..24).
RVec twentyFiveRoot2(const std::function<Cplx(int)>& z, bool packOddHalf) {
    CVec B[3];
    const CVec c0{Cplx{}, z(5), z(10)};
    const RVec y0 = packOddHalf ? permuteToRoot(packOddHalfClass0(z(0).re, z(5), z(10)), 2)
                                : realInvPrime(2, z(0).re, c0);
    for (int kappa = 1; kappa <= 2; ++kappa) {
        CVec u(5);
        for (int lambda = 0; lambda < 5; ++lambda) u[lambda] = z(kappa + 5 * lambda);
        B[kappa] = complexInvFactor(2, u);
        for (int mu = 1; mu < 5; ++mu) B[kappa][mu] = twiddle(B[kappa][mu], mod(-2 * kappa * mu, 25), 25);
    }
    RVec y(25);
    for (int mu = 0; mu < 5; ++mu) {
        const RVec q = directRealOut(5, 2, y0[mu], CVec{Cplx{}, B[1][mu], B[2][mu]});
        for (int nu = 0; nu < 5; ++nu) y[mu + 5 * nu] = q[nu];
    }
    return y;
}

}  // namespace

ZDT_PLAN(RealInv, 50, "GoodThomasStep 2x25, 25 = CooleyTukeyStep 5x5 with root w25^2 (real inverse), Pack class 0 of the odd half in its own order",
                  224, 354, 16, 48) {
    list5();
    const char* tw[][3] = {{"2", "0.87630668004386358", "0.48175367410171527"},
                           {"4", "0.53582679497899666", "0.84432792550201508"},
                           {"6", "0.062790519529313374", "0.99802672842827156"},
                           {"8", "0.42577929156507266", "0.90482705246601958"},
                           {"12", "0.99211470131447788", "0.12533323356430426"},
                           {"16", "0.63742398974868975", "0.77051324277578925"}};
    for (const auto& t : tw) {
        literal(cosC(std::atoi(t[0]), 25), t[1]);
        literal(sinC(std::atoi(t[0]), 25), t[2]);
    }
    const bool pack = realInvLayout() == RealLayout::Pack;
    const RVec e0 = twentyFiveRoot2([](int k2) { return spectrumH((2 * k2) % 50); }, false);
    const RVec e1 = twentyFiveRoot2([](int k2) { return spectrumH((25 + 2 * k2) % 50); }, pack);
    for (int n2 = 0; n2 < 25; ++n2) {
        setRealOutput((2 * n2) % 50, e0[n2] + e1[n2]);
        setRealOutput((25 + 2 * n2) % 50, e0[n2] - e1[n2]);
    }
}

}  // namespace zdt::gen
