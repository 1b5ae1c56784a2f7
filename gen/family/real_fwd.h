// The plan API of the real forward DFT family (dft_real_fwd/plan_<N>.cpp;
// layouts CCS, Pack and Perm).
//
//     #include "real_fwd.h"
//     namespace zdt::gen {
//     ZDT_PLAN(RealFwd, 3, "DirectPrimeDFT (p = 3)", 2, 4, 2) {
//         literal(cosC(1, 3), "0.5");
//         literal(sinC(1, 3), "0.8660254037844386");
//         negatedAtStore({1});                  // the Im k formed as -Im k
//         setHalfSpectrum(realDirectPrime(realInputs()));
//     }
//     }
//
// The body builds the graph of the half spectrum X[0..N/2] from the N real
// samples (the imaginary parts of the samples are never loaded); the three
// layouts and both precisions are emitted from this one graph and differ
// only in where the scaled values are stored.  Besides the checks of every
// family (gen/README.md), a length is refused when the set of imaginary
// parts negated at the store differs from the one the body states.
#pragma once

#include <vector>

#include "blocks.h"
#include "graph.h"
#include "plan.h"
#include "real_direct_prime.h"
#include "real_radix2.h"
#include "real_twiddle.h"
#include "registry.h"

namespace zdt::gen {

// Inside a plan body.
RVec realInputs();                           // x[0..N-1]
void setHalfSpectrum(const CVec& X);         // X[0..N/2]; Im 0 and (even N) Im N/2 must be zeroR()
void setRealOutput(int k, Cplx v);           // one output k = 0..N/2
// The Im k that are formed negated and negated after the scale at the store
// (required; {} when none).  The generator orients every difference so that
// exactly these are held negated.
void negatedAtStore(const std::vector<int>& ks);

}  // namespace zdt::gen
