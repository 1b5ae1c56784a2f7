/*
 * Supplies the two length-36 inner transforms of the 37-point Rader step, both built from 4-point
 * and 9-point stages. The forward one turns 36 reals into bins 0 to 18, and the output one turns
 * such a half spectrum back into 36 reals. Both rely on conjugate symmetry, so k2 stops at 4.
 */
#include "rader_37.h"

#include "blocks.h"
#include "nine_point.h"

namespace zdt::gen {

namespace {

CVec thirtySevenFirst(const RVec& v) {
    NineOut U[4];
    for (int m1 = 0; m1 < 4; ++m1) {
        RVec u(9);
        for (int m2 = 0; m2 < 9; ++m2) u[m2] = v[(9 * m1 + 4 * m2) % 36];
        U[m1] = nineForwardReal(u, 4);
    }
    CVec P(19);
    auto put = [&](int k, Cplx w) {
        if (k <= 18)
            P[k] = w;
        else
            P[36 - k] = conj(w);
    };
    // Each of the 19 bins is written once. For k2 = 1 the targets 4, 22, 13, 31 fold to 4, 14, 13,
    // 5; for k2 = 0 the target 27 would fold onto bin 9, hence the skip.
    for (int k2 = 0; k2 <= 4; ++k2) {
        Cplx c[4];
        for (int m1 = 0; m1 < 4; ++m1) c[m1] = U[m1].at(k2);
        Cplx a = c[0] + c[2], b = c[0] - c[2], s = c[1] + c[3], d = c[1] - c[3];
        put((4 * k2) % 36, a + s);
        put((18 + 4 * k2) % 36, a - s);
        put((9 + 4 * k2) % 36, b + mulMinusI(d));  // (c0 - c2) - i (c1 - c3)
        if (k2 > 0) put((27 + 4 * k2) % 36, b + mulPlusI(d));
    }
    return P;
}

RVec thirtySevenSecond(const CVec& E, const FoldInfo&) {
    auto at = [&](int k) { return k <= 18 ? E[k] : conj(E[36 - k]); };
    Real V0[4];
    CVec V[4];
    for (int l1 = 0; l1 < 4; ++l1) V[l1].assign(5, Cplx{});
    {
        // Index 27 is the conjugate of index 9, so the k2 = 0 outputs are real and need only
        // E[9]'s doubled parts.
        Real s = E[0].re + E[18].re, d = E[0].re - E[18].re;
        V0[0] = s + E[9].re;
        V0[2] = s - E[9].re;
        V0[1] = d - E[9].im;
        V0[3] = d + E[9].im;
    }
    for (int k2 = 1; k2 <= 4; ++k2) {
        Cplx c[4];
        for (int k1 = 0; k1 < 4; ++k1) c[k1] = at((9 * k1 + 4 * k2) % 36);
        Cplx a = c[0] + c[2], b = c[0] - c[2], s = c[1] + c[3], d = c[1] - c[3];
        V[0][k2] = a + s;
        V[2][k2] = a - s;
        V[1][k2] = b + mulPlusI(d);   // (c0 - c2) + i (c1 - c3)
        V[3][k2] = b + mulMinusI(d);  // (c0 - c2) - i (c1 - c3)
    }
    RVec e(36);
    for (int l1 = 0; l1 < 4; ++l1) {
        RVec y = nineRealOutput(V0[l1], V[l1], -4);
        for (int l2 = 0; l2 < 9; ++l2) e[(9 * l1 + 4 * l2) % 36] = y[l2];
    }
    return e;
}

}  // namespace

CVec raderThirtySeven(const CVec& z, int r) {
    return raderStep(z, r, thirtySevenFirst, thirtySevenSecond);
}

}  // namespace zdt::gen
