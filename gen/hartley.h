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

// HartleyCombine: from X[0..floor(N/2)] (X[0] and, for even N, X[N/2] real;
// the imaginary parts with the sign of the transform) the N Hartley values
// H[0] = X[0], H[k] = Re X[k] - Im X[k], H[N-k] = Re X[k] + Im X[k],
// H[N/2] = X[N/2].
RVec hartleyCombine(const CVec& X, int n);

// Sum and difference of a cosine part C and a sine part S held as the
// Hartley pair (C + S, C - S).
inline std::pair<Real, Real> casPair(Real c, Real s) { return {c + s, c - s}; }

// A chain of signed terms associated strictly from the left (sumInOrder).
Real chain(const std::vector<Real>& terms);

// The sign (+1 or -1) of cos(2 pi m/n) and of sin(2 pi m/n); zero counts as +1.
int cosSign(long m, long n);
int sinSign(long m, long n);

// The 9-point Hartley transform A[j] = sum_n a[n] cas(2 pi r n j/9), r prime
// to 3, as Cooley-Tukey 3x3 in Hartley form with sin(pi/3) folded into its
// rotations (18 multiplications), from its pair form: a0 = a[0] and, for
// n = 1..4, ps[n] = a[n] + a[9-n], pd[n] = a[n] - a[9-n] (index 0 unused).
// The outputs are formed directly by the last additions.
RVec hartley9Folded(Real a0, const RVec& ps, const RVec& pd, int r);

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
