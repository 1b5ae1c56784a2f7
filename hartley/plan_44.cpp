// Hartley length 44: Good-Thomas 4x11 in Hartley form, read as the pair form
// of the real inverse Good-Thomas 11x4.  The pair sums and differences first;
// the 4-point transforms (root w4^3, the butterflies on the elements 22 apart
// first) on column 0 and on the partner columns j and 11 - j give each
// 11-point row in its pair form; the rows are the 11-point Rader steps with
// root w11^4 (first transform the real 5-point DFT of the pair sums and the
// odd-frequency 5-point transform of the differences, second transform the
// real inverse of length 10 as Good-Thomas 2x5), whose last additions give
// the outputs.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"
#include "real_rader11.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 44, "HartleyGoodThomasStep 4x11, rows by the 11-point RaderStep with root w11^4 from pair form", 200,
         400, 14) {
    list5();
    listRader(11, 7);
    setHartleyOutputs(realInvGoodThomasRader11(4, false, hartleyPairSpectrum(hartleyInputs())));
}

}  // namespace zdt::gen
