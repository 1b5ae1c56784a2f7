// The 53-point Rader arrangement (g = 2, M = 52, L = 26) with the root w53^r
// as a parameter.  Its inner transforms of length 52 are GT 13x4 with the
// 13-point transforms first, each a RaderStep of its own (rader_13.h):
//   first: u_c[n] = v[(13 c + 4 n) mod 52], c = 0..3, through the real-input
//     13-point step with root w13^4, then for j = 0..6 the 4-point transform
//     with root w4 of U_0[j] .. U_3[j]: V[(13 k1 + 4 j) mod 52] (conjugated
//     above 26);
//   second: from the spectrum side, the classes 4j and 26 + 4j through the
//     real-output 13-point step with root w13^-4, the class 13 + 4j through the
//     complex 13-point step with root w13^-4; then y[4 l2], y[4 l2 + 26] =
//     alpha +- Re W1, y[4 l2 + 13], y[4 l2 + 39] = beta -+ Im W1 with
//     alpha, beta = W0 +- W2 (indices mod 52).
#pragma once

#include "rader_step.h"

namespace zdt::gen {

// 52 reals to the half spectrum V[0..26].
CVec fiftyTwoRealForward(const RVec& v);
// Y[0], the doubled Y[1..25] and Y[26] to 52 reals.
RVec fiftyTwoRealOutput(const CVec& Y);

// The complex 53-point RaderStep with root w53^r.
CVec raderFiftyThree(const CVec& z, int r);

}  // namespace zdt::gen
