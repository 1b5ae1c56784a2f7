// Length 64: real radix-2 splits on four levels.  The even part of level 64 is
// the real inverse of length 32 of H[0], H[2], ..., H[32]: the length-16 real
// radix-2 inverse of H[0], H[4], ..., H[32], split with an odd part of its own
// (pairs (2, 30), (6, 26), (10, 22), (14, 18), the differences rotated by
// e^(+i pi (2j + 1)/16), each half through the odd part of length 16).  The odd
// part of level 64: Z_q = H[4q + 1] (conj H[63 - 4q] for q >= 8), the complex
// inverse DFT of length 16 (Cooley-Tukey 2x8, 8 = 2x4, 4 = 2x2), rotations by
// e^(+2 pi i m/64); o[m] = Re, o[m + 16] = -Im.
#include "complex_inverse_16.h"
#include "real_inv.h"
#include "real_inverse_radix2.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 64, "real radix-2, level 32 odd part split by pairs, level 64 odd part by the complex inverse DFT 16",
                  134, 400, 15, 62) {
    literal(sqrtHalf(), "0.70710678118654757");
    literal(cosC(4, 64), "0.92387953251128674");
    literal(sinC(4, 64), "0.38268343236508978");
    literal(cosC(2, 64), "0.98078528040323043");
    literal(sinC(2, 64), "0.19509032201612828");
    literal(sinC(6, 64), "0.55557023301960218");
    literal(cosC(6, 64), "0.83146961230254524");
    literal(cosC(1, 64), "0.99518472667219693");
    literal(sinC(1, 64), "0.098017140329560604");
    literal(sinC(7, 64), "0.63439328416364549");
    literal(cosC(7, 64), "0.77301045336273699");
    literal(cosC(5, 64), "0.88192126434835505");
    literal(sinC(5, 64), "0.47139673682599764");
    literal(sinC(3, 64), "0.29028467725446239");
    literal(cosC(3, 64), "0.95694033573220882");
    const auto H = spectrumH;
    // Level 32: even part the length-16 inverse, odd part split by pairs.
    const RVec e32 = realRadix2Inverse(16, [&](int k) { return H(4 * k); });
    CVec S(4), T(4);
    for (int j = 0; j < 4; ++j) {
        const Cplx a = H(4 * j + 2), b = conj(H(30 - 4 * j));
        S[j] = a + b;
        T[j] = realInvRotate(a - b, 2 * j + 1, 32);
    }
    const RVec oS = realInvOddHalf(16, [&](int k) { return S[(k - 1) / 2]; });
    const RVec oT = realInvOddHalf(16, [&](int k) { return T[(k - 1) / 2]; });
    RVec o32(16);
    for (int m = 0; m < 8; ++m) {
        o32[2 * m] = oS[m];
        o32[2 * m + 1] = oT[m];
    }
    const RVec e64 = halvesButterfly(e32, o32);
    // Level 64: odd part through the complex inverse DFT of length 16.
    CVec Z(16);
    for (int q = 0; q < 16; ++q) Z[q] = q < 8 ? H(4 * q + 1) : conj(H(63 - 4 * q));
    const CVec P = complexInverse16(Z);
    RVec o64(32);
    for (int m = 0; m < 16; ++m) {
        const Cplx R = realInvRotate(P[m], m, 64);
        o64[m] = R.re;
        o64[m + 16] = -R.im;
    }
    setRealOutputs(halvesButterfly(e64, o64));
}

}  // namespace zdt::gen
