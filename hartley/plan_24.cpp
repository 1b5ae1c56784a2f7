// Hartley length 24: Good-Thomas 3x8 of the real forward arrangement (3-point
// transforms with root w3^2 on the classes n mod 8; the real 8-point transform
// of the class sums by radix-2 decimation in frequency and the complex 8-point
// transform of the frequency-1 values as Cooley-Tukey 2x4, both with root
// w8^3), then the combine.
#include "hartley.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 24, "GoodThomasStep 3x8 (8 = CooleyTukeyStep 2x4), then HartleyCombine", 22, 126, 3) {
    Const half = cosC(1, 3), s3 = sinC(1, 3), r2 = sqrtHalf();
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    literal(r2, "0.7071067811865476");
    const int N = 24;
    RVec x = hartleyInputs();
    RVec y0(8);
    CVec y1(8);
    for (int n2 = 0; n2 < 8; ++n2) {
        Real e0 = x[(3 * n2) % N], e1 = x[(3 * n2 + 8) % N], e2 = x[(3 * n2 + 16) % N];
        Real sum = e1 + e2, dif = e1 - e2;
        y0[n2] = e0 + sum;
        y1[n2] = {e0 - sum * half, dif * s3};
    }
    CVec X(N);
    std::vector<bool> have(N, false);
    // Real 8-point DFT with root w8^3 of the class sums: output 3 k2 mod 24.
    {
        RVec s(4), d(4);
        for (int n = 0; n < 4; ++n) {
            s[n] = y0[n] + y0[n + 4];
            d[n] = y0[n] - y0[n + 4];
        }
        Real s02 = s[0] + s[2], s13 = s[1] + s[3];
        Cplx Z[8];
        Z[0] = realC(s02 + s13);
        Z[4] = realC(s02 - s13);
        Z[2] = {s[0] - s[2], s[1] - s[3]};  // w4^3 = i
        // d[n] w8^(3n): d1 (-1 - i)/sqrt2, d2 i, d3 (1 - i)/sqrt2.
        Real r = d[1] * r2, r3 = d[3] * r2;
        Real P = r3 - r, Q = r + r3;  // Re and -Im of d1 w8^3 + d3 w8
        // Z[1] = d0 + (P - iQ) + i d2; Z[3] = d0 - (P - iQ) - i d2 conjugated pattern.
        Z[1] = {d[0] + P, d[2] - Q};
        Z[3] = {d[0] - P, -(d[2] + Q)};
        for (int k2 : {0, 1, 2, 3, 4}) {
            X[(3 * k2) % N] = Z[k2];
            have[(3 * k2) % N] = true;
        }
    }
    // Complex 8-point DFT with root w8^3 of the frequency-1 values: output (8 + 3 k2) mod 24.
    {
        CVec S(4), D(4);
        for (int n = 0; n < 4; ++n) {
            S[n] = y1[n] + y1[n + 4];
            D[n] = twiddle(y1[n] - y1[n + 4], 3 * n, 8);
        }
        auto four = [](const CVec& z) {  // 4-point DFT with root w4^3 = i
            Cplx a = z[0] + z[2], b = z[0] - z[2], c = z[1] + z[3], e = mulPlusI(z[1] - z[3]);
            return CVec{a + c, b + e, a - c, b - e};
        };
        CVec Fe = four(S), Fo = four(D);
        for (int m = 0; m < 4; ++m) {
            int k0 = (8 + 3 * (2 * m)) % N, k1 = (8 + 3 * (2 * m + 1)) % N;
            X[k0] = Fe[m];
            X[k1] = Fo[m];
            have[k0] = have[k1] = true;
        }
    }
    CVec half24(13);
    for (int k = 0; k <= 12; ++k) half24[k] = have[k] ? X[k] : conj(X[N - k]);
    setHartleyOutputs(hartleyCombine(half24, N));
}

}  // namespace zdt::gen
