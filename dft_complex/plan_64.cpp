// Length 64: CooleyTukeyStep 8x8; every 8-point transform is CT 2x4 with
// 4 = CT 2x2.  First pass: the 8-point transform of each residue class
// x[r + 8 j] modulo 8; twiddles w64^(r k1) (w64^16 = -i for free, w64^8 and
// w64^24 through sqrt(1/2), the other 44 with four products each); second
// pass: the 8-point transform over r for each k1, output X[k1 + 8 k2].
// Inside an 8-point transform: butterflies on (v_j, v_(j+4)), the
// differences rotated by w8^j, then the 4-point transforms of the sums and of
// the rotated differences.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 64, "CT 8x8 (8 = CT 2x4 (4 = CT 2x2))", 248, 928, 15) {
    literal(sqrtHalf(), "0.7071067811865476");
    literal(cosC(1, 16), "0.9238795325112867");    // cos(pi/8)
    literal(sinC(1, 16), "0.3826834323650898");    // sin(pi/8)
    literal(cosC(1, 32), "0.9807852804032304");    // cos(pi/16)
    literal(sinC(1, 32), "0.19509032201612828", "0.19509032201612825");
    literal(cosC(3, 32), "0.8314696123025452");    // cos(3pi/16)
    literal(sinC(3, 32), "0.5555702330196022");    // sin(3pi/16)
    literal(cosC(1, 64), "0.9951847266721969");    // cos(pi/32)
    literal(sinC(1, 64), "0.0980171403295606");    // sin(pi/32)
    literal(cosC(5, 64), "0.881921264348355");     // cos(5pi/32)
    literal(sinC(5, 64), "0.47139673682599764");   // sin(5pi/32)
    literal(cosC(3, 64), "0.9569403357322088");    // cos(3pi/32)
    literal(sinC(3, 64), "0.2902846772544624", "0.29028467725446233");
    literal(cosC(7, 64), "0.773010453362737");     // cos(7pi/32)
    literal(sinC(7, 64), "0.6343932841636455");    // sin(7pi/32)
    const Transform four = ct(2, 2, bf(), bf());
    const Transform eight = ct(2, 4, bf(), four);
    setOutputs(cooleyTukey(inputs(), 8, 8, 1, Stage::First, eight, eight));
}

}  // namespace zdt::gen
