// The 23-point Rader arrangement (g = 5, M = 22, L = 11) with the root w23^r
// as a parameter.
//   First inner transform (real input), GT 2x11: butterflies on
//     (u[2 m2], u[2 m2 + 11]), then the 11-point DirectPrimeDFT with root
//     w11^2 of both columns (on the butterflies of source samples: the first
//     stage); U[(11 k1 + 2 k2) mod 22] = S_k1[k2] (conjugated above 11).
//   Second inner transform (real output), GT 11x2, the 11-point step first:
//     classes Z0 = (V[0], V[2], ..., V[10]) and Z1 = (V[11], conj V[9], ...,
//     conj V[1]), each through the real-output 11-point RaderStep with root
//     w11^9 = w11^-2 (rader_11.h), then v[2 l2] = W0[l2] + W1[l2],
//     v[2 l2 + 11] = W0[l2] - W1[l2].
// Every sum of more than two terms is associated from the left in its term
// order, from the first term that enters with a plus sign.
#pragma once

#include "rader_step.h"
#include "transform.h"

namespace zdt::gen {

CVec twentyTwoRealForward(const RVec& u);
RVec twentyTwoRealOutput(const CVec& V);
CVec raderTwentyThree(const CVec& z, int r);
Transform rader23();

}  // namespace zdt::gen
