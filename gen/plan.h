// Kernel plans of the complex DFT family, and how a plan registers itself.
//
// One file per length, dft_complex/plan_<N>.cpp (every .cpp there is compiled
// into the generator), holds the plan of that length:
//
//     #include "plan.h"
//     namespace zdt::gen {
//     ZDT_COMPLEX_PLAN(5, "DirectPrimeDFT (p = 5)", 16, 32, 4) {
//         literal(cosC(1, 5), "0.30901699437494745");   // the block, in order
//         ...
//         setOutputs(directPrime(inputs(), 1, Stage::First));
//     }
//     }
//
// The three numbers are the figures the plan's description states: real
// multiplications by algorithm constants, real additions and subtractions,
// distinct algorithm constants (the scale multiplications not counted).  The
// generator counts the graph the body builds and refuses to emit a kernel
// whose figures differ, whose evaluation differs from a direct transform,
// whose listed literal is more than two units in the last place from the
// exact value of its constant, or which would need a negation.
//
// The body builds the forward plan (root e^(-2 pi i/N)).  The inverse kernel
// of the length is generated from the same graph with the real and imaginary
// parts exchanged on load and store and flags 1 and 2 exchanged.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "blocks.h"
#include "graph.h"

namespace zdt::gen {

struct Figures {
    int multiplications = 0;
    int additions = 0;
    int constants = 0;
};

struct PlanEntry {
    int length = 0;
    std::string description;  // the plan string, for the emitted comment
    Figures figures;          // as the description states them
    std::function<void()> build;
};

// Registers a plan (one per length); returns true so it can initialise a static.
bool registerComplexPlan(const PlanEntry& entry);
const std::vector<PlanEntry>& complexPlans();

// Inside a plan body: the N loaded source samples, and the N outputs.
CVec inputs();
void setOutputs(const CVec& X);
void setOutput(int k, Cplx v);

// Builds and checks a plan without emitting it: the figures counted, and the
// reasons it is refused (empty when it passes).  The generator runs this for
// every plan before it writes any kernel.
struct PlanCheck {
    Figures counted;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};
PlanCheck checkPlan(const PlanEntry& entry);

#define ZDT_PLAN_CAT2(a, b) a##b
#define ZDT_PLAN_CAT(a, b) ZDT_PLAN_CAT2(a, b)
// ZDT_COMPLEX_PLAN(N, "plan string", multiplications, additions, constants) { body }
#define ZDT_COMPLEX_PLAN(N, DESC, MULS, ADDS, CONSTS)                                              \
    static void ZDT_PLAN_CAT(complexPlanBody_, N)();                                               \
    [[maybe_unused]] static const bool ZDT_PLAN_CAT(complexPlanRegistered_, N) =                                    \
        ::zdt::gen::registerComplexPlan({N, DESC, {MULS, ADDS, CONSTS}, &ZDT_PLAN_CAT(complexPlanBody_, N)}); \
    static void ZDT_PLAN_CAT(complexPlanBody_, N)()

}  // namespace zdt::gen
