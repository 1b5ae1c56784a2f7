// The building blocks of every complex kernel plan.
//
// A block of length M with root exponent R maps u[0..M-1] to
//     Y[k] = sum_n u[n] * w_M^(R*n*k),   w_M = e^(-2*pi*i/M),
// R coprime to M and fixed by the plan.  Every block states its arithmetic
// for its own R (the association rules depend on it), and every block knows
// whether its inputs are source samples (a first stage) or computed values,
// since the association of a cosine sum depends on that too.
//
// Blocks compose through `Transform`s: a Transform is any function that maps
// a vector of values, a root exponent and a stage to the transformed vector.
// dp(), bf(), ct(a, b, fa, fb) and gt(n1, n2, f1, f2) make the standard ones,
// so that a plan reads like its plan string:
//     27 = CT 9x3 (9 = CT 3x3):   ct(9, 3, ct(3, 3, dp(), dp()), dp())
// A plan may pass its own lambda wherever a Transform is taken, for an
// arrangement of its own (written with the operators of graph.h).
#pragma once

#include <functional>

#include "graph.h"

namespace zdt::gen {

// Inputs of a block: source samples (first stage) or computed values.
enum class Stage { First, Later };

using Transform = std::function<CVec(const CVec& u, int R, Stage stage)>;

// Butterfly: Y0 = u0 + u1, Y1 = u0 - u1 (any odd R).
CVec butterfly(const CVec& u);

// DirectPrimeDFT of odd prime length p = u.size() with root exponent R.
//  - pairs j = 1..h in the order e_j = g^-(j-1) mod p (g the smallest
//    primitive root): a_j = u[e_j] + u[p-e_j], d_j = u[e_j] - u[p-e_j];
//  - Y[0] and the cosine sums T_k = u[0] + sum_j c_jk a_j: in a first stage
//    whose first coefficient is positive, ((c_1k a_1 +- c_2k a_2) +- ...) + u[0];
//    otherwise ((u[0] +- c_1k a_1) +- c_2k a_2) +- ...; when u[0] is held
//    negated, from the first term that enters with a plus sign;
//  - sine sums P_k = sum_j s_jk Im d_j, Q_k = sum_j -s_jk Re d_j, each from
//    its first positive term, or as the negated positive sum;
//  - Re Y[k] = Re T_k + P_k, Im Y[k] = Im T_k + Q_k, Y[p-k] with the signs turned.
// The optional `sineOrder` gives, per k = 1..h, the order in which the
// terms of both sine sums are taken (pair indices 1..h), for a plan whose
// sine sums are associated otherwise; the first positive rule still applies.
struct DirectPrimeOptions {
    std::vector<std::vector<int>> sineOrder;  // empty: pair order
    std::vector<std::vector<int>> cosineOrder;  // empty: pair order (u[0] placed by the rule)
};
CVec directPrime(const CVec& u, int R, Stage stage, const DirectPrimeOptions& opt = {});

// The pair order e_1..e_h of a prime (1-based pair j at index j-1).
std::vector<int> pairOrder(int p);
// The smallest primitive root of a prime.
int primitiveRoot(int p);
// a^e mod m for e >= 0; modInverse for a coprime to m.
long powMod(long a, long e, long m);
long modInverse(long a, long m);

// z * w_N^m, the twiddle of a Cooley-Tukey step:
//  m = 0: unchanged; N/2, N/4, 3N/4: signs and exchanges only;
//  odd multiple of N/8: p = sqrt(1/2)*x, q = sqrt(1/2)*y, then re = +-p +- q,
//  im = +-q -+ p (two multiplications, two additions);
//  otherwise re = gamma*x + sigma*y, im = gamma*y - sigma*x from the stored
//  |gamma| = |cos(2 pi m/N)|, |sigma| = |sin(2 pi m/N)| (four, two).
Cplx twiddle(Cplx z, long m, long N);

// CooleyTukeyStep CT a x b with root exponent R: for each n2 the a-point
// transform fa of u[b*n1 + n2]; twiddles w_N^(R*n2*k1); for each k1 the
// b-point transform fb over n2; output X[k1 + a*k2].  The a-point transforms
// have the stage of the step, the b-point transforms are later stages.
CVec cooleyTukey(const CVec& u, int a, int b, int R, Stage stage, const Transform& fa, const Transform& fb);

// GoodThomasStep GT n1 x n2 (coprime) with root exponent R: for each j2 the
// n1-point transform f1 with root R*n2 mod n1 of u[(n2*j1 + n1*j2) mod N];
// for each k1 the n2-point transform f2 with root R*n1 mod n2 over j2;
// output X[(n2*k1 + n1*k2) mod N].  No twiddles.
CVec goodThomas(const CVec& u, int n1, int n2, int R, Stage stage, const Transform& f1, const Transform& f2);

// The standard transforms, for composing plans.
Transform bf();                 // Butterfly
Transform dp(DirectPrimeOptions opt = {});  // DirectPrimeDFT of the input's length
Transform ct(int a, int b, Transform fa, Transform fb);
Transform gt(int n1, int n2, Transform f1, Transform f2);

// ---------------------------------------------------------------------------
// RaderStep of an odd prime p with root exponent r (complex form).
//
// Inner transforms work on real sequences of length M = p - 1, L = M/2:
//  - `RealForward`: the real-input form of a length-M plan; from M reals it
//    returns the half spectrum V[0..L] (V[0], V[L] with zero imaginary parts).
//  - `RealOutputInverse`: from E[0], E[L] (real parts of entries 0 and L) and
//    the doubled parts (2 Re E[k], 2 Im E[k]) in entry k, 0 < k < L, it returns
//    the M reals v[l] = E[0] + (-1)^l E[L] + sum_k (2Re E[k] cos(2pi kl/M)
//    - 2Im E[k] sin(2pi kl/M)).  Where the step folds, the entries named in
//    `RaderOptions::fold` hold that part already multiplied by sin(pi/3) (the
//    callback must then not multiply it again); the flag vector tells which.
using RealForward = std::function<CVec(const RVec& v)>;
struct FoldInfo {
    std::vector<bool> re, im;  // per k = 0..L: that doubled part arrives multiplied by sin(pi/3)
};
using RealOutputInverse = std::function<RVec(const CVec& half, const FoldInfo& folded)>;

struct RaderOptions {
    // Fold sin(pi/3) into the products of these parts (M divisible by 6,
    // k = M/6 and M/3): `foldIm` folds the imaginary parts, else the real parts.
    bool fold = false;
    bool foldIm = true;
    // The conjugated reading of the second transform: the inverse is given
    // conj(E), conj(F) and its result l is output g^l (instead of g^-l).
    bool conjugatedReading = false;
};

// The spectrum B[k] of p for root exponent r, k = 0..M-1, in extended precision.
struct ExactComplex {
    Exact re, im;
};
std::vector<ExactComplex> raderSpectrum(int p, int r);

// The whole step: reorder, first inner transforms of the real and imaginary
// parts, output 0, the products by the spectrum, second inner transforms,
// outputs.  Returns Y[0..p-1].
CVec raderStep(const CVec& y, int r, const RealForward& first, const RealOutputInverse& second,
               const RaderOptions& opt = {});

// The pieces of the step, for plans that arrange it otherwise.
// Products of step 4 for one half spectrum pair: from P, Q (the first
// transforms of the real and imaginary parts) and y[0], the half spectra E
// (real parts of the outputs) and F (imaginary parts), with entries 0 and L
// real and the doubled parts in between (folded where the options say).
struct RaderProducts {
    CVec E, F;
    FoldInfo folded;
};
RaderProducts raderProducts(const CVec& P, const CVec& Q, Cplx y0, int p, int r, const RaderOptions& opt = {});
// The constants of the step (the stored form): 1/M, sqrt(p)/M, 2|Re B[k]|, 2|Im B[k]|,
// and the folded sqrt(3)|Re B[k]|, sqrt(3)|Im B[k]|.
Const raderInvM(int p);
Const raderSqrtP(int p);
Const raderRe2(int p, int r, int k);
Const raderIm2(int p, int r, int k);
Const raderRe3(int p, int r, int k);
Const raderIm3(int p, int r, int k);

}  // namespace zdt::gen
