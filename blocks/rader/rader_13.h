// The 13-point Rader arrangements (g = 2, M = 12, L = 6) with the root w13^r
// as a parameter, and their inner transforms of length 12.
//
// The complex step: first inner transform GT 4x3 in real-input form, the
// 4-point rows (CT 2x2, root w4^3 = +i) of (u0, u3, u6, u9), (u4, u7, u10, u1),
// (u8, u11, u2, u5), then the 3-point transforms (root w3) of the columns
// k1 = 0, 1, 2: U[0], U[4] | U[3], conj U[5], conj U[1] | U[6], U[2].
// Products with sin(pi/3) folded into the imaginary parts at k = 2 and 4.
// Second inner transform its transpose GT 3x4 from the spectrum side: the
// 3-point transforms (root w3^-1) of the classes (V[0], V[4], conj V[4]),
// (V[3], conj V[5], conj V[1]), (V[6], conj V[2], V[2]) first, then the
// real-output 4-point transforms (root -i).
//
// The real-input and real-output 13-point steps compute only the half that a
// real sequence needs, each with a 12-point arrangement of its own (below).
#pragma once

#include "rader_step.h"
#include "transform.h"

namespace zdt::gen {

// The half spectrum D[0..6] of 12 reals, GT 4x3 (4-point rows first).
CVec twelveRealForward(const RVec& u);
// The 12 reals from V[0], V[6] and the doubled V[1..5], GT 3x4, with the
// imaginary parts of V[2] and V[4] arriving multiplied by sin(pi/3).
RVec twelveRealOutputFolded(const CVec& V, const FoldInfo& folded);
// The half spectrum D[0..6] of 12 reals, GT 3x4 with the 3-point transforms
// first (root w3) of (b0, b4, b8), (b3, b7, b11), (b6, b10, b2), (b9, b1, b5),
// then the 4-point transforms (root w4^-1) of their outputs 0 (D0, D3, D6)
// and 1 (D4, conj D5, conj D2, D1).
CVec twelveRealForwardThreeFirst(const RVec& b);

// The complex 13-point RaderStep with root w13^r (folded at k = 2 and 4).
CVec raderThirteen(const CVec& z, int r);
Transform rader13();

// The real-input 13-point RaderStep with root w13^r: U[j] = sum_n u[n]
// w13^(r n j), j = 0..6.  b[i] = u[2^i mod 13]; D = the 12-point transform
// with the 3-point transforms first; U[0] = u0 + D[0], e0 = u0 - D[0]/12,
// e6 = B[6] D[6], G_k = 2 B[k] D[k]; the even frequencies through the real
// inverse of length 6 (butterflies first, then real-output 3-point rows), the
// odd ones (-i G_k) through the odd-frequency inverse of length 6 with the
// folded 3/4 and sqrt3/4; U[7^l mod 13] = z_e[l] + i z_o[l] (conjugated above 6).
CVec thirteenRealInput(const RVec& u, int r);
// The real-output 13-point RaderStep with root w13^r: from q0 and the doubled
// qh[1..6] of a conjugate-symmetric sequence, W[l] = sum_j q[j] w13^(r j l),
// l = 0..12: the real-input transform of length 6 (GT 3x2, 3-point first) and
// the odd-frequency transform of length 6 of the reordered doubled values,
// products with the imaginary parts at k = 2 and 4 folded, then the 12-point
// real output GT 3x4.
RVec thirteenRealOutput(Real q0, const CVec& qh, int r);

}  // namespace zdt::gen
