/*
 * Keeps the registered plans and the refusal messages in two function-local lists, created on
 * first use, so a static in another file can register whatever the initialisation order. The first
 * plan of a family and length stays; a refused one leaves only its message.
 */
#include "registry.h"

namespace zdt::gen {

namespace {
std::vector<PlanEntry>& plans() {
    static std::vector<PlanEntry> all;
    return all;
}
std::vector<std::string>& errors() {
    static std::vector<std::string> all;
    return all;
}
}  // namespace

bool registerPlan(const PlanEntry& entry) {
    const std::string what = "plan of length " + std::to_string(entry.length);
    if (entry.length < 2 || entry.length > 64)
        errors().push_back(what + " outside 2..64");
    else if (findPlan(entry.family, entry.length))
        errors().push_back("two plans of one family of length " + std::to_string(entry.length));
    else
        plans().push_back(entry);
    return true;
}

// The pointers lead into the vector, so a later registration may invalidate them.
std::vector<const PlanEntry*> plansOf(PlanFamily family) {
    std::vector<const PlanEntry*> out;
    for (const auto& p : plans())
        if (p.family == family) out.push_back(&p);
    return out;
}

const PlanEntry* findPlan(PlanFamily family, int length) {
    for (const auto& p : plans())
        if (p.family == family && p.length == length) return &p;
    return nullptr;
}

const std::vector<std::string>& registryErrors() { return errors(); }

}  // namespace zdt::gen
