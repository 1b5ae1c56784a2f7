// Length 11: RaderStep (p = 11, g = 2, r = 1), cyclic convolution of length 10.
//   a[m] = x[2^m mod 11] = x[1, 2, 4, 8, 5, 10, 9, 7, 3, 6]; result l goes to X[2^-l mod 11].
//   First inner transform (real and imaginary parts of a alike): GoodThomasStep 5x2 in
//   real-input form, the 5-point rows with root w5^2 on (u0, u2, u4, u6, u8) and
//   (u5, u7, u9, u1, u3), then the two-point combination across the rows.
//   Second inner transform: its transpose, GoodThomasStep 2x5 from the spectrum side,
//   the two-point step first, then the real-output 5-point transforms with root w5^-2.
//   Products: 1/10 at k = 0, the doubled spectrum parts at k = 1..4, sqrt(11)/10 at k = 5.
#include "plan.h"

namespace zdt::gen {

ZDT_COMPLEX_PLAN(11, "Rader(11), inner DFT 10 = GT 5x2 (5-point rows, root w5^2), second transform its transpose GT 2x5",
                 100, 156, 14) {
    constexpr int p = 11;
    // The constant block, in order.
    const Const c1 = cosC(1, 10), c2 = cosC(1, 5);  // cos(pi/5), cos(2pi/5)
    const Const s1 = sinC(1, 10), s2 = sinC(1, 5);  // sin(pi/5), sin(2pi/5)
    literal(c1, "0.80901699437494745");
    literal(c2, "0.30901699437494745");
    literal(s1, "0.58778525229247314");
    literal(s2, "0.95105651629515353");
    literal(raderInvM(p), "0.10000000000000001");
    literal(raderRe2(p, 1, 1), "0.19106037559687397");
    literal(raderIm2(p, 1, 1), "0.63521329715047803");
    literal(raderIm2(p, 1, 2), "0.40253931255148939");
    literal(raderRe2(p, 1, 2), "0.52722111286496698");
    literal(raderRe2(p, 1, 3), "0.50825560494310029");
    literal(raderIm2(p, 1, 3), "0.42623495873042039");
    literal(raderIm2(p, 1, 4), "0.51824430070857552");
    literal(raderRe2(p, 1, 4), "0.4140324199662142");
    literal(raderSqrtP(p), "0.33166247903554003");

    // One 5-point row with root w5^2 (source samples: the cosine sums with a positive
    // first coefficient take t0 last).
    struct Row {
        Real t0;
        Cplx t1, t2;
    };
    auto row = [&](Real t0, Real t1, Real t2, Real t3, Real t4) {
        Real a1 = t1 + t4, a2 = t2 + t3, e1 = t1 - t4, e2 = t2 - t3;
        Row r;
        r.t0 = (a1 + a2) + t0;
        r.t1 = {(t0 - a1 * c1) + a2 * c2, e2 * s2 - e1 * s1};
        r.t2 = {(a1 * c2 - a2 * c1) + t0, e1 * s2 + e2 * s1};
        return r;
    };
    RealForward first = [&](const RVec& u) {
        Row a = row(u[0], u[2], u[4], u[6], u[8]);
        Row b = row(u[5], u[7], u[9], u[1], u[3]);
        CVec U(6);
        U[0] = realC(a.t0 + b.t0);
        U[5] = realC(a.t0 - b.t0);
        U[2] = a.t1 + b.t1;
        U[3] = conj(a.t1 - b.t1);
        U[4] = a.t2 + b.t2;
        U[1] = conj(a.t2 - b.t2);
        return U;
    };

    // The transpose: two-point step on the half spectrum, then for each of the two
    // columns the real-output 5-point transform with root w5^-2 (computed values: the
    // cosine sums start with z); result l2 of column l1 is v[(5*l1 + 2*l2) mod 10].
    RealOutputInverse second = [&](const CVec& V, const FoldInfo&) {
        RVec v(10);
        for (int l1 = 0; l1 < 2; ++l1) {
            const bool plus = l1 == 0;
            Real z = plus ? V[0].re + V[5].re : V[0].re - V[5].re;
            Cplx z1 = plus ? V[2] + conj(V[3]) : V[2] - conj(V[3]);
            Cplx z2 = plus ? V[4] + conj(V[1]) : V[4] - conj(V[1]);
            Real y0 = (z + z1.re) + z2.re;
            Real C1 = (z - z1.re * c1) + z2.re * c2, S1 = z1.im * s1 - z2.im * s2;
            Real C2 = (z + z1.re * c2) - z2.re * c1, S2 = -(z1.im * s2 + z2.im * s1);
            const Real y[5] = {y0, C1 - S1, C2 - S2, C2 + S2, C1 + S1};
            for (int l2 = 0; l2 < 5; ++l2) v[(5 * l1 + 2 * l2) % 10] = y[l2];
        }
        return v;
    };

    setOutputs(raderStep(inputs(), 1, first, second));
}

}  // namespace zdt::gen
