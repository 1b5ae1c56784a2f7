// Length 47: RaderStep (g = 5, M = 46) in real inverse form with the spectrum
// of 47 for the root w47^-1: both halves of the first transform by the real
// forward 23-point Rader step (its second transform the 11-point Rader step),
// the products, the second transform the length-46 real inverse.
#include "constant_listings.h"
#include "real_rader47.h"
#include "real_inv.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 47, "RaderStep (p = 47), first transform the forward 23-point Rader step on both halves, second the length-46 plan (real inverse)",
         1058, 1260, 112, 46) {
    list11();
    listRader(23, 22);
    list5();
    listRader(11, 10);
    listRader(47, 1);
    listRader(23, 2);
    setRealOutputs(realInvRader47(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
