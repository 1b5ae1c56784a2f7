// Hartley length 25: Cooley-Tukey 5x5 in Hartley form.  5-point Hartley
// transforms of class 0 and of the sums and differences of the mirrored
// classes, rotations by 2 pi n2 k1/25, then 5-point last steps whose
// additions give the outputs.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 25, "CooleyTukeyStep 5x5 in Hartley form", 112, 176, 16) {
    list5();
    literal(cosC(1, 25), "0.9685831611286311");
    literal(sinC(1, 25), "0.2486898871648548");
    literal(cosC(4, 25), "0.5358267949789967");
    literal(sinC(4, 25), "0.8443279255020151");
    literal(cosC(2, 25), "0.8763066800438636");
    literal(sinC(2, 25), "0.48175367410171527");
    literal(cosC(3, 25), "0.7289686274214116");
    literal(sinC(3, 25), "0.6845471059286887");
    literal(sinC(8, 25), "0.9048270524660196");
    literal(cosC(8, 25), "0.42577929156507266");
    literal(cosC(6, 25), "0.06279051952931337");
    literal(sinC(6, 25), "0.9980267284282716");
    const int N = 25;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    auto U = [&](int p) {
        p %= N;
        return p <= N / 2 ? u[p] : u[N - p];
    };
    auto V = [&](int p) {
        p %= N;
        return p <= N / 2 ? v[p] : -v[N - p];
    };
    // The 5-point Hartley transform with root w5 in symmetric form, from the
    // centre c0 and the pair sums A[j], differences B[j] (j = 1, 2): the
    // centre last in a cosine sum whose first coefficient is positive.
    auto five = [&](Real c0, Real A1, Real B1, Real A2, Real B2) {
        RVec Y(5);
        Real A[3] = {zeroR(), A1, A2}, B[3] = {zeroR(), B1, B2};
        Y[0] = (A1 + A2) + c0;
        for (int k = 1; k <= 2; ++k) {
            std::vector<Real> ct, st;
            for (int j = 1; j <= 2; ++j) {
                long m = 1L * j * k;
                ct.push_back(scaled(A[j], cosC(m, 5), cosSign(m, 5)));
                st.push_back(scaled(B[j], sinC(m, 5), sinSign(m, 5)));
            }
            if (cosSign(k, 5) > 0) ct.push_back(c0);
            else ct.insert(ct.begin(), c0);
            Real C = chain(ct), S = chain(st);
            Y[k] = C + S;
            Y[5 - k] = C - S;
        }
        return Y;
    };
    RVec T0 = five(x[0], u[5], v[5], u[10], v[10]);
    RVec R[3], Rs[3];
    for (int n2 = 1; n2 <= 2; ++n2) {
        // Element-wise sums and differences of the classes n2 and -n2, in pair form.
        RVec P = five(U(n2), U(5 + n2) + U(5 - n2 + N), V(5 + n2) + V(5 - n2 + N), U(10 + n2) + U(10 - n2 + N),
                      V(10 + n2) + V(10 - n2 + N));
        RVec Qt = five(V(n2), V(5 + n2) - V(5 - n2 + N), U(5 + n2) - U(5 - n2 + N), V(10 + n2) - V(10 - n2 + N),
                       U(10 + n2) - U(10 - n2 + N));
        R[n2] = RVec(5);
        Rs[n2] = RVec(5);
        R[n2][0] = P[0];
        Rs[n2][0] = Qt[0];
        for (int k1 = 1; k1 < 5; ++k1) {
            Real Q = Qt[5 - k1];
            long m = 1L * n2 * k1;
            Const c = cosC(m, N), s = sinC(m, N);
            int cg = cosSign(m, N), sg = sinSign(m, N);
            R[n2][k1] = scaled(P[k1], c, cg) + scaled(Q, s, sg);
            Rs[n2][k1] = scaled(Q, c, cg) - scaled(P[k1], s, sg);
        }
    }
    RVec H(N);
    for (int k1 = 0; k1 < 5; ++k1) {
        H[k1] = (T0[k1] + R[1][k1]) + R[2][k1];
        for (int k2 = 1; k2 <= 2; ++k2) {
            Real Hc = chain({T0[k1], scaled(R[1][k1], cosC(k2, 5), cosSign(k2, 5)),
                             scaled(R[2][k1], cosC(2 * k2, 5), cosSign(2 * k2, 5))});
            Real Hs = chain({scaled(Rs[1][k1], sinC(k2, 5), sinSign(k2, 5)),
                             scaled(Rs[2][k1], sinC(2 * k2, 5), sinSign(2 * k2, 5))});
            H[k1 + 5 * k2] = Hc + Hs;
            H[k1 + 5 * (5 - k2)] = Hc - Hs;
        }
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
