// Hartley length 4: butterflies on the inputs two apart, then the combine.
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 4, "CooleyTukeyStep 2x2 (real radix-2 decimation in frequency), then HartleyCombine", 0, 8, 0) {
    RVec x = hartleyInputs();
    Real r = x[0] + x[2], t = x[0] - x[2], p = x[1] + x[3], q = x[1] - x[3];
    setHartleyOutputs({p + r, q + t, r - p, t - q});
}

}  // namespace zdt::gen
