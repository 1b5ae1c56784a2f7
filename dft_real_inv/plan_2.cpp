// Real inverse plan of length 2: a butterfly on Re 0 and Re 1 (= Re N/2,
// unpaired, not doubled).
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 2, "Butterfly", 0, 2, 0, 0) {
    const Real re0 = re0In(), re1 = reHalfIn();
    setRealOutput(0, re0 + re1);
    setRealOutput(1, re0 - re1);
}

}  // namespace zdt::gen
