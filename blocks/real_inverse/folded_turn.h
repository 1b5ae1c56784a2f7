// A complex value turned by e^(+2 pi i m/n) in the form that a following
// real-output 3-point stage with sin(pi/3) folded in needs: the real part,
// its half and sin(pi/3) times the imaginary part (the folded synthesis of
// nine points, the twiddle of index 5 of the odd-frequency transform of 30).
#pragma once

#include <quadmath.h>

#include "blocks.h"
#include "graph.h"

namespace zdt::gen {

// e^(+2 pi i m/n) W: the real part R, R/2 and
// sin(pi/3) times the imaginary part, with the folded constants
// sin(pi/3) cos, sin(pi/3) sin.  m = 0 leaves W unturned.
struct FoldedTurn {
    Real re, half, im3;
};
inline FoldedTurn foldedTurn(Cplx W, long m, long n) {
    const Const h = cosC(1, 3), s3 = sinC(1, 3);
    if (m % n == 0) return {W.re, W.re * h, W.im * s3};
    const Exact th = 2 * acosq(Exact(-1)) * Exact(m) / Exact(n);
    const int cs = cosq(th) < 0 ? -1 : 1, ss = sinq(th) < 0 ? -1 : 1;
    const Const c = cosC(m, n), s = sinC(m, n);
    Real re = scaled(W.re, c, cs) - scaled(W.im, s, ss);
    Real im3 = scaled(W.re, foldedC(s3, s), ss) + scaled(W.im, foldedC(s3, c), cs);
    return {re, re * h, im3};
}

}  // namespace zdt::gen
