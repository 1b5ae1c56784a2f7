// Length 37: RaderStep, p = 37, g = 2, r = 1 (M = 36, L = 18).
//   a[m] = x[2^m mod 37]; result l of the second inner transform is X[2^-l mod 37].
//   First inner transform (real input), GT 9x4, the 9-point transforms first:
//     for m1 = 0..3 the real-input 9-point transform with root w9^4 (CT 3x3:
//     3-point transforms with root w3 on elements 12 apart, twiddles w9^4 and
//     w9^8, 3-point transforms with root w3) of u[m2] = v[(9 m1 + 4 m2) mod 36];
//     then for k2 = 0..4 the 4-point transform with root w4 (CT 2x2) over m1;
//     W[k1] of k2 is U[(9 k1 + 4 k2) mod 36] (conjugated above 18).
//   Products by the spectrum of 37 (E[18] = (sqrt37/36) P[18], F[18] = (sqrt37/36) Q[18]).
//   Second inner transform (real output, e[l] = E[0] + (-1)^l E[18] +
//     sum_k Re(E[k] w36^-kl)), GT 4x9 with the 4-point transforms first:
//     k2 = 0: (E[0] + E[18]) +- Re E[9], (E[0] - E[18]) -+ Im E[9];
//     k2 = 1..4: the 4-point transform with root w4^-1 = i over k1 of
//     E[(9 k1 + 4 k2) mod 36]; then for l1 = 0..3 the real-output 9-point
//     transform with root w9^-4 (CT 3x3 on the spectrum side, the sin(pi/3) of
//     its last 3-point stage folded into the twiddles w9^-4 and w9^-8); its
//     output l2 is e[(9 l1 + 4 l2) mod 36].
#include "nine_point.h"
#include "plan.h"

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

struct Pair {
    bool imFirst;
    const char *re64, *re32, *im64, *im32;
};

}  // namespace

ZDT_PLAN(Complex, 37, "Rader(37), g = 2; inner DFT 36 = GT 9x4 (9 = CT 3x3, root w9^4) forward, "
                     "GT 4x9 inverse with folded twiddles",
                 444, 864, 46) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);  // 1/2, sin(pi/3)
    const Const c4 = cosC(4, 9), s4 = sinC(4, 9);    // |cos(8pi/9)|, sin(8pi/9)
    const Const c1 = cosC(1, 9), s1 = sinC(1, 9);    // cos(2pi/9), sin(2pi/9)
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    literal(c4, "0.9396926207859084");
    literal(s4, "0.3420201433256687");
    literal(c1, "0.766044443118978", "0.7660444431189781");
    literal(s1, "0.6427876096865394", "0.6427876096865393");
    literal(raderInvM(37), "0.027777777777777776");  // 1/36
    // 2|Re B[k]| and 2|Im B[k]|, k = 1..17, each pair in its block order.
    static const Pair pairs[17] = {
        {true, "0.2901947258762823", nullptr, "0.1731604803001738", nullptr},
        {true, "0.19211188317920547", nullptr, "0.27801178968802176", nullptr},
        {false, "0.3200973041246296", nullptr, "0.10832934393017396", nullptr},
        {true, "0.3103516055691282", nullptr, "0.13371391769319224", nullptr},
        {false, "0.2428863539037016", nullptr, "0.2349547827807796", nullptr},
        {true, "0.07684148255397624", nullptr, "0.3290788923998385", nullptr},
        {false, "0.25364370716273305", nullptr, "0.22329890434335598", nullptr},
        {true, "0.24397448521981976", nullptr, "0.2338246809597342", nullptr},
        {false, "0.21843027770589768", nullptr, "0.2578482977363278", nullptr},
        {true, "0.22496483527968195", nullptr, "0.25216731301218065", nullptr},
        {false, "0.1782451073659696", nullptr, "0.2870996561549517", nullptr},
        {true, "0.12424540759822991", nullptr, "0.31426200781346003", nullptr},
        {false, "0.3301590368394409", nullptr, "0.0720592898761167", nullptr},
        {true, "0.17138312220807392", nullptr, "0.2912479292396942", nullptr},
        {false, "0.15947907926271018", nullptr, "0.29793280138601", nullptr},
        {true, "0.10416787634306993", nullptr, "0.32147563578344845", nullptr},
        {false, "0.33687558817523006", nullptr, "0.02669024083425076", "0.02669024083425077"},
    };
    for (int k = 1; k <= 17; ++k) {
        const Pair& q = pairs[k - 1];
        if (q.imFirst) literal(raderIm2(37, 1, k), q.im64, q.im32);
        literal(raderRe2(37, 1, k), q.re64, q.re32);
        if (!q.imFirst) literal(raderIm2(37, 1, k), q.im64, q.im32);
    }
    literal(raderSqrtP(37), "0.1689656258416172", "0.16896562584161723");  // sqrt(37)/36
    literal(foldedC(s3, s4), "0.2961981327260238");
    literal(foldedC(s3, c4), "0.8137976813493737");
    literal(foldedC(s3, s1), "0.5566703992264194", "0.5566703992264193");
    literal(foldedC(s3, c1), "0.6634139481689384");
    setOutputs(raderStep(inputs(), 1, thirtySevenFirst, thirtySevenSecond));
}

}  // namespace zdt::gen
