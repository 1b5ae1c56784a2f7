// The analysis of a built plan, the same for every family: live nodes, the
// figures, the constant block and the literal check, the evaluation against
// the family's reference transform, and the orientation of every difference
// (the sign each value is held with).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "family.h"
#include "graph.h"
#include "registry.h"

namespace zdt::gen {

struct Analysed {
    Graph graph;
    std::vector<OutputPart> parts;    // stored values in store order
    std::vector<bool> live;           // node reachable from an output
    std::vector<int> blockOrder;      // constant ids in the order of the block
    std::vector<int> blockIndex;      // constant id -> index in the block (-1 unused)
    std::vector<double> stored64, stored32;
    std::vector<int> heldSign;        // per node: +1/-1, the sign of the value its variable holds
    std::vector<bool> reversed;       // per difference: emitted as b - a
    std::vector<bool> negatedAtStore; // per output part: held negated, negated after the scale
    Figures counted;
    std::vector<std::string> errors;
    explicit Analysed(int n) : graph(n) {}
    // The emitted form of a live addition or subtraction node: '+' or '-',
    // and its operands in emitted order.
    struct Form {
        char op;
        int first, second;  // node ids; second is the constant id for '*'
    };
    Form formOf(int node) const;
};

// All variants of one plan: the distinct analysed graphs, and which of them
// each variant uses.
struct PlanBuild {
    std::vector<std::unique_ptr<Analysed>> graphs;
    std::vector<int> bodyOf;  // variant -> index into graphs
    std::vector<std::string> errors;
};

void buildPlan(PlanBuild& pb, const FamilyModule& family, const PlanEntry& e);

}  // namespace zdt::gen
