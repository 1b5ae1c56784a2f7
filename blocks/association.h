// How a sum of more than two terms is associated, where a block lets the plan
// choose (the rules themselves are those of sumInOrder and
// sumFromFirstPositive in graph.h).
#pragma once

#include "graph.h"

namespace zdt::gen {

enum class Assoc {
    AsWritten,          // strictly from the left, in the listed order
    FromFirstPositive,  // from the first term that enters with a plus sign
};

inline Real sumOf(const RVec& terms, Assoc assoc) {
    return assoc == Assoc::AsWritten ? sumInOrder(terms) : sumFromFirstPositive(terms);
}

}  // namespace zdt::gen
