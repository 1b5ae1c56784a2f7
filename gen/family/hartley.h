// The plan API of the Hartley family (hartley/plan_<N>.cpp).
//
//     #include "hartley.h"
//     namespace zdt::gen {
//     ZDT_PLAN(Hartley, 3, "DirectPrimeDFT (p = 3), then HartleyCombine", 2, 6, 2) {
//         Const c = cosC(1, 3);
//         literal(c, "0.5");                 // the block, in listing order
//         RVec x = hartleyInputs();
//         ...
//         setHartleyOutputs(H);
//     }
//     }
//
// The body builds the plan over the N real inputs (imaginary parts are not
// loaded, so every operation on them drops out) and sets the N real outputs,
// before the scale.  It is checked against the direct Hartley transform
// (gen/README.md).
#pragma once

#include <vector>

#include "constant_signs.h"
#include "graph.h"
#include "hartley_combine.h"
#include "hartley_nine_folded.h"
#include "plan.h"
#include "registry.h"

namespace zdt::gen {

// Inside a plan body: the N loaded real samples, and the N outputs.
RVec hartleyInputs();
void setHartleyOutputs(const RVec& H);
void setHartleyOutput(int k, Real v);

// A chain of signed terms associated strictly from the left (sumInOrder).
Real chain(const std::vector<Real>& terms);

}  // namespace zdt::gen
