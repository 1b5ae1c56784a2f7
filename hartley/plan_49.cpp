// Hartley length 49: the real forward arrangement Cooley-Tukey 7x7 (real
// 7-point transforms of the classes n mod 7, the twiddles w49^(n2 k1), the
// real column 0 and the complex columns 1 to 3), then the combine.
#include "constant_listings.h"
#include "hartley.h"
#include "real_steps.h"

namespace zdt::gen {

ZDT_PLAN(Hartley, 49, "CooleyTukeyStep 7x7, then HartleyCombine", 324, 456, 30) {
    list7();
    const struct {
        int m;
        const char *c, *s;
    } tw[12] = {{1, "0.9917900138232462", "0.12787716168450602"},  {6, "0.7183493500977276", "0.6956825506034864"},
                {5, "0.8014136218679566", "0.598110530491216"},    {2, "0.9672948630390295", "0.2536545839095074"},
                {4, "0.8713187041233893", "0.4907175520039379"},   {3, "0.9269167573460217", "0.37526700487937414"},
                {12, "0.03205157757165517", "0.9994862162006879"}, {10, "0.28452758663103245", "0.9586678530366606"},
                {8, "0.518392568310525", "0.8551427630053462"},    {18, "0.6723008902613168", "0.7402779970753155"},
                {15, "0.3453650544213076", "0.9384684220497604"},  {9, "0.40478334312239383", "0.9144126230158125"}};
    for (const auto& t : tw) {
        literal(cosC(t.m, 49), t.c);
        literal(sinC(t.m, 49), t.s);
    }
    const CVec X = realCooleyTukey(7, 7, realPrime(), realPrime(), complexPrime())(hartleyInputs(), 1);
    setHartleyOutputs(hartleyCombine(X, 49));
}

}  // namespace zdt::gen
