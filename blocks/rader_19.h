// The 19-point Rader arrangement (g = 2, M = 18, L = 9) with the root w19^r
// as a parameter: a[m] = y[2^m mod 19]; result l of the second inner
// transform goes to Y[2^-l mod 19] (Y[2^l mod 19] in the conjugated reading).
//   First inner transform (real input), GT 2x9: butterflies on (v[2m], v[2m+9]),
//     then the real-input 9-point transforms with root w9^2 (CT 3x3) of the sums
//     and of the differences; P[2t] = S[t], P[9] = D[0], P[9 - 2t] = conj D[t].
//   Second inner transform (real output, e[l] = E[0] + (-1)^l E[9] +
//     sum_k Re(E[k] w18^-kl)), GT 2x9 with the two-point step first:
//     V[k2] = E[2 k2] +- E[(2 k2 + 9) mod 18] (conjugated above 9), then the
//     real-output 9-point transforms with root w9^-2, CT 3x3 on the spectrum
//     side, the sin(pi/3) of their last 3-point stage folded into the twiddles
//     w9^-2 and w9^-4; output l2 of the sums is e[2 l2], of the differences
//     e[(9 + 2 l2) mod 18].
#pragma once

#include "rader_step.h"
#include "transform.h"

namespace zdt::gen {

CVec eighteenRealForward(const RVec& v);
RVec eighteenRealOutput(const CVec& E, const FoldInfo& folded);
// `opt` may ask for the conjugated reading of the second transform.
CVec raderNineteen(const CVec& z, int r, const RaderOptions& opt = {});
Transform rader19();

}  // namespace zdt::gen
