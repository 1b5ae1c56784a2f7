// Length 53: RaderStep (p = 53, g = 2, M = 52) in real inverse form
// (real_inverse_53.h): first transform GT 13x2 of real forward 13-point Rader
// steps with root w13^2 for the even frequencies, the twiddled odd-frequency
// split of real forward 13-point steps with root w13 for the odd ones; second
// transform the real inverse of length 52.
#include "real_inv.h"
#include "real_inverse_53.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 53, "RaderStep (p = 53), first transform GT 13x2 and the twiddled odd-frequency split of real forward 13-point Rader steps, second transform the length-52 plan (real inverse)",
         450, 840, 100, 52) {
    listRealInverse53();
    setRealOutputs(realInverse53(re0In(), spectrumH));
}

}  // namespace zdt::gen
