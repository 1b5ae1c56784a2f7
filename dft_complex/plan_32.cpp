// Length 32: CooleyTukeyStep 8x4 (8 = CT 2x4 (4 = CT 2x2)), the 8-point
// transforms first.
//   Four 8-point transforms on the residue classes c = 0..3 of the input index
//   modulo 4: butterflies on (x[c + 4q], x[c + 4q + 16]), the differences times
//   w8^q (q = 1, 3 at two multiplications by sqrt(1/2) each, q = 2 free), then
//   two 4-point transforms (CT 2x2, -i free).
//   Twiddles w32^(c*k1): exponent 8 free, 4 and 12 by sqrt(1/2) at two
//   multiplications, every other one from the stored cosine and sine
//   magnitudes at four.
//   Eight 4-point transforms (CT 2x2) over c; output X[k1 + 8*k2].
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 32, "CT 8x4 (8 = CT 2x4 (4 = CT 2x2); 4 = CT 2x2)", 88, 376, 7) {
    literal(sqrtHalf(), "0.7071067811865476");                         // cos(pi/4)
    literal(cosC(1, 16), "0.9238795325112867");                        // cos(pi/8)
    literal(sinC(1, 16), "0.3826834323650898");                        // sin(pi/8)
    literal(cosC(1, 32), "0.9807852804032304");                        // cos(pi/16)
    literal(sinC(1, 32), "0.19509032201612828", "0.19509032201612825");  // sin(pi/16)
    literal(sinC(3, 32), "0.5555702330196022");                        // sin(3pi/16)
    literal(cosC(3, 32), "0.8314696123025452");                        // cos(3pi/16)
    const Transform four = ct(2, 2, bf(), bf());
    const Transform eight = ct(2, 4, bf(), four);
    setOutputs(cooleyTukey(inputs(), 8, 4, 1, Stage::First, eight, four));
}

}  // namespace zdt::gen
