// Length 49: CooleyTukeyStep 7x7 on the residue classes k1 = k mod 7 of the
// spectrum.  Class 0 (Re 0, H[7], H[14], H[21]) by the direct real inverse of
// length 7, its terms accumulated in the order of the length-7 kernel of the
// same layout (CCS: j = 1, 3, 2; Pack and Perm: 1, 2, 3); classes 1, 2, 3
// (H[k1], H[k1 + 7], H[k1 + 14], H[k1 + 21], conj H[..]) by complex inverse
// 7-point transforms, the centre taken first; classes 4, 5, 6 are their
// conjugates.  Twiddles e^(+2 pi i k1 n2/49) for n2 = 1..6; then for each n2 the
// direct real-output 7-point transform over k1 (centre first, terms in the
// order 1, 2, 3) writing x[n2 + 7 n1].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_factors.h"
#include "real_inverse_seven_point.h"
#include "symmetric_prime.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 49, "CooleyTukeyStep 7x7 (real inverse), class 0 in the order of the layout's length-7 kernel", 324, 408, 30, 48) {
    list7();
    const char* tw[][3] = {{"1", "0.99179001382324616", "0.12787716168450602"},
                           {"6", "0.7183493500977276", "0.69568255060348638"},
                           {"3", "0.92691675734602175", "0.37526700487937414"},
                           {"4", "0.8713187041233893", "0.49071755200393791"},
                           {"2", "0.96729486303902945", "0.2536545839095074"},
                           {"5", "0.80141362186795662", "0.59811053049121599"},
                           {"12", "0.032051577571655172", "0.99948621620068789"},
                           {"8", "0.51839256831052505", "0.8551427630053462"},
                           {"10", "0.28452758663103245", "0.95866785303666058"},
                           {"18", "0.67230089026131679", "0.7402779970753155"},
                           {"9", "0.40478334312239383", "0.9144126230158125"},
                           {"15", "0.3453650544213076", "0.93846842204976044"}};
    for (const auto& t : tw) {
        literal(cosC(std::atoi(t[0]), 49), t[1]);
        literal(sinC(std::atoi(t[0]), 49), t[2]);
    }
    // Class 0.
    const Real re0 = re0In();
    const Real a[3] = {reD(7), reD(14), reD(21)}, b[3] = {imD(7), imD(14), imD(21)};
    const RVec Y0 = realInvSevenPoint(re0, a, b,
                                      realInvLayout() == RealLayout::CCS ? SevenPointOrder::Terms132
                                                                         : SevenPointOrder::Terms123);
    // Classes 1..3 and their twiddles.
    CVec Z[4];
    for (int k1 = 1; k1 <= 3; ++k1) {
        CVec u(7);
        for (int k2 = 0; k2 < 7; ++k2) u[k2] = spectrumH(k1 + 7 * k2);
        const CVec Y = complexInvFactor(1, u);
        Z[k1] = CVec(7);
        Z[k1][0] = Y[0];
        for (int n2 = 1; n2 < 7; ++n2) Z[k1][n2] = twiddle(Y[n2], mod(-k1 * n2, 49), 49);
    }
    // Second stage.
    for (int n2 = 0; n2 < 7; ++n2) {
        const RVec y = directRealOut(7, 1, Y0[n2], CVec{Cplx{}, Z[1][n2], Z[2][n2], Z[3][n2]});
        for (int n1 = 0; n1 < 7; ++n1) setRealOutput(n2 + 7 * n1, y[n1]);
    }
}

}  // namespace zdt::gen
