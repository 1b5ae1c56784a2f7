// Length 58: GoodThomasStep 2x29 from the output side.  The even-indexed
// spectrum (Re 0, H[2], ..., H[28]) and the odd-indexed one (Re 29, H[31 + 2j]
// read as conj H[27 - 2j], ...) each through the 29-point Rader step with root
// w29^-2 (real_rader29.h: first transform GT 2x7 and the split odd half, second
// transform GT 4x7, every 7-point sum a running sum); then
// x[2 n] = Y0[n] + Y1[n], x[(29 + 2 n) mod 58] = Y0[n] - Y1[n].
#include "real_inv.h"
#include "real_rader29.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 58, "GoodThomasStep 2x29, 29 = RaderStep (g = 2), inner DFT 14 = GT 2x7 and split odd half, second transform GT 4x7",
                  420, 670, 34, 56) {
    literal(cosC(1, 7), "0.62348980185873348");
    literal(cosC(2, 7), "0.22252093395631439");
    literal(cosC(3, 7), "0.90096886790241915");
    literal(sinC(1, 7), "0.78183148246802980");
    literal(sinC(2, 7), "0.97492791218182362");
    literal(sinC(3, 7), "0.43388373911755812");
    literal(raderInvM(29), "0.035714285714285712");
    const char* b[13][2] = {{"0.21044290248272671", "0.32198286983644792"},
                            {"0.32982976629854133", "0.19791793485411824"},
                            {"0.38446344209645700", "0.012126226322052493"},
                            {"0.36090306603839761", "0.13307201282596351"},
                            {"0.13150502224471183", "0.36147698792300353"},
                            {"0.38084126020120657", "0.054028864524680344"},
                            {"0.37771406971192939", "0.072741083406291943"},
                            {"0.27866530069974810", "0.26515058713755163"},
                            {"0.36038750708467349", "0.13446199615788765"},
                            {"0.29876022247364642", "0.24228395147216553"},
                            {"0.019970959548377194", "0.38413584113980620"},
                            {"0.084137849161513609", "0.37533985401492309"},
                            {"0.18008605375739928", "0.33989439082685152"}};
    for (int k = 1; k <= 13; ++k) {
        literal(raderRe2(29, 27, k), b[k - 1][0]);
        literal(raderIm2(29, 27, k), b[k - 1][1]);
    }
    literal(raderSqrtP(29), "0.19232731454051799");
    const RVec Y0 = realInvRader29(2, re0In(), [](int j) { return spectrumH(2 * j); });
    const RVec Y1 = realInvRader29(2, reHalfIn(), [](int j) { return spectrumH((29 + 2 * j) % 58); });
    RVec x(58);
    for (int n = 0; n < 29; ++n) {
        x[2 * n] = Y0[n] + Y1[n];
        x[(29 + 2 * n) % 58] = Y0[n] - Y1[n];
    }
    setRealOutputs(x);
}

}  // namespace zdt::gen
