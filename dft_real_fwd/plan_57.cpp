// Length 57: GoodThomasStep 19 x 3, real form.  The classes x[(3 j + 19 c) mod 57]
// (c = 0, 1, 2) through the real 19-point RaderStep with root w19^3 (the
// spectrum of r = 3; input order and output map those of the root w19), whose
// second transform runs with the kernel w18^(k l); the columns k1 = 0..9
// through the 3-point DirectPrimeDFT with root w3 (column 0 real, the others
// complex).  Output k = (3 k1 + 19 h) mod 57, conjugated above 28.
#include "real_fwd.h"
#include "e_helpers.h"

namespace zdt::gen {

ZDT_REAL_FWD_PLAN(57, "GoodThomasStep 19x3, the 19-point factor RaderStep with root w19^3", 362, 604, 36) {
    using namespace b;
    e::list19r3();
    negatedAtStore({});
    const RaderB r19 = e::rader19w();
    HalfT f19 = [r19](const RVec& v, int R) { return realRader(v, R, r19); };
    setHalfSpectrum(rGt(19, 3, f19, rDp(), cDp())(realInputs(), 1));
}

}  // namespace zdt::gen
