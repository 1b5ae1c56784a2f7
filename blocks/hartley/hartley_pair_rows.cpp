/*
 * Combines pair sums with cosines and pair differences with sines, then gets outputs k and P - k
 * by adding and subtracting one cosine sum and one sine sum. Small helpers supply each product
 * from a constant and a separate sign. The order in which terms join is part of each function's
 * definition, so regrouping a sum changes the arithmetic produced.
 */
#include "hartley_pair_rows.h"

#include <vector>

#include "constant_signs.h"

namespace zdt::gen {

namespace {

// Adds strictly from left to right and reads t[0] unconditionally, so t must not be empty.
Real chainOf(const std::vector<Real>& t) {
    Real s = t[0];
    for (size_t i = 1; i < t.size(); ++i) s = s + t[i];
    return s;
}

Real cosTerm(Real v, long e, int n) { return scaled(v, cosC(e, n), cosSign(e, n)); }
Real sinTerm(Real v, long e, int n) { return scaled(v, sinC(e, n), sinSign(e, n)); }

}  // namespace

RVec hartley7OfPairs(Real z0, const RVec& a, const RVec& b, int r) {
    RVec y(7);
    y[0] = ((z0 + a[1]) + a[2]) + a[3];
    for (int k = 1; k <= 3; ++k) {
        std::vector<Real> ct{z0}, st;
        for (int j = 1; j <= 3; ++j) {
            long e = static_cast<long>(r) * j * k;
            ct.push_back(cosTerm(a[j], e, 7));
            st.push_back(sinTerm(b[j], e, 7));
        }
        Real c = chainOf(ct), d = chainOf(st);
        y[k] = c + d;
        y[7 - k] = c - d;
    }
    return y;
}

RVec hartley5OfPairs(Real c0, Real a1, Real b1, Real a2, Real b2, int r, CentreInY0 centre) {
    RVec Y(5);
    Y[0] = centre == CentreInY0::First ? c0 + (a1 + a2) : (a1 + a2) + c0;
    for (int k = 1; k <= 2; ++k) {
        long e1 = static_cast<long>(r) * k, e2 = 2L * r * k;
        Real t1 = cosTerm(a1, e1, 5), t2 = cosTerm(a2, e2, 5);
        // With r = 1, k = 1 has cos(2 pi/5) > 0 and adds c0 last; k = 2 has cos(4 pi/5) < 0 and
        // starts from c0.
        Real c = cosSign(e1, 5) > 0 ? (t1 + t2) + c0 : (c0 + t1) + t2;
        Real d = sinTerm(b1, e1, 5) + sinTerm(b2, e2, 5);
        Y[k] = c + d;
        Y[5 - k] = c - d;
    }
    return Y;
}

void hartley5OfColumnPair(const Real* P, const Real* Q, int r, RVec& a, RVec& b) {
    Real E1 = P[1] + P[4], O1 = P[1] - P[4], E2 = P[2] + P[3], O2 = P[2] - P[3];
    Real F1 = Q[1] + Q[4], R1 = Q[1] - Q[4], F2 = Q[2] + Q[3], R2 = Q[2] - Q[3];
    a[0] = (P[0] + E1) + E2;
    b[0] = (Q[0] + F1) + F2;
    for (int k = 1; k <= 2; ++k) {
        long e1 = static_cast<long>(r) * k, e2 = 2L * r * k;
        Real Pc = (P[0] + cosTerm(E1, e1, 5)) + cosTerm(E2, e2, 5);
        Real Ps = sinTerm(O1, e1, 5) + sinTerm(O2, e2, 5);
        Real Qc = (Q[0] + cosTerm(F1, e1, 5)) + cosTerm(F2, e2, 5);
        Real Qs = sinTerm(R1, e1, 5) + sinTerm(R2, e2, 5);
        // The sine sums cross over: that of Q enters a, that of P enters b with the opposite sign.
        // Going from k to 5 - k negates sines and keeps cosines, so four sums give four outputs.
        a[k] = Pc + Qs;
        a[5 - k] = Pc - Qs;
        b[k] = Qc - Ps;
        b[5 - k] = Qc + Ps;
    }
}

}  // namespace zdt::gen
