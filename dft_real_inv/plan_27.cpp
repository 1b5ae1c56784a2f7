// Length 27: CooleyTukeyStep 9x3.  Class 0 (every third spectrum value) by the
// folded nine-point step with root power 1 (Im 9 read undoubled and multiplied
// by sqrt(3)); class 1 (H[1], H[4], ..., conj H[2]) by the complex inverse 9-point
// transform CT 3x3; folded twiddles of angles 2 pi n1/27 giving Re Z and
// sin(pi/3) Im Z; then the 3-point outputs x[n1], x[n1 + 9], x[n1 + 18].
#include "real_inverse_27_point.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 27, "CooleyTukeyStep 9x3, 9 = folded CT 3x3 (real inverse), Im 9 folded", 100, 164, 37, 25) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    literal(sqrt3Folded(), "1.7320508075688772");
    const char* plain[8][2] = {{"0.9730448705798238", "0.23061587074244017"},
                               {"0.8936326403234123", "0.44879918020046217"},
                               {"0.766044443118978", "0.6427876096865394"},
                               {"0.5971585917027862", "0.8021231927550437"},
                               {"0.39607976603915684", "0.918216106880274"},
                               {"0.17364817766693036", "0.984807753012208"},
                               {"0.05814482891047583", "0.9983081582712682"},
                               {"0.28680323271109026", "0.9579895123154889"}};
    const char* folded[8][2] = {{"0.8426815769442687", "0.19971920257882164"},
                                {"0.7739085681710371", "0.3886714912512303"},
                                {"0.6634139481689384", "0.5566703992264194"},
                                {"0.5171545105027521", "0.6946590618905498"},
                                {"0.3430151393149068", "0.7951984747223645"},
                                {"0.1503837331804353", "0.8528685319524432"},
                                {"0.05035489893517193", "0.8645602258681743"},
                                {"0.24837888541530426", "0.8296432542242786"}};
    for (int m = 1; m <= 8; ++m) {
        literal(cosC(m, 27), plain[m - 1][0]);
        literal(sinC(m, 27), plain[m - 1][1]);
    }
    literal(cosC(4, 9), "0.9396926207859084");
    literal(sinC(4, 9), "0.3420201433256687");
    for (int m = 1; m <= 8; ++m) {
        literal(foldedC(s3, cosC(m, 27)), folded[m - 1][0]);
        literal(foldedC(s3, sinC(m, 27)), folded[m - 1][1]);
    }
    setRealOutputs(realInv27(1, spectrumH, reD(9), imRaw(9) * sqrt3Folded()));
}

}  // namespace zdt::gen
