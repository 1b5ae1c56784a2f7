// Length 63: GoodThomasStep 7x9 from the output side.  9-point transforms with
// root 7 (Cooley-Tukey 3x3, twiddles w9^(2 a b)) of the groups k = 9 g + 7 p:
// group 0 (H[0], H[7], ..., H[28]) real-output, the folded nine-point step with
// sin(pi/3) in its twiddles and Im 21 read undoubled into sqrt(3); groups 1, 2, 3
// complex.  Then real-output 7-point transforms with root 2 writing
// x[(9 q + 7 r) mod 63], each sum a running sum from the centre value.
#include "constant_listings.h"
#include "cooley_tukey.h"
#include "direct_prime.h"
#include "folded_nine_point.h"
#include "real_inv.h"
#include "symmetric_prime.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 63, "GoodThomasStep 7x9 (real inverse), 9 = CT 3x3, group 0 folded", 300, 488, 19, 61) {
    const Const s3 = sinC(1, 3);
    literal(cosC(1, 3), "0.5");
    literal(sqrt3Folded(), "1.7320508075688772");
    literal(s3, "0.8660254037844386");
    listNinePointFolded();
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    list7();
    // Group 0: the root-7 step is the root-2 step of the conjugated values.
    std::vector<RVec> Y0(1);
    const Real q21 = imRaw(21) * sqrt3Folded();
    Y0[0] = foldedNine(2, re0In(), conj(spectrumH(7)), conj(spectrumH(14)), conj(spectrumH(28)), reD(21), -q21);
    CVec Y[4];
    for (int g = 1; g <= 3; ++g) {
        CVec u(9);
        for (int p = 0; p < 9; ++p) u[p] = spectrumH((9 * g + 7 * p) % 63);
        Y[g] = cooleyTukey(u, 3, 3, 2, Stage::Later, dp(), dp());
    }
    RVec x(63);
    for (int r = 0; r < 9; ++r) {
        const RVec y = directRealOut(7, 2, Y0[0][r], CVec{Cplx{}, Y[1][r], Y[2][r], Y[3][r]});
        for (int q = 0; q < 7; ++q) x[(9 * q + 7 * r) % 63] = y[q];
    }
    setRealOutputs(x);
}

}  // namespace zdt::gen
