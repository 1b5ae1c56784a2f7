// Length 62: GoodThomasStep 31x2, n = (2 j + 31 c) mod 62 on input and
// k = (2 k1 + 31 k2) mod 62 on output: two 31-point transforms with root
// w31^2 (the even and the odd samples), then 31 butterflies (class 0 minus
// class 1).
//
// The 31-point transform: RaderStep, g = 3, r = 2 (M = 30, L = 15);
// a[m] = y[3^m]; result l of the second inner transform is Y[3^-l mod 31].
// The imaginary parts of the products at k = 5 and 10 are formed with
// sqrt(3)|Re B[k]| and sqrt(3)|Im B[k]| (the sin(pi/3) of the real 3-point
// blocks of the second inner transform folded in).
//   First inner transform (real input), GT on 5, 3, 2 in that order, every
//     factor with its own root: six 5-point blocks on the classes m mod 6
//     (x_j = v[m], j = m mod 5; Re Z[1] = x0 + (c1 s1 - c2 s2),
//     Re Z[2] = (x0 - c2 s1) + c1 s2, Z[0] = x0 + (s1 + s2)); six 3-point
//     transforms over the blocks of one parity; fifteen butterflies across
//     the parities.
//   Second inner transform (real output), GT on 3, 5, 2 in that order:
//     six 3-point transforms on the frequency classes k mod 10 (classes 0
//     and 5 real, taking the folded imaginary parts as they come); six
//     real-output 5-point transforms; fifteen butterflies.
// These are the operations of the 31-point arrangement of rader_31.h.
#include "plan.h"
#include "rader_31.h"

namespace zdt::gen {

namespace {

struct K62 {
    Const c1, c2, s1, s2, half, h;
};

}  // namespace

ZDT_PLAN(Complex, 62, "GT 31x2 (31 = Rader(31), g = 3, root w31^2, inner DFT 30 = GT 5x3x2 first, GT 3x5x2 second, "
                     "folded at k = 5, 10); 2 = Butterfly",
                 768, 1508, 40) {
    K62 K{cosC(1, 5), cosC(2, 5), sinC(1, 5), sinC(2, 5), cosC(1, 3), sinC(1, 3)};
    literal(K.c1, "0.30901699437494745", "0.3090169943749474");
    literal(K.c2, "0.8090169943749475");
    literal(K.s1, "0.9510565162951535");
    literal(K.s2, "0.5877852522924731");
    literal(K.half, "0.5");
    literal(K.h, "0.8660254037844386");
    literal(raderInvM(31), "0.03333333333333333");
    static const char* const lit[14][2] = {
        {"0.15196895108646355", "0.3386491040641593"},  {"0.29980901846811486", "0.21884316352804659"},
        {"0.3706718127322113", "0.019498333867134416"}, {"0.3665614991633792", "0.05839901633481273"},
        {"0.26685240283098827", "0.2580069240952765"},  {"0.2970284107916672", "0.2226025627892778"},
        {"0.24280988331200667", "0.2807510255436077"},  {"0.35531525594489755", "0.1073724670043011"},
        {"0.37108682864596165", "0.008505491359144194"}, {"0.3417205692768941", "0.1449304326594425"},
        {"0.06530829340975558", "0.36539376648991023"}, {"0.35709323166839874", "0.10130252550848416"},
        {"0.16747824020401147", "0.3312534027537607"},  {"0.2485676599132395", "0.2756662769056707"},
    };
    for (int k = 1; k <= 14; ++k) {
        literal(raderRe2(31, 2, k), lit[k - 1][0]);
        literal(raderIm2(31, 2, k), lit[k - 1][1], k == 9 ? "0.008505491359144239" : nullptr);
    }
    literal(raderSqrtP(31), "0.1855921454276674");
    literal(raderIm3(31, 2, 10), "0.12551343646454707");
    literal(raderRe3(31, 2, 10), "0.2959386939894704");
    literal(raderRe3(31, 2, 5), "0.23110095991255428");
    literal(raderIm3(31, 2, 5), "0.2234405506187928");
    Transform thirtyOne = [](const CVec& y, int R, Stage) { return raderThirtyOne(y, R); };
    setOutputs(goodThomas(inputs(), 31, 2, 1, Stage::First, thirtyOne, bf()));
}

}  // namespace zdt::gen
