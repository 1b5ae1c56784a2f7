// Length 35: GoodThomasStep 5x7, the 5-point transforms first.
//   n = (7*n1 + 5*n2) mod 35 on input, k = (7*k1 + 5*k2) mod 35 on output.
//   Seven 5-point DirectPrimeDFTs with root w5^2 on the source classes
//   (x[5*n2], x[5*n2 + 7], ..., stepping by 7): a first stage, so a cosine sum
//   whose first pair enters with a plus sign adds the class's first sample last.
//   Five 7-point DirectPrimeDFTs with root w7^5 on computed values: every
//   cosine sum starts with the index-0 value; every sine sum starts with its
//   first positive term.  No twiddles.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 35, "GT 5x7 (5 = Direct(5), root w5^2; 7 = Direct(7), root w7^5)", 292, 524, 10) {
    literal(cosC(2, 5), "0.8090169943749475");                        // |cos(4pi/5)|
    literal(cosC(1, 5), "0.30901699437494745", "0.3090169943749474");  // cos(2pi/5)
    literal(sinC(2, 5), "0.5877852522924731");                        // sin(4pi/5)
    literal(sinC(1, 5), "0.9510565162951535");                        // sin(2pi/5)
    literal(cosC(2, 7), "0.2225209339563144");                        // |cos(4pi/7)|
    literal(cosC(3, 7), "0.9009688679024191");                        // |cos(6pi/7)|
    literal(cosC(1, 7), "0.6234898018587335");                        // cos(2pi/7)
    literal(sinC(2, 7), "0.9749279121818236");                        // sin(4pi/7)
    literal(sinC(3, 7), "0.4338837391175581");                        // sin(6pi/7)
    literal(sinC(1, 7), "0.7818314824680298");                        // sin(2pi/7)
    setOutputs(goodThomas(inputs(), 5, 7, 1, Stage::First, dp(), dp()));
}

}  // namespace zdt::gen
