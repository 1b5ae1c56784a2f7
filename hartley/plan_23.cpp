// Hartley length 23: the Hartley RaderStep with g = 5 (M = 22, L = 11), pairs
// x[5^m] +- x[23 - 5^m] first; the first transform GT 2x11 (the real 11-point
// DirectPrimeDFT with root w11^2 of the sums and of the alternated
// differences); the products by the spectrum of 23; the second transform split
// by parity, e(l) and o(l) each a direct real-output 11-point transform; the
// outputs H[5^-l] = e(l) + o(l), H[23 - 5^-l] = e(l) - o(l).
#include "hartley.h"
#include "real_rader23.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 23, "RaderStep (p = 23, g = 5), pairs first, first transform GT 2x11 (11 = Direct(11), root w11^2), "
                      "second transform by parity, both parts Direct(11), outputs e +- o",
         242, 306, 32) {
    listHartley23(1);
    setHartleyOutputs(hartley23(hartleyInputs(), 1));
}

}  // namespace zdt::gen
