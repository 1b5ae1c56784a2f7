// The real inverse of length 27 (CooleyTukeyStep 9x3) with root power r = 1
// or 2: y[n] = h(0) + sum_k Re(h(k) e^(+2 pi i r k n/27)) from a doubled half
// spectrum h(0..26) (h(0) real, h(27 - k) = conj h(k)).
//  - Class 0 (positions 0, 3, .., 24): the folded nine-point step with root
//    power r; its value at position 9 enters as P = Re h(9) and Q, the imaginary
//    part already multiplied by sin(pi/3) (a folded read of the layout).
//  - Class 1 (positions 1, 4, .., 25): the complex inverse 9-point transform
//    CT 3x3 with root e^(+2 pi i r/9); class 2 is its conjugate mirror.
//  - Twiddles e^(+2 pi i r n/27) of class 1 in the form that feeds a real
//    3-point step: V = Re of the product with the plain constants, W = sin(pi/3)
//    Im of it with the folded ones; then y[n] = A[n] + V and the pair
//    t -+ W, t = A[n] - V/2, at n + 9 and n + 18 (root power 1), or t +- W (2).
#pragma once

#include "blocks.h"
#include "folded_nine_point.h"
#include "real_inverse_factors.h"

namespace zdt::gen {

inline RVec realInv27(int r, const std::function<Cplx(int)>& h, Real P9, Real Q9) {
    const int sigma = r == 1 ? 1 : -1;
    RVec A = foldedNine(r, h(0).re, h(3), h(6), h(12), P9, Q9);
    CVec u(9);
    for (int j = 0; j < 9; ++j) u[j] = h(1 + 3 * j);
    Transform f3 = [sigma](const CVec& t, int, Stage) { return complexInv3(sigma, t[0], t[1], t[2]); };
    CVec B = cooleyTukey(u, 3, 3, 9 - r, Stage::Later, f3, f3);
    RVec y(27);
    for (int n = 0; n < 9; ++n) {
        const auto z = foldedTurnThreePoint(A[n], B[n], r * n, 27, sigma);  // theta = 2 pi r n / 27
        for (int j = 0; j < 3; ++j) y[n + 9 * j] = z[j];
    }
    return y;
}

}  // namespace zdt::gen
