// Length 19: RaderStep (p = 19, g = 2, r = 1), cyclic convolution of length 18.
//   a[m] = x[2^m mod 19] = x[1, 2, 4, 8, 16, 13, 7, 14, 9, 18, 17, 15, 11, 3, 6, 12, 5, 10].
//   First inner transform: GoodThomasStep 2x9 in real-input form: butterflies on
//   (u[2m], u[2m+9]), then the 9-point transforms with root w9^2 (CT 3x3) of the sums and
//   of the differences.
//   Second inner transform, in the conjugated reading: it receives conj E, conj F, and its
//   result n goes to X[2^n mod 19].  Also GoodThomasStep 2x9 with the two-point step first,
//   then the real-output 9-point transforms with root rho = e^(+2pi i*2/9), CT 3x3 on the
//   spectrum side; the sqrt(3)/2 of their last 3-point stage is folded into the
//   twiddles w9^(-2) and w9^(-4), so Im W[1], Im W[2] themselves are never formed.
//   Products: 1/18 at k = 0, the doubled spectrum parts at k = 1..8, sqrt(19)/18 at k = 9.
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 19, "Rader(19), inner DFT 18 = GT 2x9 (9 = CT 3x3), conjugated second transform with folded twiddles",
                 220, 364, 28) {
    constexpr int p = 19;
    // The constant block, in order (the second value is the single-precision kernel's copy
    // where it differs).
    const Const half = cosC(1, 6), s3 = sinC(1, 6);  // 1/2, sin(pi/3)
    const Const c2 = cosC(2, 9), s2 = sinC(2, 9);    // cos(4pi/9), sin(4pi/9)
    const Const s4 = sinC(4, 9), c4 = cosC(4, 9);    // sin(8pi/9), |cos(8pi/9)|
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    literal(c2, "0.17364817766693036", "0.17364817766693033");
    literal(s2, "0.984807753012208");
    literal(s4, "0.3420201433256687");
    literal(c4, "0.9396926207859084");
    literal(raderInvM(p), "0.05555555555555555");
    literal(raderRe2(p, 1, 1), "0.0951281065221501", "0.09512810652215013");
    literal(raderIm2(p, 1, 1), "0.47488792844636335");
    literal(raderIm2(p, 1, 2), "0.35860066823859316");
    literal(raderRe2(p, 1, 2), "0.32553565392043055", "0.3255356539204306");
    literal(raderRe2(p, 1, 3), "0.4820033511480486", "0.4820033511480485");
    literal(raderIm2(p, 1, 3), "0.047335723472012446", "0.04733572347201245");
    literal(raderIm2(p, 1, 4), "0.31690221216645675");
    literal(raderRe2(p, 1, 4), "0.36625249372335184", "0.3662524937233519");
    literal(raderIm2(p, 1, 5), "0.3712153751939134", "0.37121537519391345");
    literal(raderRe2(p, 1, 5), "0.31107402086032515", "0.3110740208603251");
    literal(raderIm2(p, 1, 6), "0.4611259193419277");
    literal(raderRe2(p, 1, 6), "0.1480904714883096", "0.14809047148830962");
    literal(raderRe2(p, 1, 7), "0.48361283902825675");
    literal(raderIm2(p, 1, 7), "0.02620158700531965", "0.026201587005319653");
    literal(raderRe2(p, 1, 8), "0.45767512110071734", "0.4576751211007174");
    literal(raderIm2(p, 1, 8), "0.15843416538111837");
    literal(raderSqrtP(p), "0.24216105241892633", "0.24216105241892627");
    const Const fc2 = foldedC(s3, c2), fs2 = foldedC(s3, s2);  // (sqrt(3)/2)cos(4pi/9), (sqrt(3)/2)sin(4pi/9)
    const Const fs4 = foldedC(s3, s4), fc4 = foldedC(s3, c4);  // (sqrt(3)/2)sin(8pi/9), (sqrt(3)/2)|cos(8pi/9)|
    literal(fc2, "0.1503837331804353", "0.15038373318043527");
    literal(fs2, "0.8528685319524432");
    literal(fs4, "0.2961981327260238");
    literal(fc4, "0.8137976813493737");

    // The real-input 9-point transform with root w9^2 (CT 3x3, computed inputs): the
    // outputs S[0], S[1], S[3], S[4], S[7] (the others are their conjugates).
    struct Nine {
        Cplx s0, s1, s3, s4, s7;
    };
    auto nine = [&](const Real* t) {
        Real T0[3];
        Cplx T1[3];
        for (int c = 0; c < 3; ++c) {
            Real q = t[c + 3] + t[c + 6];
            T0[c] = t[c] + q;
            T1[c] = {t[c] - q * half, (t[c + 3] - t[c + 6]) * s3};
        }
        // Twiddles w9^2 and w9^4 on the second outputs of the classes 1 and 2.
        Cplx R0 = T1[0];
        Cplx R1 = {T1[1].re * c2 + T1[1].im * s2, T1[1].im * c2 - T1[1].re * s2};
        Cplx R2 = {T1[2].im * s4 - T1[2].re * c4, -(T1[2].im * c4 + T1[2].re * s4)};
        Nine o;
        Real q = T0[1] + T0[2];
        o.s0 = realC(T0[0] + q);
        o.s3 = {T0[0] - q * half, (T0[1] - T0[2]) * s3};
        Cplx Q = R1 + R2, tq = R0 - Q * half, e = (R1 - R2) * s3;
        o.s1 = R0 + Q;
        o.s4 = tq + mulPlusI(e);
        o.s7 = tq + mulMinusI(e);
        return o;
    };
    RealForward first = [&](const RVec& v) {
        Real al[9], be[9];
        for (int m = 0; m < 9; ++m) {
            al[m] = v[2 * m] + v[(2 * m + 9) % 18];
            be[m] = v[2 * m] - v[(2 * m + 9) % 18];
        }
        Nine S = nine(al), D = nine(be);
        // Output map A[2*k2] = S[k2], A[2*k2 + 9] = D[k2].
        CVec A(10);
        A[0] = S.s0;
        A[1] = conj(D.s4);
        A[2] = S.s1;
        A[3] = conj(D.s3);
        A[4] = conj(S.s7);
        A[5] = D.s7;
        A[6] = S.s3;
        A[7] = conj(D.s1);
        A[8] = S.s4;
        A[9] = D.s0;
        return A;
    };

    // V holds V'[k] = conj V[k] (k = 0..9; 1..8 doubled); V'[18 - k] = V[k].
    RealOutputInverse second = [&](const CVec& V, const FoldInfo&) {
        RVec y(18);
        for (int j = 0; j < 2; ++j) {
            const bool plus = j == 0;
            auto pair = [&](int a, int b) { return plus ? V[a] + conj(V[b]) : V[a] - conj(V[b]); };
            Real c0 = plus ? V[0].re + V[9].re : V[0].re - V[9].re;
            const Cplx G1 = pair(2, 7), G2 = pair(4, 5), G3 = pair(6, 3), G4 = pair(8, 1);
            // Class r = 0 (c0, G3, conj G3): real results.
            Real V0[3];
            V0[0] = c0 + G3.re;
            Real b = c0 - G3.re * half, k3 = G3.im * s3;
            V0[1] = b + k3;
            V0[2] = b - k3;
            // Class r = 1 (G1, G4, conj G2); class 2 holds its conjugates.
            Cplx g2 = conj(G2);
            Cplx q = G4 + g2, tq = G1 - q * half, e = (G4 - g2) * s3;
            const Cplx V1[3] = {G1 + q, tq + mulMinusI(e), tq + mulPlusI(e)};
            // Twiddles rho and rho^2: Re W with the plain magnitudes, (sqrt(3)/2) Im W with
            // the folded ones.
            Real reW[3], imW[3];
            reW[0] = V1[0].re;
            imW[0] = V1[0].im * s3;
            reW[1] = V1[1].re * c2 - V1[1].im * s2;
            imW[1] = V1[1].re * fs2 + V1[1].im * fc2;
            reW[2] = -(V1[2].re * c4 + V1[2].im * s4);
            imW[2] = V1[2].re * fs4 - V1[2].im * fc4;
            Real z[9];
            for (int l = 0; l < 3; ++l) {
                z[l] = V0[l] + reW[l];
                Real bl = V0[l] - reW[l] * half;
                z[l + 3] = bl + imW[l];
                z[l + 6] = bl - imW[l];
            }
            for (int l2 = 0; l2 < 9; ++l2) y[(9 * j + 2 * l2) % 18] = z[l2];
        }
        return y;
    };

    RaderOptions opt;
    opt.conjugatedReading = true;
    setOutputs(raderStep(inputs(), 1, first, second, opt));
}

}  // namespace zdt::gen
