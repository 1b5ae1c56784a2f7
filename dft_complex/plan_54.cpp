// Length 54: GoodThomasStep 27 x 2, the 27-point factors first.
//   n = (2*n1 + 27*n2) mod 54, k = (2*k1 + 27*k2) mod 54.
//   Two 27-point factors with root w27^2, on x[0], x[2], ..., x[52] and on
//   x[27], x[29], ..., x[53], x[1], ..., x[25]; each a CT 9x3 with root w27^2
//   (9-point transforms on the classes y[r + 3m], twiddles w27^(2 r a),
//   3-point transforms across the classes), every 9-point transform a CT 3x3
//   with root w9^2 (twiddles w9^(2 r' a')), every 3-point transform the
//   3-point transform with root w3^2; then 27 butterflies,
//   X[2 k1] = Y0[k1] + Y1[k1], X[(2 k1 + 27) mod 54] = Y0[k1] - Y1[k1].
#include "plan.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 54, "GT 27x2 (27 = CT 9x3 (9 = CT 3x3), root w27^2)", 440, 868, 26) {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.86602540378443860");
    literal(cosC(1, 27), "0.97304487057982381");
    literal(sinC(1, 27), "0.23061587074244017");
    literal(cosC(2, 27), "0.89363264032341228");
    literal(sinC(2, 27), "0.44879918020046217");
    literal(cosC(3, 27), "0.76604444311897801");   // cos(2pi/9)
    literal(sinC(3, 27), "0.64278760968653936");   // sin(2pi/9)
    literal(cosC(4, 27), "0.59715859170278618");
    literal(sinC(4, 27), "0.80212319275504373");
    literal(cosC(5, 27), "0.39607976603915684");
    literal(sinC(5, 27), "0.91821610688027400");
    literal(cosC(6, 27), "0.17364817766693036");   // cos(4pi/9)
    literal(sinC(6, 27), "0.98480775301220802");   // sin(4pi/9)
    literal(cosC(7, 27), "0.058144828910475829");
    literal(sinC(7, 27), "0.99830815827126818");
    literal(cosC(8, 27), "0.28680323271109026");
    literal(sinC(8, 27), "0.95798951231548890");
    literal(cosC(10, 27), "0.68624163786873360");
    literal(sinC(10, 27), "0.72737364157304873");
    literal(cosC(11, 27), "0.83548781141293638");
    literal(sinC(11, 27), "0.54950897807080601");
    literal(cosC(12, 27), "0.93969262078590843");  // |cos(8pi/9)| = cos(pi/9)
    literal(sinC(12, 27), "0.34202014332566871");  // sin(8pi/9) = sin(pi/9)
    literal(cosC(13, 27), "0.99323835774194302");
    literal(sinC(13, 27), "0.11609291412523023");
    const Transform nine = ct(3, 3, dp(), dp());
    setOutputs(goodThomas(inputs(), 27, 2, 1, Stage::First, ct(9, 3, nine, dp()), bf()));
}

}  // namespace zdt::gen
