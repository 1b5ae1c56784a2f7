// The 7-point forms: the forward 7-point transform with its sums associated
// as listed (three forms), and the 7-point sums with an explicit order of
// their terms.
#pragma once

#include <array>

#include "graph.h"

namespace zdt::gen {

// The forward 7-point transform (root w7) with every sum associated as
// listed, whatever sign its operands are held with:
//   pair sums a_j = z_j + z_(7-j), differences d_j = z_j - z_(7-j), j = 1, 2, 3;
//   Z[k] = t_k - i u_k, Z[7 - k] = t_k + i u_k.
// `SevenForm::First` is the arrangement of the length-7 kernel on source samples:
//   Z0 = ((a1 + a2) + a3) + z0, t1 = ((c1 a1 - c2 a2) - c3 a3) + z0;
// `Later` starts both from z0: Z0 = ((z0 + a1) + a2) + a3,
//   t1 = ((z0 + c1 a1) - c2 a2) - c3 a3;
// in both t2 = ((z0 - c2 a1) - c3 a2) + c1 a3, t3 = ((z0 - c3 a1) + c1 a2) - c2 a3,
//   u1 = (s1 d1 + s2 d2) + s3 d3, u2 = (s2 d1 - s3 d2) - s1 d3,
//   Im u3 = (s3 d1 - s1 d2) + s2 d3, Re u3 = (s3 d1 + s2 d3) - s1 d2;
// `LaterRegrouped` is `Later` with Re u1 = (s1 d1 + s3 d3) + s2 d2 and
//   Re u3 = (s3 d1 - s1 d2) + s2 d3.
enum class SevenForm { First, Later, LaterRegrouped };

CVec sevenPoint(const CVec& z, SevenForm form);

// ---------------------------------------------------------------------------
// 7-point sums with an explicit order of their terms.  The term of pair j
// (j = 1, 2, 3) has the coefficient cos(2 pi e_j/7) or sin(2 pi e_j/7) (the
// stored magnitude, the sign carried); in output k of a 7-point block with
// root w7^r, e_j = r j k mod 7.  `ord` lists the pairs in the order in which
// they are accumulated, strictly from the left.
using Ord3 = std::array<int, 3>;
constexpr Ord3 k123{1, 2, 3};

// cos(2 pi e/7) v and sin(2 pi e/7) v.
Real cosTerm7(Real v, long e);
Real sinTerm7(Real v, long e);
// ((x0 + c(e_a) t_a) + c(e_b) t_b) + c(e_c) t_c (x0 may be zero: then the
// sum starts with t_a), with the exponent e[j] of each pair j.
Real cosSum7(Real x0, const Real t[4], const long e[4], Ord3 ord);
// (s(e_a) t_a + s(e_b) t_b) + s(e_c) t_c.
Real sinSum7(const Real t[4], const long e[4], Ord3 ord);
// The same in output k of a block with root w7^r.
Real cosSum7(Real x0, const Real t[4], int r, int k, Ord3 ord = k123);
Real sinSum7(const Real t[4], int r, int k, Ord3 ord = k123);
// ((x0 + t_a) + t_b) + t_c, the zero-index sum.
Real zeroSum7(Real x0, const Real t[4], Ord3 ord = k123);

}  // namespace zdt::gen
