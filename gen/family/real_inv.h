// The plan API of the real inverse DFT family (half spectrum to N real
// samples, from the CCS, Pack and Perm layouts).
//
// One file per length, dft_real_inv/plan_<N>.cpp (every .cpp there is
// compiled into the generator), holds the plan of that length:
//
//     #include "real_inv.h"
//     namespace zdt::gen {
//     ZDT_PLAN(RealInv, 5, "DirectPrimeDFT (p = 5)", 8, 12, 4, 4) {
//         const Const c1 = cosC(1, 5), c2 = cosC(2, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
//         literal(c1, "0.30901699437494745");
//         ...
//         const Real re0 = re0In(), a1 = reD(1), a2 = reD(2), b1 = imD(1), b2 = imD(2);
//         ...
//         setRealOutput(0, (a1 + a2) + re0);
//         ...
//     }
//     }
//
// The four numbers are the figures of the length: multiplications by
// algorithm constants, additions and subtractions, distinct algorithm
// constants (the doublings by 2.0 and the scale multiplications not
// counted) and the number of doublings.  The body builds the arithmetic
// between reading and the scale: it takes the spectrum values as read
// (re0In(), reHalfIn(), and the doubled paired values reD(k), imD(k), or an
// undoubled imaginary part imRaw(k) where the doubling is folded into the
// value's one product) and sets the N real outputs before their scale.
//
// One graph serves all three layouts unless the body asks which layout it
// is building (realInvLayout()): then it is run once per layout, and a
// layout whose graph differs from the others gets a body of its own.
#pragma once

#include <vector>

#include "blocks.h"
#include "doubling_folded_constants.h"
#include "graph.h"
#include "registry.h"

namespace zdt::gen {

enum class RealLayout { CCS = 0, Pack = 1, Perm = 2 };

// Inside a plan body ------------------------------------------------------
// The layout whose kernel is being built.  Asking makes the body run once
// per layout; a plan that does not ask builds one graph for all three.
RealLayout realInvLayout();
// The length being built.
int realInvLength();
// Re 0 and, for even N, Re N/2, as read (never doubled).
Real re0In();
Real reHalfIn();
// The paired values 0 < k < N/2, doubled right after reading: 2 Re k, 2 Im k.
Real reD(int k);
Real imD(int k);
// An imaginary part read without doubling (its 2 folded into the value's one
// product, e.g. with sqrt3Folded()).  A value is either doubled or folded.
Real imRaw(int k);
// The doubled spectrum H[k] for k = 0..N-1: H[0] = Re 0, H[N/2] = Re N/2,
// H[k] = (2 Re k, 2 Im k), H[N-k] = conj H[k] for 0 < k < N/2.
Cplx spectrumH(int k);
// The folded constants 2 sin(pi/3) = sqrt(3) and 2 cos(pi/4) = sqrt(2):
// blocks/doubling_folded_constants.h.
// Output x[n] before its scale multiplication.
void setRealOutput(int n, Real v);
void setRealOutputs(const RVec& x);

}  // namespace zdt::gen
