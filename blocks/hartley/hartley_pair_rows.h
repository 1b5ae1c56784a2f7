// Hartley transforms of odd prime length that start from the pair form of
// their input: a centre z0 and the pair sums a[j] = z[j] + z[P-j] and pair
// differences b[j] = z[j] - z[P-j], j = 1..(P-1)/2 (index 0 unused).  The rows
// and columns of a Good-Thomas step in Hartley form exist only in that form.
#pragma once

#include "graph.h"

namespace zdt::gen {

// The 7-point Hartley transform y[k] = sum_n z[n] cas(2 pi r n k/7) in
// symmetric form: y[0] = ((z0 + a1) + a2) + a3; the cosine sum of k joins z0
// and the term of j = 1 first, then j = 2, then j = 3, the sine sum alike;
// y[k] = c + d, y[7-k] = c - d.  18 multiplications, 24 additions.
RVec hartley7OfPairs(Real z0, const RVec& a, const RVec& b, int r);

// Where Y[0] of the 5-point transform joins the centre: c0 + (a1 + a2) or
// (a1 + a2) + c0.
enum class CentreInY0 { First, Last };

// The 5-point Hartley transform Y[k] with root w5^r in symmetric form, of a
// column given by its centre c0 and its pair sums and differences (a1, b1),
// (a2, b2).  Y[0] joins the centre as `centre` says; a cosine sum joins the
// centre first when its a1 coefficient is negative, last otherwise:
// (c0 + a1 c1) + a2 c2 or (a1 c1 + a2 c2) + c0; the sine sum is b1 s1 + b2 s2;
// Y[k] = c + d, Y[5-k] = c - d.  8 multiplications, 12 additions.
RVec hartley5OfPairs(Real c0, Real a1, Real b1, Real a2, Real b2, int r, CentreInY0 centre);

// The 5-point step with root w5^r on a pair of partner columns j and P-j
// given by their pair sums P[n1] and differences Q[n1] (n1 = 0..4): the
// pair form of the rows, a[k1] = a_j(k1) and b[k1] = b_j(k1), k1 = 0..4.
// Every cosine sum is (P0 + first term) + second term.  16 multiplications,
// 32 additions.
void hartley5OfColumnPair(const Real* P, const Real* Q, int r, RVec& a, RVec& b);

}  // namespace zdt::gen
