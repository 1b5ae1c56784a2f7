// Hartley length 25: Cooley-Tukey 5x5 in Hartley form.  5-point Hartley
// transforms of class 0 and of the sums and differences of the mirrored
// classes, rotations by 2 pi n2 k1/25, then 5-point last steps whose
// additions give the outputs.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"
#include "hartley_pair_rows.h"

namespace zdt::gen {

// Splits the input as n = 5 n1 + n2 and the output as k = k1 + 5 k2. The classes n2 and -n2 go
// together through two 5-point transforms, one of their sum and one of their difference. The
// rotations turn these into a cosine part R and a sine part Rs, which the last loop combines for
// the outputs k2 and 5 - k2.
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
    auto U = pairSumReader(u, N);
    auto V = pairDifferenceReader(v, N);
    RVec T0 = hartley5OfPairs(x[0], u[5], v[5], u[10], v[10], 1, CentreInY0::Last);
    RVec R[3], Rs[3];
    for (int n2 = 1; n2 <= 2; ++n2) {
        // Element-wise sums and differences of the classes n2 and -n2, in pair form.
        RVec P = hartley5OfPairs(U(n2), U(5 + n2) + U(5 - n2 + N), V(5 + n2) + V(5 - n2 + N), U(10 + n2) + U(10 - n2 + N),
                      V(10 + n2) + V(10 - n2 + N), 1, CentreInY0::Last);
        // In the difference of the two classes, pair sums come from V and pair differences from U,
        // the reverse of P.
        RVec Qt = hartley5OfPairs(V(n2), V(5 + n2) - V(5 - n2 + N), U(5 + n2) - U(5 - n2 + N), V(10 + n2) - V(10 - n2 + N),
                       U(10 + n2) - U(10 - n2 + N), 1, CentreInY0::Last);
        R[n2] = RVec(5);
        Rs[n2] = RVec(5);
        // For k1 = 0 the angle is zero, and Qt[5 - k1] would run past the end.
        R[n2][0] = P[0];
        Rs[n2][0] = Qt[0];
        for (int k1 = 1; k1 < 5; ++k1) {
            // A shift by n2 mixes a Hartley value with the one at the mirrored frequency, hence 5
            // - k1.
            Real Q = Qt[5 - k1];
            long m = 1L * n2 * k1;
            Const c = cosC(m, N), s = sinC(m, N);
            // Signs are kept apart from the magnitudes: n2 = 2, k1 = 4 gives m = 8, 115.2 degrees,
            // cosine -0.4258, listed as 0.4258.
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
            // Negating k2 flips only the sines: k1 = 1, k2 = 2 gives H[11] and H[16].
            H[k1 + 5 * k2] = Hc + Hs;
            H[k1 + 5 * (5 - k2)] = Hc - Hs;
        }
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
