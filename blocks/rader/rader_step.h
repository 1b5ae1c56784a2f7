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
#pragma once

#include <functional>
#include <vector>

#include "graph.h"
#include "rader_spectrum.h"

namespace zdt::gen {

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

// The whole step: reorder, first inner transforms of the real and imaginary
// parts, output 0, the products by the spectrum, second inner transforms,
// outputs.  Returns Y[0..p-1].
CVec raderStep(const CVec& y, int r, const RealForward& first, const RealOutputInverse& second,
               const RaderOptions& opt = {});
// The same with a second inner transform of its own for the real parts of the
// outputs (from E) and for the imaginary parts (from F), for a plan whose two
// second transforms associate their sums differently.
CVec raderStep(const CVec& y, int r, const RealForward& first, const RealOutputInverse& secondOfRe,
               const RealOutputInverse& secondOfIm, const RaderOptions& opt = {});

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

// The doubled product 2 B[k] z of one spectrum value B of p for the root r,
// from the four products of the parts of z with 2|Re B|, 2|Im B| (with
// sqrt3|Re B|, sqrt3|Im B| for the imaginary part where `foldIm`: that part
// then holds sin(pi/3) times its value).
Cplx raderDoubledProduct(Cplx z, int p, int r, int k, bool foldIm);

}  // namespace zdt::gen
