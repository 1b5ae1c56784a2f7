// Length 59: RaderStep, g = 2, r = 1 (M = 58, L = 29), run as two real pipelines.
// The arrangement of the step: rader_59.h.
#include "constant_listings.h"
#include "plan.h"
#include "rader_59.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 59, "Rader(59), g = 2, as two real pipelines; first inner DFT 58 = GT 2x29 (29 = Rader(29), root "
                     "w29^2, inner DFT 28 = GT 7x4, second split into real 14 and odd-frequency 14); second inner "
                     "DFT 58 split by parity into two real inverses of 29 (29 = Rader(29), root w29^-2, inner DFT "
                     "28 = real 14 and odd-frequency 14 first, GT 7x4 second)",
                 1908, 2796, 92) {
    list7();
    listRader(29, 2, SingleCopies::Listed);
    listRader(59, 1);
    setOutputs(raderFiftyNine(inputs(), 1));
}

}  // namespace zdt::gen
