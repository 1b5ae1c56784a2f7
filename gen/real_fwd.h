// Kernel plans of the real forward DFT family (layouts CCS, Pack and Perm),
// and how a plan registers itself.
//
// One file per length, dft_real_fwd/plan_<N>.cpp (every .cpp there is
// compiled into the generator), holds the plan of that length:
//
//     #include "real_fwd.h"
//     namespace zdt::gen {
//     ZDT_REAL_FWD_PLAN(3, "DirectPrimeDFT (p = 3)", 2, 4, 2) {
//         literal(cosC(1, 3), "0.5");
//         literal(sinC(1, 3), "0.8660254037844386");
//         negatedAtStore({1});                  // the Im k formed as -Im k
//         setHalfSpectrum(realDirectPrime(realInputs()));
//     }
//     }
//
// The body builds the graph of the half spectrum X[0..N/2] from the N real
// samples (the imaginary parts of the samples are never loaded), with the
// operators of graph.h; the three layouts and both precisions are emitted
// from this one graph and differ only in where the scaled values are stored.
// The generator counts the graph and refuses the length on figures that
// differ from the stated ones, on a result that differs from the direct real
// DFT, on a listed literal more than two units in the last place from its
// exact value, and on a set of imaginary parts negated at the store that
// differs from the one the body states.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "blocks.h"
#include "graph.h"
#include "plan.h"
#include "real_direct_prime.h"
#include "real_radix2.h"
#include "real_twiddle.h"

namespace zdt::gen {

struct RealFwdPlanEntry {
    int length = 0;
    std::string description;
    Figures figures;
    std::function<void()> build;
};

bool registerRealFwdPlan(const RealFwdPlanEntry& entry);
const std::vector<RealFwdPlanEntry>& realFwdPlans();
bool realFwdPlanExists(int length);

// Inside a plan body.
RVec realInputs();                           // x[0..N-1]
void setHalfSpectrum(const CVec& X);         // X[0..N/2]; Im 0 and (even N) Im N/2 must be zeroR()
void setRealOutput(int k, Cplx v);           // one output k = 0..N/2
void negatedAtStore(const std::vector<int>& ks);  // the Im k that are formed negated and negated at the store

// The real forms of the blocks live in the block library (blocks/).

// Figures rows of the manifest and emission (used by the kernel writer).
// Writes <outdir>/kernels/dft_real_fwd_<N>.cpp for N = 2..64 and appends
// the manifest rows of every built length; false after saying why on stderr.
bool writeRealFwdKernels(const std::string& outdir, std::ostream& manifest);

// Builds and checks a plan without emitting it.
PlanCheck checkRealFwdPlan(const RealFwdPlanEntry& entry);

// ZDT_REAL_FWD_PLAN(N, "plan string", multiplications, additions, constants) { body }
#define ZDT_REAL_FWD_PLAN(N, DESC, MULS, ADDS, CONSTS)                                              \
    static void ZDT_PLAN_CAT(realFwdPlanBody_, N)();                                                \
    [[maybe_unused]] static const bool ZDT_PLAN_CAT(realFwdPlanRegistered_, N) =                    \
        ::zdt::gen::registerRealFwdPlan({N, DESC, {MULS, ADDS, CONSTS}, &ZDT_PLAN_CAT(realFwdPlanBody_, N)}); \
    static void ZDT_PLAN_CAT(realFwdPlanBody_, N)()

}  // namespace zdt::gen
