/*
 * Splits the length-18 inner transforms of the 19-point step into two 9-point transforms, one for
 * even and one for odd frequencies, and leaves reordering and products to raderStep.
 */
#include "rader_19.h"

#include "nine_point.h"

namespace zdt::gen {

CVec eighteenRealForward(const RVec& v) {
    RVec al(9), be(9);
    for (int m = 0; m < 9; ++m) {
        al[m] = v[2 * m] + v[(2 * m + 9) % 18];
        be[m] = v[2 * m] - v[(2 * m + 9) % 18];
    }
    NineOut S = nineForwardReal(al, 2), D = nineForwardReal(be, 2);
    CVec P(10);
    for (int t = 0; t <= 4; ++t) P[2 * t] = S.at(t);
    P[9] = D.u0;
    // Output t of the difference row is the odd frequency 2t + 9, which lies above 9 and is stored
    // as its conjugate mirror: t = 1 gives 11, kept at P[7].
    for (int t = 1; t <= 4; ++t) P[9 - 2 * t] = conj(D.at(t));
    return P;
}

// The FoldInfo is ignored, so the products must arrive unfolded.
RVec eighteenRealOutput(const CVec& E, const FoldInfo&) {
    RVec e(18);
    for (int l1 = 0; l1 < 2; ++l1) {
        const bool plus = l1 == 0;
        Real V0 = plus ? E[0].re + E[9].re : E[0].re - E[9].re;
        CVec V(5);
        for (int k2 = 1; k2 <= 4; ++k2) {
            Cplx other = conj(E[9 - 2 * k2]);  // index 2 k2 + 9 > 9
            V[k2] = plus ? E[2 * k2] + other : E[2 * k2] - other;
        }
        RVec y = nineRealOutput(V0, V, -2);
        for (int l2 = 0; l2 < 9; ++l2) e[(9 * l1 + 2 * l2) % 18] = y[l2];
    }
    return e;
}

CVec raderNineteen(const CVec& z, int r, const RaderOptions& opt) {
    return raderStep(z, r, eighteenRealForward, eighteenRealOutput, opt);
}

Transform rader19() {
    return [](const CVec& z, int r, Stage) { return raderNineteen(z, r); };
}

}  // namespace zdt::gen
