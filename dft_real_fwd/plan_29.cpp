// Length 29: the real forward RaderStep, p = 29, g = 2, r = 1 (M = 28, L = 14).
//   a[m] = x[2^m mod 29].  First transform GT 7 x 4 (7-point stage first): the
//   rows a[(4 n1 + 7 c) mod 28] through the real 7-point DirectPrimeDFT with root
//   w7^4, then 4-point transforms with root +i (column 0 real, 1..3 complex).
//   Products: E0 = x0 - A0/28, E14 = (sqrt29/28) A14, P[k] = 2 A[k] B[k].
//   Even part: the real inverse of length 14, GT 2 x 7, 2-point stage first:
//   E0 +- E14, E4 +- conj E10, E8 +- conj E6, E12 +- conj E2, then the
//   real-output 7-point transform with root e^(2 pi i 2/7) of the sums (y_E[2q])
//   and of the differences (y_E[7 + 2q]).
//   Odd part, twiddled (L/2 = 7): s_j, d_j = F[2j+1] +- conj F[13-2j], j = 0..2;
//   the even outputs the real-output 7-point transform of (Re F7, conj s2,
//   conj s1, conj s0), with alternating signs; the differences turned by
//   e^(-i pi (2j+1)/14), then the same transform of (Im F7, conj d''2, conj d''1,
//   conj d''0) gives the odd outputs.
//   Output l is X[15^l mod 29].
#include "b_helpers.h"

namespace zdt::gen {

namespace {

using b::RaderB;

RaderB rader29() {
    RaderB plan;
    plan.first = [](const RVec& a) {
        using namespace b;
        return rGt(7, 4, rDp(), r4(), c4())(a, 1);
    };
    plan.even = [](const CVec& E) {
        using namespace b;
        RVec y(14);
        for (int l1 = 0; l1 < 2; ++l1) {
            Real u0 = l1 ? E[0].re - E[14].re : E[0].re + E[14].re;
            Cplx u1 = l1 ? E[4] - conj(E[10]) : E[4] + conj(E[10]);
            Cplx u2 = l1 ? E[8] - conj(E[6]) : E[8] + conj(E[6]);
            Cplx u3 = l1 ? E[12] - conj(E[2]) : E[12] + conj(E[2]);
            RVec z = realOutputPrime(u0, {Cplx{}, u1, u2, u3}, 7, 2);
            for (int q = 0; q < 7; ++q) y[(7 * l1 + 2 * q) % 14] = z[q];
        }
        return y;
    };
    plan.odd = [](const CVec& F) {
        using namespace b;
        Cplx s[3], d[3];
        for (int j = 0; j < 3; ++j) {
            s[j] = F[2 * j + 1] + conj(F[13 - 2 * j]);
            d[j] = F[2 * j + 1] - conj(F[13 - 2 * j]);
        }
        RVec y(14);
        RVec ze = realOutputPrime(F[7].re, {Cplx{}, conj(s[2]), conj(s[1]), conj(s[0])}, 7, 1);
        for (int l = 0; l < 7; ++l) y[2 * l] = l % 2 ? -ze[l] : ze[l];
        Cplx dt[3];
        for (int j = 0; j < 3; ++j) dt[j] = twiddle(d[j], 2 * j + 1, 28);
        RVec zo = realOutputPrime(F[7].im, {Cplx{}, conj(dt[2]), conj(dt[1]), conj(dt[0])}, 7, 1);
        for (int l = 0; l < 6; ++l) y[2 * l + 1] = (l + 1) % 2 ? -zo[l + 1] : zo[l + 1];
        y[13] = -zo[0];
        return y;
    };
    return plan;
}

}  // namespace

ZDT_REAL_FWD_PLAN(29, "RaderStep (p = 29, g = 2), first transform GT 7x4, even part GT 2x7, odd part twiddled", 210, 306, 34) {
    using namespace b;
    list7();
    listRader(29, 1, "0.03571428571428571", "0.192327314540518", {});
    negatedAtStore({});
    setHalfSpectrum(realRader(realInputs(), 1, rader29()));
}

}  // namespace zdt::gen
