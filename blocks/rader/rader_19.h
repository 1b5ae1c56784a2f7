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

// The constants of the 9-point steps of the inner transforms, as the complex
// plans list them before the spectrum: 1/2, sin(pi/3), cos and sin of 4 pi/9,
// sin and |cos| of 8 pi/9 (cos 4 pi/9 with the single-precision kernel's copy).
inline void listRader19NinePoint() {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
    literal(cosC(2, 9), "0.17364817766693036", "0.17364817766693033");
    literal(sinC(2, 9), "0.984807753012208");
    literal(sinC(4, 9), "0.3420201433256687");
    literal(cosC(4, 9), "0.9396926207859084");
}
// The twiddles w9^-2 and w9^-4 of the second transform with sin(pi/3) folded
// in, listed after the spectrum: (sqrt(3)/2) cos and sin of 4 pi/9, then
// (sqrt(3)/2) sin and |cos| of 8 pi/9.
inline void listRader19FoldedTwiddles() {
    const Const s3 = sinC(1, 3);
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353", "0.15038373318043527");
    literal(foldedC(s3, sinC(2, 9)), "0.8528685319524432");
    literal(foldedC(s3, sinC(4, 9)), "0.2961981327260238");
    literal(foldedC(s3, cosC(4, 9)), "0.8137976813493737");
}

CVec eighteenRealForward(const RVec& v);
RVec eighteenRealOutput(const CVec& E, const FoldInfo& folded);
// `opt` may ask for the conjugated reading of the second transform.
CVec raderNineteen(const CVec& z, int r, const RaderOptions& opt = {});
Transform rader19();

}  // namespace zdt::gen
