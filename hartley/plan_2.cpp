// Hartley length 2: one butterfly.
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 2, "Butterfly", 0, 2, 0) {
    RVec x = hartleyInputs();
    setHartleyOutputs({x[0] + x[1], x[0] - x[1]});
}

}  // namespace zdt::gen
