// Length 9: CooleyTukeyStep 3x3 in its folded form (sin(pi/3) folded into the
// twiddle products): class 0 (Re 0, H[3], conj H[3]) real, class 1 (H[1], H[4],
// conj H[2]) complex, twiddles of angles 2 pi/9 and 4 pi/9 giving Re Z and
// sin(pi/3) Im Z, then 3-point outputs.  Im 3 is read undoubled and enters once,
// multiplied by sqrt(3).
#include "constant_listings.h"
#include "folded_nine_point.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 9, "CooleyTukeyStep 3x3, folded (real inverse), Im 3 folded", 18, 32, 11, 7) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    literal(sqrt3Folded(), "1.7320508075688772");
    listFoldedNinePointRoot1();
    setRealOutputs(foldedNine(1, re0In(), spectrumH(1), spectrumH(2), spectrumH(4), reD(3),
                                     imRaw(3) * sqrt3Folded()));
}

}  // namespace zdt::gen
