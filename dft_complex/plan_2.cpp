// Length 2: one Butterfly.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 2, "Butterfly", 0, 4, 0) {
    setOutputs(butterfly(inputs()));
}

}  // namespace zdt::gen
