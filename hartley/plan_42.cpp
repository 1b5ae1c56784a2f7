// Hartley length 42: Good-Thomas 6x7 in Hartley form, the 6-point step
// itself Good-Thomas 2x3 (the butterflies on the elements 21 apart, then the
// 3-point transforms), on column 0 and on the pair sums and differences of
// the partner columns j and 7 - j; the rows are 7-point Hartley transforms
// with root w7^6 in symmetric form, whose last additions give the outputs.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair_rows.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 42, "HartleyGoodThomasStep 6x7, 6 = GoodThomasStep 2x3, rows by the 7-point Hartley transform with root w7^6",
         136, 306, 8) {
    list3();
    list7();
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    const int N = 42;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    auto P = [&](int n) { return n < N / 2 ? u[n] : u[N - n]; };
    auto Q = [&](int n) { return n < N / 2 ? v[n] : -v[N - n]; };
    // Column 0: the row centres Z[k1].
    RVec Z(6);
    {
        Real e = x[0] + x[21], f = x[0] - x[21];
        Real s = u[7] + u[14], d = u[14] - u[7], qd = v[14] - v[7], qs = v[7] + v[14];
        Z[0] = e + s;
        Real t = e - s * half, r = qd * s3;
        Z[2] = t - r;
        Z[4] = t + r;
        Z[3] = f + d;
        Real t2 = f - d * half, r2 = qs * s3;
        Z[5] = t2 - r2;
        Z[1] = t2 + r2;
    }
    // The 6-point cosine sums c[k1] (k1 = 0..3) and sine sums s[k1] (k1 = 1, 2)
    // of a column's values w[0..5], root w6.
    auto six = [&](const Real* w, Real* c, Real* s) {
        Real sg[3], dl[3];
        for (int i = 0; i < 3; ++i) {
            sg[i] = w[i] + w[i + 3];
            dl[i] = w[i] - w[i + 3];
        }
        Real ss = sg[1] + sg[2], dd = dl[1] - dl[2];
        c[0] = sg[0] + ss;
        c[2] = sg[0] - ss * half;
        s[2] = (sg[1] - sg[2]) * s3;
        c[3] = dl[0] - dd;
        c[1] = dl[0] + dd * half;
        s[1] = (dl[1] + dl[2]) * s3;
    };
    std::vector<RVec> ps(6, RVec(4)), pd(6, RVec(4));
    for (int j = 1; j <= 3; ++j) {
        Real p[6], q[6];
        for (int n1 = 0; n1 < 6; ++n1) {
            p[n1] = P((6 * j + 7 * n1) % N);
            q[n1] = Q((6 * j + 7 * n1) % N);
        }
        Real Pc[4], Ps[3], Qc[4], Qs[3];
        six(p, Pc, Ps);
        six(q, Qc, Qs);
        ps[0][j] = Pc[0];
        pd[0][j] = Qc[0];
        ps[3][j] = Pc[3];
        pd[3][j] = Qc[3];
        for (int k1 = 1; k1 <= 2; ++k1) {
            ps[k1][j] = Pc[k1] + Qs[k1];
            ps[6 - k1][j] = Pc[k1] - Qs[k1];
            pd[k1][j] = Qc[k1] - Ps[k1];
            pd[6 - k1][j] = Qc[k1] + Ps[k1];
        }
    }
    RVec H(N);
    for (int k1 = 0; k1 < 6; ++k1) {
        RVec row = hartley7OfPairs(Z[k1], ps[k1], pd[k1], 6);
        for (int k2 = 0; k2 < 7; ++k2) H[(7 * k1 + 6 * k2) % N] = row[k2];
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
