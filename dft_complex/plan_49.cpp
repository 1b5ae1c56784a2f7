// Length 49: CooleyTukeyStep 7 x 7.
//   Seven 7-point transforms with root w7 on the classes x[n2 + 7 n1] (source
//   samples, the arrangement of the length-7 kernel), the twiddles w49^(n2 k1)
//   (four multiplications each for n2, k1 > 0, from the magnitudes of the pair
//   of e or 49 - e), seven 7-point transforms across the classes on computed
//   values: X[k1 + 7 k2].  The second-stage transforms start Z0 and t1 from
//   z0; those of k1 = 5 and 6 also take Re u1 = (s1 d1 + s3 d3) + s2 d2 and
//   Re u3 = (s3 d1 - s1 d2) + s2 d3.  Every sum is associated as listed in
//   h_helpers.h, independently of the sign its operands are held with.
// The single-precision kernel holds its own copies of fourteen constants.
#include "constant_listings.h"
#include "plan.h"
#include "seven_point.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 49, "CT 7x7 (7 = Direct(7))", 648, 912, 40) {
    list7();
    literal(cosC(1, 49), "0.9917900138232462", "0.9917900138232458");
    literal(sinC(1, 49), "0.12787716168450602", "0.12787716168450625");
    literal(cosC(6, 49), "0.7183493500977276");
    literal(sinC(6, 49), "0.6956825506034864");
    literal(cosC(3, 49), "0.9269167573460217");
    literal(sinC(3, 49), "0.37526700487937414", "0.37526700487937426");
    literal(cosC(4, 49), "0.8713187041233893", "0.8713187041233894");
    literal(sinC(4, 49), "0.4907175520039379", "0.49071755200393785");
    literal(cosC(2, 49), "0.9672948630390295", "0.9672948630390293");
    literal(sinC(2, 49), "0.2536545839095074", "0.2536545839095068");
    literal(cosC(5, 49), "0.8014136218679566");
    literal(sinC(5, 49), "0.598110530491216");
    literal(cosC(12, 49), "0.03205157757165517");
    literal(sinC(12, 49), "0.9994862162006879");
    literal(cosC(8, 49), "0.518392568310525");
    literal(sinC(8, 49), "0.8551427630053462");
    literal(cosC(10, 49), "0.28452758663103245");
    literal(sinC(10, 49), "0.9586678530366606");
    literal(sinC(18, 49), "0.7402779970753155", "0.7402779970753156");
    literal(cosC(18, 49), "0.6723008902613168");
    literal(cosC(9, 49), "0.40478334312239383");
    literal(sinC(9, 49), "0.9144126230158125");
    literal(sinC(15, 49), "0.9384684220497604");
    literal(cosC(15, 49), "0.3453650544213076", "0.34536505442130755");
    literal(sinC(24, 49), "0.06407021998071293", "0.06407021998071291");
    literal(cosC(24, 49), "0.9979453927503363");
    literal(sinC(16, 49), "0.8865993063730001");
    literal(cosC(16, 49), "0.46253829024083526");
    literal(sinC(20, 49), "0.5455349012105487");
    literal(cosC(20, 49), "0.8380881048918407", "0.8380881048918406");
    literal(cosC(19, 49), "0.7614459583691344", "0.7614459583691345");
    literal(sinC(19, 49), "0.6482283953077884", "0.6482283953077883");
    literal(cosC(13, 49), "0.09602302590768176", "0.09602302590768175");
    literal(sinC(13, 49), "0.9953791129491982");

    const CVec x = inputs();
    // First stage: y[n2][k1].
    CVec y[7];
    for (int n2 = 0; n2 < 7; ++n2) {
        CVec z(7);
        for (int n1 = 0; n1 < 7; ++n1) z[n1] = x[n2 + 7 * n1];
        y[n2] = sevenPoint(z, SevenForm::First);
    }
    // Twiddles and the second stage.
    CVec X(49);
    for (int k1 = 0; k1 < 7; ++k1) {
        CVec q(7);
        for (int n2 = 0; n2 < 7; ++n2) q[n2] = twiddle(y[n2][k1], long(n2) * k1, 49);
        CVec Z = sevenPoint(q, k1 >= 5 ? SevenForm::LaterRegrouped : SevenForm::Later);
        for (int k2 = 0; k2 < 7; ++k2) X[k1 + 7 * k2] = Z[k2];
    }
    setOutputs(X);
}

}  // namespace zdt::gen
