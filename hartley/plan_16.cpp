// Hartley length 16: real radix-2 decimation in frequency, then the combine.
#include "hartley.h"

namespace zdt::gen {

// Splits the outputs by parity: the sums a[n] feed the even bins, the differences d[n] the odd
// ones. Only X[0] to X[8] are formed, because real input makes X[16 - k] the conjugate of X[k].
// hartleyCombine then turns this half spectrum into the Hartley values.
ZDT_PLAN(Hartley, 16, "real radix-2 decimation in frequency, then HartleyCombine", 12, 72, 3) {
    Const r2 = sqrtHalf(), c = cosC(1, 16), s = sinC(1, 16);
    literal(r2, "0.7071067811865476");
    literal(c, "0.9238795325112867");
    literal(s, "0.3826834323650898");
    RVec x = hartleyInputs();
    RVec a(8), d(8);
    for (int n = 0; n < 8; ++n) {
        a[n] = x[n] + x[n + 8];
        d[n] = x[n] - x[n + 8];
    }
    CVec X(9);
    // Even outputs.
    RVec b(4), cc(4);
    for (int n = 0; n < 4; ++n) {
        b[n] = a[n] + a[n + 4];
        cc[n] = a[n] - a[n + 4];
    }
    Real b02 = b[0] + b[2], b13 = b[1] + b[3];
    X[0] = realC(b02 + b13);
    X[8] = realC(b02 - b13);
    X[4] = {b[0] - b[2], -(b[1] - b[3])};
    Real p1 = cc[1] * r2, p3 = cc[3] * r2;
    Real pm = p1 - p3, pp = p1 + p3;
    X[2] = {cc[0] + pm, -(cc[2] + pp)};
    X[6] = {cc[0] - pm, -(pp - cc[2])};
    // Odd outputs: R_c = (d[c] - i d[c+4]) w16^c.
    Cplx R0{d[0], -d[4]};
    Cplx R1{d[1] * c - d[5] * s, -(d[1] * s + d[5] * c)};
    Cplx R2{(d[2] - d[6]) * r2, -((d[2] + d[6]) * r2)};
    // w16^3 is s - i c, so the two constants swap places relative to R1.
    Cplx R3{d[3] * s - d[7] * c, -(d[3] * c + d[7] * s)};
    Cplx S02 = R0 + R2, D02 = R0 - R2, S13 = R1 + R3, D13 = R1 - R3;
    X[1] = S02 + S13;
    X[5] = D02 + mulMinusI(D13);
    // S02 - S13 is bin 9 and D02 + i D13 is bin 13. Both lie above 8, so their conjugates are
    // stored as X[7] and X[3].
    X[3] = conj(D02) + mulMinusI(conj(D13));
    X[7] = conj(S02) - conj(S13);
    setHartleyOutputs(hartleyCombine(X, 16));
}

}  // namespace zdt::gen
