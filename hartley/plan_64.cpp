// Hartley length 64: the radix-2 split in Hartley form applied five times to
// the even half, H_2L(v)[k] = H_L(e)[k] +- T_L(o)[k].  The odd-sample parts
// T_L are taken in packed form (pair sums real, pair differences imaginary,
// a complex DFT of length L/2, then the rotations by w_2L^k), except T16,
// whose rotation w32^(2k+1) is split around its 4-point transforms.
#include "butterfly.h"
#include "hartley.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 64, "Radix-2 splits in Hartley form, odd-sample parts packed (T16 folded)", 134, 462, 15) {
    literal(sqrtHalf(), "0.7071067811865476");
    literal(cosC(1, 16), "0.9238795325112867");
    literal(sinC(1, 16), "0.3826834323650898");
    literal(cosC(1, 32), "0.9807852804032304");
    literal(sinC(1, 32), "0.19509032201612828");
    literal(sinC(3, 32), "0.5555702330196022");
    literal(cosC(3, 32), "0.8314696123025452");
    literal(cosC(1, 64), "0.9951847266721969");
    literal(sinC(1, 64), "0.0980171403295606");
    literal(sinC(7, 64), "0.6343932841636455");
    literal(cosC(7, 64), "0.773010453362737");
    literal(cosC(5, 64), "0.881921264348355");
    literal(sinC(5, 64), "0.47139673682599764");
    literal(sinC(3, 64), "0.2902846772544624");
    literal(cosC(3, 64), "0.9569403357322088");
    const int N = 64;
    RVec x = hartleyInputs();
    RVec p, q;
    pairSumsAndDifferences(x, p, q);
    const Real s0 = x[0] + x[32], d0 = x[0] - x[32];
    // The packed value of sample n (n odd multiple of a power of two, n != 32).
    auto packed = [&](int n) -> Cplx {
        n %= N;
        return n < N / 2 ? Cplx{p[n], q[n]} : Cplx{p[N - n], -q[N - n]};
    };
    // Odd-sample part of length L of x[c (2j + 1)], c = 32/L, in packed form,
    // with the complex DFT of length L/2 given.
    auto oddPart = [&](int L, const Transform& dft) {
        const int c = 32 / L;
        CVec g(L / 2);
        for (int r = 0; r < L / 2; ++r) g[r] = packed(c * (4 * r + 1));
        CVec G = L / 2 == 1 ? g : dft(g, 1, Stage::Later);
        RVec T(L);
        for (int k = 0; k < L / 2; ++k) {
            Cplx Z = k == 0 ? G[0] : twiddle(G[k], k, 2 * L);
            T[k] = Z.re;
            T[k + L / 2] = Z.im;
        }
        return T;
    };
    const Transform c4 = ct(2, 2, bf(), bf());
    const Transform c8 = ct(2, 4, bf(), c4);
    const Transform c16 = ct(2, 8, bf(), c8);
    RVec K{s0 + p[16], d0 + q[16], s0 - p[16], d0 - q[16]};
    RVec T4 = oddPart(4, bf());
    RVec T8 = oddPart(8, c4);
    // T16 in folded form.
    RVec T16(16);
    {
        CVec g(8);
        for (int r = 0; r < 8; ++r) g[r] = packed(8 * r + 2);
        CVec a(4), b(4);
        for (int r = 0; r < 4; ++r) {
            a[r] = g[r] + g[r + 4];
            b[r] = twiddle(g[r] - g[r + 4], 4 * r + 1, 32);
        }
        CVec A = c4(a, 1, Stage::Later), B = c4(b, 1, Stage::Later);
        for (int k = 0; k < 4; ++k) {
            Cplx ZA = k == 0 ? A[0] : twiddle(A[k], k, 16);
            Cplx ZB = k == 0 ? B[0] : twiddle(B[k], k, 16);
            T16[2 * k] = ZA.re;
            T16[2 * k + 8] = ZA.im;
            T16[2 * k + 1] = ZB.re;
            T16[2 * k + 9] = ZB.im;
        }
    }
    RVec O = oddPart(32, c16);
    setHartleyOutputs(halvesButterfly(halvesButterfly(halvesButterfly(halvesButterfly(K, T4), T8), T16), O));
}

}  // namespace zdt::gen
