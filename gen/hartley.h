// Kernel plans of the Hartley family, and how a plan registers itself.
//
// One file per length, hartley/plan_<N>.cpp (every .cpp there is compiled
// into the generator), holds the plan of that length:
//
//     #include "hartley.h"
//     namespace zdt::gen {
//     ZDT_HARTLEY_PLAN(3, "DirectPrimeDFT (p = 3), then HartleyCombine", 2, 6, 2) {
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
// before the scale.  The three numbers are the figures the plan's
// description states; the generator counts the graph and refuses a kernel
// whose figures differ, whose evaluation differs from the direct Hartley
// transform, whose listed literal is more than two units in the last place
// from the exact value, or which would need a negation.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "constant_signs.h"
#include "hartley_combine.h"
#include "hartley_nine_folded.h"
#include "plan.h"

namespace zdt::gen {

struct HartleyPlanEntry {
    int length = 0;
    std::string description;
    Figures figures;
    std::function<void()> build;
};

bool registerHartleyPlan(const HartleyPlanEntry& entry);
const std::vector<HartleyPlanEntry>& hartleyPlans();
bool hartleyBuilt(int length);

// Inside a plan body: the N loaded real samples, and the N outputs.
RVec hartleyInputs();
void setHartleyOutputs(const RVec& H);
void setHartleyOutput(int k, Real v);

// A chain of signed terms associated strictly from the left (sumInOrder).
Real chain(const std::vector<Real>& terms);

// Builds and checks a plan without emitting it.
PlanCheck checkHartleyPlan(const HartleyPlanEntry& entry);

// Writes <outdir>/kernels/hartley_<N>.cpp for N = 2..64 (a source with no
// kernel where a length has no plan) and appends the manifest rows
// "Hartley N m a c".  Returns false when a plan fails its self-check.
bool writeHartleyKernels(const std::string& outdir, std::ostream& manifest);

// ZDT_HARTLEY_PLAN(N, "plan string", multiplications, additions, constants) { body }
#define ZDT_HARTLEY_PLAN(N, DESC, MULS, ADDS, CONSTS)                                                          \
    static void ZDT_PLAN_CAT(hartleyPlanBody_, N)();                                                           \
    [[maybe_unused]] static const bool ZDT_PLAN_CAT(hartleyPlanRegistered_, N) =                               \
        ::zdt::gen::registerHartleyPlan({N, DESC, {MULS, ADDS, CONSTS}, &ZDT_PLAN_CAT(hartleyPlanBody_, N)}); \
    static void ZDT_PLAN_CAT(hartleyPlanBody_, N)()

}  // namespace zdt::gen
