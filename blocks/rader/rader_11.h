// The 11-point Rader arrangement (g = 2, M = 10, L = 5) with the root w11^r
// as a parameter, and its inner transforms of length 10.
//
// First inner transform, GoodThomasStep 5x2 in real-input form: the 5-point
// rows (u0, u2, u4, u6, u8) and (u5, u7, u9, u1, u3) through the DirectPrimeDFT
// with root w5^2 (of the stage of the step: on source samples a cosine sum
// with a positive first coefficient takes its index-0 value last), then
// U[0], U[5] = T0[0] +- T1[0], U[2], conj U[3] = T0[1] +- T1[1],
// U[4], conj U[1] = T0[2] +- T1[2].
// Second inner transform, its transpose GoodThomasStep 2x5 in real-output
// form: the two-point step first (V[0] +- V[5], V[2] +- conj V[3],
// V[4] +- conj V[1]), then the real-output 5-point blocks with root w5^-2;
// result l2 of row l1 is v[(5 l1 + 2 l2) mod 10].
#pragma once

#include "association.h"
#include "rader_step.h"
#include "transform.h"

namespace zdt::gen {

// The half spectrum U[0..5] of 10 reals.
CVec tenRealForward(const RVec& u, Stage stage);
// The 10 reals from V[0], V[5] and the doubled parts of V[1..4]; `assoc`
// associates the sums of the 5-point blocks.
RVec tenRealOutput(const CVec& V, Assoc assoc);

// The complex 11-point RaderStep with root w11^r over these inner transforms
// (the second one with every sum as written); `stage` is that of the step.
CVec raderEleven(const CVec& z, int r, Stage stage);
Transform rader11();

// The real-output 11-point RaderStep with root w11^r on a half spectrum: from
// Z[0] (real) and the doubled parts of Z[1..5], the reals
// W[n] = Z[0] + sum_j (2Re Z[j] cos(2 pi r j n/11) - 2Im Z[j] sin(2 pi r j n/11)).
//   a'[m] = Z[2^m mod 11], m = 0..4 (Z[1], Z[2], Z[4], conj Z[3], Z[5]),
//   u' and v' their doubled parts;
//   A'[0], A'[2], A'[4]: the real-input 5-point transform of u' (root w5);
//   A'[k] = i V'[k] for k = 1, 3, 5, with f_j = v'[j] - v'[5-j],
//     h_j = v'[j] + v'[5-j]: Re V'[k] = (v'0 + cos(pi k/5) f1) + cos(2pi k/5) f2,
//     Im V'[k] = -(sin(pi k/5) h1 + sin(2pi k/5) h2), V'[5] = (v'0 - f1) + f2;
//   W[0] = A'[0] + Z[0]; K[0] = Z[0] - A'[0]/10; the doubled products
//     2 A'[k] B'[k], k = 1..4; K[5] = (sqrt11/10) V'[5] with the sign of B'[5];
//   the real-output transform of length 10 of K, every sum from its first
//     positive term; result l' is W[2^-l' mod 11].
RVec elevenRealOutput(Real z0, const CVec& Z, int r);

}  // namespace zdt::gen
