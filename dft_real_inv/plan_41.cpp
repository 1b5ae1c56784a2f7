// Length 41: RaderStep (g = 6, M = 40) in real inverse form with the spectrum
// of 41 for the root w41^-1: the even frequencies by GT 4x5 of length 20, the
// odd ones by the odd-frequency transform of length 20 (5-point transforms,
// twiddles w40, 4-point transforms); the products; the second transform the
// length-40 real inverse with the groupings of the Rader step.
#include "constant_listings.h"
#include "real_rader41.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 41, "RaderStep (p = 41), first transform GT 4x5 and the odd-frequency 4x5, second the length-40 plan (real inverse)",
         242, 444, 49, 40) {
    listRader(41, 1);
    listRader41Inner({1, 2});
    setRealOutputs(realInvRader41(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
