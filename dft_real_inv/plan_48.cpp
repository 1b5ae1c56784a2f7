// Length 48: GoodThomasStep 3x16, the 16-point transforms first on the
// spectrum side, both with the root rotated by 3, each as the plain transform
// of its class read in the order j = 3 k2 mod 16 (index (16 k1 + 33 j) mod 48):
// class 0 (Re 0, conj H[15], H[18], H[3], .., Re 24) by the real radix-2
// inverse of length 16, class 1 (H[16], H[1], conj H[14], ..) by the complex
// inverse of length 16; class 2 is the conjugate of class 1.  Then for each n2
// the real-output 3-point combination of Y0[n2] and the doubled Y1[n2]:
// x[3 n2] = a + p, t = a - p/2, x[16 + 3 n2] = t - sin(pi/3) q, x[32 + 3 n2] = t + sin(pi/3) q.
#include "complex_inverse_16.h"
#include "real_inv.h"
#include "real_inverse_radix2.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 48, "GoodThomasStep 3x16, real radix-2 16 and complex radix-2 16 with root w16^3, then 3-point combinations",
                  72, 270, 5, 46) {
    literal(sqrtHalf(), "0.70710678118654757");
    literal(cosC(1, 16), "0.92387953251128674");  // cos(pi/8)
    literal(sinC(1, 16), "0.38268343236508978");  // sin(pi/8)
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    const RVec y0 = realRadix2Inverse(16, [](int j) { return spectrumH((33 * j) % 48); });
    CVec v(16);
    for (int j = 0; j < 16; ++j) v[j] = spectrumH((16 + 33 * j) % 48);
    const CVec y1 = complexInverse16(v);
    for (int n2 = 0; n2 < 16; ++n2) {
        const Real a = y0[n2], p = y1[n2].re, q = y1[n2].im;
        const Real t = a - p * half, g = q * s3;
        setRealOutput((3 * n2) % 48, a + p);
        setRealOutput((16 + 3 * n2) % 48, t - g);
        setRealOutput((32 + 3 * n2) % 48, t + g);
    }
}

}  // namespace zdt::gen
