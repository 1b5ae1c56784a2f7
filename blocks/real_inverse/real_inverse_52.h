// The real inverse of length 52 (the plan of the length-52 kernels, nested as
// the second inner transform of the Rader step of 53): GoodThomasStep 4x13
// from the spectrum side, x[n] = H(0) + (-1)^n H(26) + sum_k Re(H(k) e^(+2 pi i kn/52))
// from a doubled half spectrum H (H(0), H(26) real, H(52 - k) = conj H(k)).
//  - The 13-point transforms first, with the root rotated by 4 (the spectrum
//    of 13 for the root w13^-4): the self-conjugate columns k1 = 0 (H[4 k2])
//    and k1 = 2 (H[26 + 4 k2]) by the real inverse Rader step of 13, the
//    column k1 = 1 (H[13 + 4 k2], all doubled) by the complex Rader step of 13;
//    the column k1 = 3 is the conjugate of column 1.
//  - Then the real-output 4-point transforms (CT 2x2, no multiplication):
//    a, b = W0 +- W2, x[4 n2] = a + Re V, x[26 + 4 n2] = a - Re V,
//    x[13 + 4 n2] = b - Im V, x[39 + 4 n2] = b + Im V (indices mod 52).
#pragma once

#include "constant_listings.h"
#include "integers.h"
#include "real_inverse_good_thomas.h"
#include "real_rader13.h"

namespace zdt::gen {

// The 18 constants of the plan, as listed for it: 1/2 and sin(pi/3), then the
// spectrum of 13 for the root w13^-4 (1/12, sqrt(13)/12, 2|Re B[k]|, 2|Im B[k]|
// for k = 1..5) and the folded sqrt(3)|Re B[k]|, sqrt(3)|Im B[k]| for k = 2, 4.
inline void listRealInverse52() {
    list3();
    listRader(13, 9);
    literal(raderRe3(13, 9, 2), "0.0066734695680565302");
    literal(raderIm3(13, 9, 2), "0.52037371007503586");
    literal(raderRe3(13, 9, 4), "0.50180977633756707");
    literal(raderIm3(13, 9, 4), "0.13791403737609248");
}

inline RVec realInverse52(const SpectrumFn& H) {
    StageTransforms spectrumStage;
    spectrumStage.realOut = [](int p, int r, const CVec& hv) { return realInvPrimeFactor(realInvRader13, p, r, hv); };
    spectrumStage.complexOut = [](int p, int r, const CVec& v) { return complexRader13(v, static_cast<int>(mod(-r, p))); };
    return realInvGoodThomas(4, 13, false, spectrumStage, {}, H);
}

}  // namespace zdt::gen
