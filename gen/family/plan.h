// The plan API of the complex DFT family (dft_complex/plan_<N>.cpp), and
// the registration every plan file uses (core/registry.h).
//
//     #include "plan.h"
//     namespace zdt::gen {
//     ZDT_PLAN(Complex, 5, "DirectPrimeDFT (p = 5)", 16, 32, 4) {
//         literal(cosC(1, 5), "0.30901699437494745");   // the block, in order
//         ...
//         setOutputs(directPrime(inputs(), 1, Stage::First));
//     }
//     }
//
// The body builds the forward plan (root e^(-2 pi i/N)).  The inverse kernel
// of the length is generated from the same graph with the real and imaginary
// parts exchanged on load and store and flags 1 and 2 exchanged.  How a plan
// is checked and written: gen/README.md.
#pragma once

#include <vector>

#include "blocks.h"
#include "graph.h"
#include "registry.h"

namespace zdt::gen {

// Inside a plan body: the N loaded source samples, and the N outputs.
CVec inputs();
void setOutputs(const CVec& X);
void setOutput(int k, Cplx v);

}  // namespace zdt::gen
