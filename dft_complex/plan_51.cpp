// Length 51: GoodThomasStep 3 x 17, the 3-point transforms first.
//   n = (17*n1 + 3*n2) mod 51, k = (17*k1 + 3*k2) mod 51.
//   Seventeen 3-point transforms with root w3^17 = w3^2 on (x[3 n2],
//   x[3 n2 + 17], x[3 n2 + 34]) (indices mod 51), in the arrangement of the
//   length-3 kernel with its outputs 1 and 2 exchanged.
//   Three 17-point transforms with root w17^3, each a RaderStep (p = 17, g = 3,
//   r = 3): a[m] = v[3^m mod 17]; first inner transforms the real radix-2
//   arrangement of length 16 (the length-16 real forward kernel's arithmetic);
//   products by the spectrum of w17^3 (E[8] = -(sqrt17/16) P[8],
//   F[8] = -(sqrt17/16) Q[8]); second inner transforms the real-output
//   arrangement of length 16; result l is V[6^l mod 17].
#include "constant_listings.h"
#include "plan.h"
#include "rader_17.h"

namespace zdt::gen {

ZDT_PLAN(Complex, 51, "GT 3x17 (3 = Direct(3), root w3^2; 17 = Rader(17), g = 3, root w17^3, inner DFT 16 = "
                     "real radix-2 DIF 2x8, second transform its real-output form)",
                 392, 996, 21) {
    list3();
    literal(sqrtHalf(), "0.7071067811865476");
    literal(cosC(1, 16), "0.9238795325112867");
    literal(sinC(1, 16), "0.3826834323650898");
    literal(raderInvM(17), "0.0625");
    literal(raderRe2(17, 3, 1), "0.4314031601143256", "0.43140316011432567");
    literal(raderIm2(17, 3, 1), "0.281986371024157", "0.28198637102415713");
    literal(raderIm2(17, 3, 2), "0.51483037864984");
    literal(raderRe2(17, 3, 2), "0.023972509657154296", "0.02397250965715429");
    literal(raderIm2(17, 3, 3), "0.26714294104925057", "0.2671429410492504");
    literal(raderRe2(17, 3, 3), "0.4407489637509731", "0.44074896375097317");
    literal(raderIm2(17, 3, 4), "0.31717619283272513", "0.317176192832725");
    literal(raderRe2(17, 3, 4), "0.40623178445333147");
    literal(raderRe2(17, 3, 5), "0.508427430394848");
    literal(raderIm2(17, 3, 5), "0.08441888427414843", "0.08441888427414845");
    literal(raderRe2(17, 3, 6), "0.33572816326715627");
    literal(raderIm2(17, 3, 6), "0.39103912897466114", "0.3910391289746611");
    literal(raderIm2(17, 3, 7), "0.2616150950075063", "0.26161509500750635");
    literal(raderRe2(17, 3, 7), "0.4440524091413236", "0.4440524091413235");
    literal(raderSqrtP(17), "0.2576941016011038", "0.25769410160110373");
    setOutputs(goodThomas(inputs(), 3, 17, 1, Stage::First, dp(), rader17()));
}

}  // namespace zdt::gen
