// How blocks compose.
//
// A block of length M with root exponent R maps u[0..M-1] to
//     Y[k] = sum_n u[n] * w_M^(R*n*k),   w_M = e^(-2*pi*i/M),
// R coprime to M and fixed by the plan.  Every block states its arithmetic
// for its own R (the association rules depend on it), and every block knows
// whether its inputs are source samples (a first stage) or computed values,
// since the association of a cosine sum depends on that too.
//
// Blocks compose through `Transform`s: a Transform is any function that maps
// a vector of values, a root exponent and a stage to the transformed vector.
// bf(), dp(), ct(a, b, fa, fb) and gt(n1, n2, f1, f2) make the standard ones,
// so that a plan reads like its plan string:
//     27 = CT 9x3 (9 = CT 3x3):   ct(9, 3, ct(3, 3, dp(), dp()), dp())
// A plan may pass its own lambda wherever a Transform is taken, for an
// arrangement of its own (written with the operators of graph.h).
#pragma once

#include <functional>

#include "graph.h"

namespace zdt::gen {

// Inputs of a block: source samples (first stage) or computed values.
enum class Stage { First, Later };

using Transform = std::function<CVec(const CVec& u, int R, Stage stage)>;

}  // namespace zdt::gen
