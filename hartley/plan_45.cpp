// Hartley length 45: Good-Thomas 5x9 in Hartley form.  The 5-point Hartley
// transforms with root w5^4 in symmetric form on column 0 and on the pair
// sums and differences of the partner columns j and 9 - j deliver each row
// in its pair form; the rows are the 9-point Hartley transform with sin(pi/3)
// folded into its rotations (root w9^5), whose last additions give the
// outputs.
#include "constant_listings.h"
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 45, "HartleyGoodThomasStep 5x9, rows by the folded 9-point Hartley transform with root w9^5", 162,
         344, 14) {
    list5();
    list3();
    listNinePointFoldedRoot4();
    const int N = 45;
    RVec x = hartleyInputs();
    RVec u(23), v(23);
    for (int n = 1; n <= 22; ++n) {
        u[n] = x[n] + x[N - n];
        v[n] = x[n] - x[N - n];
    }
    // x[n] + x[N-n] and x[n] - x[N-n] for any n other than 0.
    auto P = [&](int n) { return n <= N / 2 ? u[n] : u[N - n]; };
    auto Q = [&](int n) { return n <= N / 2 ? v[n] : -v[N - n]; };
    // The cosine and sine terms of the 5-point transform with root w5^4 at
    // k1 = 1, 2 on the pair sums E1, E2 and differences O1, O2.
    auto cosTerm = [](Real E, int m, int k1) {
        long e = 4L * m * k1;
        return scaled(E, cosC(e, 5), cosSign(e, 5));
    };
    auto sinTerm = [](Real O, int m, int k1) {
        long e = 4L * m * k1;
        return scaled(O, sinC(e, 5), sinSign(e, 5));
    };
    // Column 0: Z[k1], the row centres; the centre joins a cosine sum last
    // when its first coefficient is positive, first otherwise.
    RVec Z(5);
    Z[0] = (u[9] + u[18]) + x[0];
    for (int k1 = 1; k1 <= 2; ++k1) {
        Real t1 = cosTerm(u[9], 1, k1), t2 = cosTerm(u[18], 2, k1);
        Real c = cosSign(4L * k1, 5) > 0 ? (t1 + t2) + x[0] : (x[0] + t1) + t2;
        Real d = sinTerm(v[9], 1, k1) + sinTerm(v[18], 2, k1);
        Z[k1] = c + d;
        Z[5 - k1] = c - d;
    }
    // Column pairs: ps[k1][j] = a_j(k1), pd[k1][j] = b_j(k1).
    std::vector<RVec> ps(5, RVec(5)), pd(5, RVec(5));
    for (int j = 1; j <= 4; ++j) {
        Real p[5], q[5];
        for (int n1 = 0; n1 < 5; ++n1) {
            int n = (5 * j + 9 * n1) % N;
            p[n1] = P(n);
            q[n1] = Q(n);
        }
        Real E1 = p[1] + p[4], O1 = p[1] - p[4], E2 = p[2] + p[3], O2 = p[2] - p[3];
        Real F1 = q[1] + q[4], R1 = q[1] - q[4], F2 = q[2] + q[3], R2 = q[2] - q[3];
        ps[0][j] = (p[0] + E1) + E2;
        pd[0][j] = (q[0] + F1) + F2;
        for (int k1 = 1; k1 <= 2; ++k1) {
            Real Pc = (p[0] + cosTerm(E1, 1, k1)) + cosTerm(E2, 2, k1);
            Real Ps = sinTerm(O1, 1, k1) + sinTerm(O2, 2, k1);
            Real Qc = (q[0] + cosTerm(F1, 1, k1)) + cosTerm(F2, 2, k1);
            Real Qs = sinTerm(R1, 1, k1) + sinTerm(R2, 2, k1);
            ps[k1][j] = Pc + Qs;
            ps[5 - k1][j] = Pc - Qs;
            pd[k1][j] = Qc - Ps;
            pd[5 - k1][j] = Qc + Ps;
        }
    }
    RVec H(N);
    for (int k1 = 0; k1 < 5; ++k1) {
        RVec row = hartley9Folded(Z[k1], ps[k1], pd[k1], 5);
        for (int k2 = 0; k2 < 9; ++k2) H[(9 * k1 + 5 * k2) % N] = row[k2];
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
