// Length 54: GoodThomasStep 2x27, the two 27-point real inverses first, with
// the root rotated by 2, on the spectrum of even index (Re 0, H[2], .., H[26],
// conj H[..]) and of odd index (Re 27, conj H[25], .., H[1]); then the 27
// butterflies x[2 n2] = A + B, x[(27 + 2 n2) mod 54] = A - B.  Each 27-point
// transform is the CooleyTukeyStep 9x3 with the folded nine-point step and the
// folded twiddles; the value at position 9 of each half, H[18] and conj H[9],
// has its imaginary part read undoubled and multiplied by sqrt(3).
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_27_point.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 54, "GoodThomasStep 2x27, 27 = CooleyTukeyStep 9x3 with root w27^2 (9 = folded CT 3x3), Im 9 and Im 18 folded",
                  200, 382, 37, 50) {
    listFoldedNinePoint();
    literal(sqrt3Folded(), "1.7320508075688772");
    const Const s3 = sinC(1, 3);
    // The 27-point twiddles w27^-m for m = 2, 8, 14, 4, 10, 16 (angles 4 pi b/27,
    // b = 1, 4, 7, 2, 5, 8), plain then folded.
    const char* tw[][5] = {{"2", "0.89363264032341228", "0.44879918020046217", "0.77390856817103715", "0.38867149125123029"},
                           {"8", "0.28680323271109026", "0.9579895123154889", "0.24837888541530426", "0.82964325422427865"},
                           {"14", "0.99323835774194302", "0.11609291412523023", "0.86016964981765887", "0.10053941283181467"},
                           {"4", "0.59715859170278618", "0.80212319275504373", "0.51715451050275207", "0.69465906189054982"},
                           {"10", "0.6862416378687336", "0.72737364157304873", "0.59430269152896453", "0.62992405164545706"},
                           {"16", "0.83548781141293638", "0.54950897807080601", "0.72355366923586506", "0.47588873461694398"}};
    for (const auto& t : tw) {
        literal(cosC(std::atoi(t[0]), 27), t[1]);
        literal(sinC(std::atoi(t[0]), 27), t[2]);
    }
    for (const auto& t : tw) {
        literal(foldedC(s3, cosC(std::atoi(t[0]), 27)), t[3]);
        literal(foldedC(s3, sinC(std::atoi(t[0]), 27)), t[4]);
    }
    const RVec a = realInv27(2, [](int k2) { return spectrumH((2 * k2) % 54); }, reD(18), imRaw(18) * sqrt3Folded());
    const RVec b = realInv27(2, [](int k2) { return spectrumH((27 + 2 * k2) % 54); }, reD(9), -(imRaw(9) * sqrt3Folded()));
    for (int n2 = 0; n2 < 27; ++n2) {
        setRealOutput((2 * n2) % 54, a[n2] + b[n2]);
        setRealOutput((27 + 2 * n2) % 54, a[n2] - b[n2]);
    }
}

}  // namespace zdt::gen
