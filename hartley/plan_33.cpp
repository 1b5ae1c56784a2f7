// Hartley length 33: Good-Thomas 3x11 in Hartley form, read as the pair form
// of the real inverse Good-Thomas 11x3 (its 3-point column 0 unfolded).  The
// pair sums and differences first; the 3-point transforms with root w3^2 on
// column 0 and on the partner columns j and 11 - j give each 11-point row in
// its pair form; the rows are the 11-point Rader steps with root w11^3 (first
// transform the real 5-point DFT of the pair sums and the odd-frequency
// 5-point transform of the differences, second transform the real inverse of
// length 10 as Good-Thomas 2x5), whose last additions give the outputs.
#include "constant_listings.h"
#include "hartley.h"
#include "hartley_pair.h"
#include "real_rader11.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 33, "HartleyGoodThomasStep 3x11, rows by the 11-point RaderStep with root w11^3 from pair form", 172,
         300, 16) {
    list3();
    list5();
    listRader(11, 8);
    setHartleyOutputs(realInvGoodThomasRader11(3, false, hartleyPairSpectrum(hartleyInputs())));
}

}  // namespace zdt::gen
