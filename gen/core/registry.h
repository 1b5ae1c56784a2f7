// The one registry of kernel plans, and the macro a plan file registers with.
//
//     ZDT_PLAN(Complex, 5, "DirectPrimeDFT (p = 5)", 16, 32, 4) { body }
//     ZDT_PLAN(RealInv, 5, "DirectPrimeDFT (p = 5)", 8, 12, 4, 4) { body }
//
// The family (Complex, RealFwd, RealInv, Hartley), the length, the plan
// string (copied into the emitted comment) and the figures the plan states:
// multiplications by algorithm constants, additions and subtractions,
// distinct algorithm constants, and for the real inverse family the number
// of doublings.  The body builds the plan's graph with the operators of
// graph.h and the plan API of its family (plan.h, real_fwd.h, real_inv.h,
// hartley.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zdt::gen {

enum class PlanFamily { Complex, RealFwd, RealInv, Hartley };

struct Figures {
    int multiplications = 0;
    int additions = 0;
    int constants = 0;
    int doublings = 0;  // the real inverse family only
};

struct PlanEntry {
    PlanFamily family = PlanFamily::Complex;
    int length = 0;
    std::string description;  // the plan string, for the emitted comment
    Figures figures;          // as the plan states them
    std::function<void()> build;
};

// Registers a plan (one per family and length); returns true so that it can
// initialise a static.  Duplicates and lengths outside 2..64 are recorded
// and make the generator fail.
bool registerPlan(const PlanEntry& entry);
std::vector<const PlanEntry*> plansOf(PlanFamily family);
const PlanEntry* findPlan(PlanFamily family, int length);
const std::vector<std::string>& registryErrors();

// Builds and checks a plan without emitting it: the figures counted and the
// reasons it is refused (empty when it passes).
struct PlanCheck {
    Figures counted;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};
PlanCheck checkPlan(const PlanEntry& entry);

#define ZDT_PLAN_CAT2(a, b) a##b
#define ZDT_PLAN_CAT(a, b) ZDT_PLAN_CAT2(a, b)
// ZDT_PLAN(Family, N, "plan string", multiplications, additions, constants[, doublings]) { body }
#define ZDT_PLAN(FAMILY, N, DESC, ...)                                                                \
    static void ZDT_PLAN_CAT(FAMILY##PlanBody_, N)();                                                 \
    [[maybe_unused]] static const bool ZDT_PLAN_CAT(FAMILY##PlanRegistered_, N) =                     \
        ::zdt::gen::registerPlan(                                                                     \
            {::zdt::gen::PlanFamily::FAMILY, N, DESC, {__VA_ARGS__}, &ZDT_PLAN_CAT(FAMILY##PlanBody_, N)}); \
    static void ZDT_PLAN_CAT(FAMILY##PlanBody_, N)()

}  // namespace zdt::gen
