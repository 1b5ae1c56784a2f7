// Length 51: GoodThomasStep 3x17, the 3-point transforms first on the spectrum
// columns j = 0..8 (H[3 j], H[3 j + 17], H[3 j + 34]) with the root rotated by 2;
// column 0 is real, Im 17 read undoubled and multiplied by sqrt(3).  Then for
// each n2 the Rader step of 17 with the root rotated by 3 (the spectrum of 17 for
// the root w17^-3), its first inner transform the radix-2 arrangement of the
// length-17 kernel with the two values that meet sqrt(1/2) doubled like the
// others, its second the real radix-2 inverse of length 16; writing
// x[(3 n1 + 17 n2) mod 51].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_good_thomas.h"
#include "real_rader17.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 51, "GoodThomasStep 3x17, 3-point columns first (Im 17 folded), the 17 by RaderStep with root w17^3 (real inverse)",
                  196, 448, 22, 49) {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
    literal(sqrt3Folded(), "1.7320508075688772");
    literal(sqrtHalf(), "0.70710678118654757");
    literal(cosC(1, 16), "0.92387953251128674");
    literal(sinC(1, 16), "0.38268343236508978");
    listRader(17, 14, "0.0625", "0.25769410160110379",
              {{"0.43140316011432561", "0.28198637102415702"},
               {"0.023972509657154296", "0.51483037864984005"},
               {"0.44074896375097311", "0.26714294104925057"},
               {"0.40623178445333147", "0.31717619283272513"},
               {"0.50842743039484795", "0.084418884274148426"},
               {"0.33572816326715627", "0.39103912897466114"},
               {"0.4440524091413236", "0.26161509500750629"}});
    StageTransforms out;
    out.realOut = [](int p, int r, const CVec& hv) {
        auto step = [](int rr, Real X0, const SpectrumFn& H) {
            return realInvRader17(rr, X0, H, realInvRader17DoubledOmega(H));
        };
        return realInvPrimeFactor(step, p, r, hv);
    };
    setRealOutputs(realInvGoodThomas(17, 3, true, {}, out));
}

}  // namespace zdt::gen
