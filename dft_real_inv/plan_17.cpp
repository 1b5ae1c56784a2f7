// Length 17: RaderStep (g = 3, M = 16) in real inverse form.  Reading
// u = 2 Re (1, 3, 8, 7, 4, 5, 2, 6), v = 2 Im (1, 3, -8, -7, -4, 5, -2, -6), where
// Im 8 and Im 2 are read undoubled and multiplied by sqrt(2); first transform:
// the real radix-2 arrangement of length 16 after its first stage; products
// with the spectrum of 17 for the root w17^-1; second transform: the real
// radix-2 inverse of length 16; result l goes to x[6^l mod 17].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_rader17.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 17, "RaderStep (p = 17), inner DFT 16 real radix-2, second transform real radix-2 (real inverse), Im 2 and Im 8 folded",
                  54, 116, 20, 14) {
    literal(sqrtHalf(), "0.7071067811865476");
    literal(sqrt2Folded(), "1.4142135623730951");
    literal(cosC(1, 16), "0.9238795325112867");
    literal(sinC(1, 16), "0.3826834323650898");
    listRader(17, 16);
    auto index = [](int j) { return 2 * j < 17 ? std::make_pair(j, false) : std::make_pair(17 - j, true); };
    setRealOutputs(realInvRader17(1, re0In(), spectrumH, realInvRader17Omega(index)));
}

}  // namespace zdt::gen
