// Length 46: GoodThomasStep 2 x 23, real form.  Butterflies on the pairs
// (x[2 n2], x[(2 n2 + 23) mod 46]), the even member first; the sums and the
// differences each through the real forward RaderStep of 23 with root w23^2
// (the inner transforms of the 23-point kernel, the spectrum of r = 2).
// Outputs X[2j] = U[j], X[23] = V[0] and X[k] = conj V[(23 - k)/2] for odd k.
#include "constant_listings.h"
#include "real_rader23.h"
#include "real_steps.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 46, "GoodThomasStep 2x23, the 23-point transforms RaderStep with root w23^2", 484, 646, 46) {
    literal(cosC(1, 11), "0.84125353283118121");
    literal(cosC(2, 11), "0.41541501300188644");
    literal(cosC(3, 11), "0.14231483827328514");
    literal(cosC(4, 11), "0.6548607339452851");
    literal(cosC(5, 11), "0.95949297361449737");
    literal(sinC(1, 11), "0.54064081745559756");
    literal(sinC(2, 11), "0.90963199535451833");
    literal(sinC(3, 11), "0.98982144188093268");
    literal(sinC(4, 11), "0.75574957435425827");
    literal(sinC(5, 11), "0.28173255684142967");
    listRader(23, 2, "0.045454545454545456", "0.21799234196875997",
              {{"0.17418154463549565", "0.39967916400094217"},
               {"0.41301011455623665", "0.13966134004205849"},
               {"0.2936565344532715", "0.32225530934492569"},
               {"0.072840776528751386", "0.42985679697172136"},
               {"0.41660152926021887", "0.12855275355334156"},
               {"0.27320128861116022", "0.3397700700904962"},
               {"0.18636627460459212", "0.39414496865760568"},
               {"0.43224774115426839", "0.056960818947165273"},
               {"0.40759646821155793", "0.15475065017493012"},
               {"0.40065815943044064", "0.1719176660785936"}});
    listRader(11, 10, "0.1", "0.33166247903554003",
              {{"0.19106037559687397", "0.63521329715047803"},
               {"0.52722111286496698", "0.40253931255148939"},
               {"0.50825560494310029", "0.42623495873042039"},
               {"0.4140324199662142", "0.51824430070857552"}});
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.80901699437494745");
    literal(sinC(1, 5), "0.95105651629515353");
    literal(sinC(2, 5), "0.58778525229247314");
    negatedAtStore({});
    setHalfSpectrum(realGoodThomas(2, 23, realButterfly(), realRader23, bf())(realInputs(), 1));
}

}  // namespace zdt::gen
