// Hartley length 48: Good-Thomas 16x3 in Hartley form.  Good's maps
// n = (3 n1 + 16 n2) mod 48, k = (3 k1 + 16 k2) mod 48; the 16-point
// transforms (root w16^3) by radix-2 decimation in time in Hartley form act on
// column 0 (x[3 n1]) and on the element-wise sums and differences of the
// partner columns 1 and 2, whose pair sums and differences are sums and
// differences of the pairs x[n] +- x[48 - n].  The rows' 3-point transforms
// (root w3) give the outputs k (multiples of 3) and the pairs k, k + 16.
#include "hartley.h"
#include "hartley_radix2.h"
#include "hartley_pair.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 48, "HartleyGoodThomasStep 16x3, 16 = radix-2 decimation in time in Hartley form", 72, 316,
         5) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    literal(sqrtHalf(), "0.7071067811865476");
    literal(sinC(1, 16), "0.3826834323650898");
    literal(cosC(1, 16), "0.9238795325112867");
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    const int N = 48;
    RVec x = hartleyInputs();
    RVec u, v;
    pairSumsAndDifferences(x, u, v);
    // x[n] + x[48 - n] and x[n] - x[48 - n] for any n other than 0 and 24.
    auto pairSum = [&](int n) { return n < N / 2 ? u[n] : u[N - n]; };
    auto pairDif = [&](int n) { return n < N / 2 ? v[n] : -v[N - n]; };

    // Column 0: y[n1] = x[3 n1], its pairs are u, v at 3 m.
    RVec p0(8), q0(8);
    for (int m = 1; m < 8; ++m) {
        p0[m] = u[3 * m];
        q0[m] = v[3 * m];
    }
    RVec T0 = hartley16OfPairs(x[0] + x[24], x[0] - x[24], p0, q0);

    // Columns 1 and 2: element m of column 1 is x[i], i = 3 m + 16, of column
    // 2 x[j], j = 3 m + 32 (mod 48), and column 2 at 16 - m holds x[48 - i].
    // So the sums S[m] = x[i] + x[j] have S[m] + S[16 - m] = u(i) + u(j) and
    // S[m] - S[16 - m] = v(i) + v(j); the differences D[m] = x[i] - x[j] have
    // D[m] + D[16 - m] = v(i) - v(j) and D[m] - D[16 - m] = u(i) - u(j).
    RVec ps(8), qs(8), pd(8), qd(8);
    for (int m = 1; m < 8; ++m) {
        const int i = (3 * m + 16) % N, j = (3 * m + 32) % N;
        ps[m] = pairSum(i) + pairSum(j);
        qs[m] = pairDif(i) + pairDif(j);
        pd[m] = pairDif(i) - pairDif(j);
        qd[m] = pairSum(i) - pairSum(j);
    }
    // S[0] = x[16] + x[32], S[8] = x[40] + x[8]; D[0], D[8] the differences.
    const Real S0 = pairSum(16), S8 = pairSum(40), D0 = pairDif(16), D8 = pairDif(40);
    RVec Ts = hartley16OfPairs(S0 + S8, S0 - S8, ps, qs, OddSixteenths::RotationsThenQuarterTurn);
    RVec Td = hartley16OfPairs(D0 + D8, D0 - D8, pd, qd, OddSixteenths::RotationsThenQuarterTurn);

    // Rows: Z = T0, a = Ts and b = Td read at -k1, each at 3 k1 (root w16^3).
    RVec H(N);
    for (int k1 = 0; k1 < 16; ++k1) {
        const Real z = T0[3 * k1 % 16], a = Ts[3 * k1 % 16], b = Td[(16 - 3 * k1 % 16) % 16];
        H[3 * k1] = z + a;
        Real c = z - a * half, d = b * s3;
        H[(3 * k1 + 16) % N] = c + d;
        H[(3 * k1 + 32) % N] = c - d;
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
