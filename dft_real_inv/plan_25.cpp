// Length 25: CooleyTukeyStep 5x5.  Class 0 (Re 0, H[5], H[10]) by the real
// inverse of length 5; classes 1 (H[1], H[6], H[11], conj H[9], conj H[4]) and
// 2 (H[2], H[7], H[12], conj H[8], conj H[3]) by complex inverse 5-point
// transforms; twiddles e^(+2 pi i c n1/25); then for each n1 the 5-point real
// inverse of (A, Z1, Z2) writing x[n1 + 5 n2].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_inverse_factors.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 25, "CooleyTukeyStep 5x5 (real inverse)", 112, 152, 16, 24) {
    list5();
    const char* lits[][2] = {{"0.9685831611286311", "0.2486898871648548"},
                             {"0.8763066800438636", "0.48175367410171527"},
                             {"0.7289686274214116", "0.6845471059286887"},
                             {"0.5358267949789967", "0.8443279255020151"},
                             {nullptr, nullptr},
                             {"0.06279051952931337", "0.9980267284282716"},
                             {nullptr, nullptr},
                             {"0.42577929156507266", "0.9048270524660196"}};
    for (int m = 1; m <= 8; ++m)
        if (lits[m - 1][0]) {
            literal(cosC(m, 25), lits[m - 1][0]);
            literal(sinC(m, 25), lits[m - 1][1]);
        }
    // Class 0.
    RVec A = realInvPrime(re0In(), CVec{Cplx{}, spectrumH(5), spectrumH(10)});
    // Classes 1 and 2, then the twiddles.
    CVec Z[3];
    for (int c = 1; c <= 2; ++c) {
        CVec u(5);
        for (int j = 0; j < 5; ++j) u[j] = spectrumH(c + 5 * j);
        CVec B = complexInvFactor(1, u);
        Z[c] = CVec(5);
        Z[c][0] = B[0];
        for (int n1 = 1; n1 < 5; ++n1) Z[c][n1] = twiddle(B[n1], mod(-c * n1, 25), 25);
    }
    for (int n1 = 0; n1 < 5; ++n1) {
        RVec y = realInvPrime(A[n1], CVec{Cplx{}, Z[1][n1], Z[2][n1]});
        for (int n2 = 0; n2 < 5; ++n2) setRealOutput(n1 + 5 * n2, y[n2]);
    }
}

}  // namespace zdt::gen
