// Length 27: CT 9x3 (9 = CT 3x3), a radix-3 decimation in time in three
// stages of 3-point direct transforms.
//  - Stage 1: the 3-point transforms of x[j], x[j+9], x[j+18], j = n2 + 3*m2.
//  - Inner twiddles of each 9-point transform: w9^(m2*q), four general ones.
//  - Stage 2 gives the 9-point outputs B[n2][k1].
//  - Outer twiddles w27^(n2*k1), sixteen general ones; 3, 6 and 12 share the
//    pairs of w9^1, w9^2 and w9^4.
//  - Stage 3: the 3-point transforms over n2 give X[k1 + 9*k2].
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 27, "CT 9x3 (9 = CT 3x3)", 220, 380, 26) {
    list3();
    literal(cosC(1, 9), "0.76604444311897801", "0.76604444311897812");  // w9^1, w27^3
    literal(sinC(1, 9), "0.64278760968653936", "0.64278760968653925");
    literal(cosC(2, 9), "0.17364817766693036", "0.17364817766693033");  // w9^2, w27^6
    literal(sinC(2, 9), "0.98480775301220802");
    literal(sinC(4, 9), "0.34202014332566871");  // w9^4, w27^12
    literal(cosC(4, 9), "0.93969262078590843");
    literal(cosC(1, 27), "0.97304487057982381");  // e = 1
    literal(sinC(1, 27), "0.23061587074244017", "0.23061587074244028");
    literal(cosC(4, 27), "0.59715859170278618");  // e = 4
    literal(sinC(4, 27), "0.80212319275504373");
    literal(sinC(7, 27), "0.99830815827126818");  // e = 7
    literal(cosC(7, 27), "0.058144828910475829");
    literal(cosC(2, 27), "0.89363264032341228");  // e = 2
    literal(sinC(2, 27), "0.44879918020046217");
    literal(cosC(5, 27), "0.39607976603915684", "0.39607976603915679");  // e = 5
    literal(sinC(5, 27), "0.918216106880274");
    literal(sinC(8, 27), "0.9579895123154889");  // e = 8
    literal(cosC(8, 27), "0.28680323271109026", "0.28680323271109021");
    literal(cosC(14, 27), "0.99323835774194302");  // e = 14
    literal(sinC(14, 27), "0.11609291412523023");
    literal(sinC(10, 27), "0.72737364157304873", "0.72737364157304862");  // e = 10
    literal(cosC(10, 27), "0.6862416378687336");
    literal(cosC(16, 27), "0.83548781141293638", "0.83548781141293649");  // e = 16
    literal(sinC(16, 27), "0.54950897807080601");
    const Transform nine = ct(3, 3, dp(), dp());
    setOutputs(cooleyTukey(inputs(), 9, 3, 1, Stage::First, nine, dp()));
}

}  // namespace zdt::gen
