// Length 53: the real forward RaderStep, p = 53, g = 2, r = 1 (M = 52, L = 26),
// first transform GT 4 x 13 of 13-point Rader steps with root w13^4, second
// transform the real inverse of length 26 and the odd-frequency transform of
// length 26, both through real inverse Rader steps of 13 (see real_rader53.h).
#include "constant_listings.h"
#include "real_fwd.h"
#include "real_rader53.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 53, "RaderStep (p = 53, g = 2), first transform GT 4x13 of 13-point Rader steps, second transform GT 2x13 and the odd frequencies through 13-point real inverse Rader steps", 456, 844, 108) {
    listRealRader13Inner();
    listRader(13, 4);
    literal(raderRe3(13, 4, 2), "0.00667346956805653");
    literal(raderIm3(13, 4, 2), "0.5203737100750359");
    literal(raderRe3(13, 4, 4), "0.5018097763375671");
    literal(raderIm3(13, 4, 4), "0.13791403737609248");
    listRader(53, 1);
    literal(cosC(1, 52), "0.992708874098054");
    literal(sinC(1, 52), "0.12053668025532305");
    literal(cosC(3, 52), "0.9350162426854148");
    literal(sinC(3, 52), "0.3546048870425356");
    literal(cosC(5, 52), "0.8229838658936564");
    literal(sinC(5, 52), "0.5680647467311558");
    literal(cosC(7, 52), "0.6631226582407952");
    literal(sinC(7, 52), "0.7485107481711011");
    literal(cosC(9, 52), "0.46472317204376856");
    literal(sinC(9, 52), "0.8854560256532099");
    literal(cosC(11, 52), "0.23931566428755777");
    literal(sinC(11, 52), "0.970941817426052");
    listRader(13, 11);
    listRader(13, 12);
    literal(raderRe3(13, 11, 2), "0.4539935871705676");
    literal(raderIm3(13, 11, 2), "0.25440746086019866");
    literal(raderRe3(13, 11, 4), "0.3703419480749562");
    literal(raderIm3(13, 11, 4), "0.3656229954876741");
    literal(raderRe3(13, 12, 2), "0.4473201176025111");
    literal(raderIm3(13, 12, 2), "0.26596624921483725");
    literal(raderRe3(13, 12, 4), "0.13146782826261083");
    literal(raderIm3(13, 12, 4), "0.5035370328637666");
    negatedAtStore({4, 5, 6, 7, 8, 9, 11, 12, 17, 18, 21, 22, 23, 25});
    setHalfSpectrum(realRader53(realInputs()));
}

}  // namespace zdt::gen
