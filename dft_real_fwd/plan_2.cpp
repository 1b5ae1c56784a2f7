// Length 2: Butterfly, real form: Re 0 = x0 + x1, Re 1 = x0 - x1.
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 2, "Butterfly", 0, 2, 0) {
    negatedAtStore({});
    setHalfSpectrum(realRadix2(realInputs()));
}

}  // namespace zdt::gen
