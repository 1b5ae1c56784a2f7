// Length 37: the real forward RaderStep, p = 37, g = 2, r = 1 (M = 36, L = 18),
// first transform GT 4 x 9 (9 = CT 3 x 3), second transform split into the real
// inverse of length 18 and the odd-frequency part, both through folded 9-point
// syntheses (see real_rader37.h).
#include "constant_listings.h"
#include "real_rader37.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 37, "RaderStep (p = 37, g = 2), first transform GT 4x9 (9 = CT 3x3), second transform GT 9x2 and the odd frequencies", 228, 400, 52) {
    const Const s3 = sinC(1, 3);
    list3();
    literal(cosC(1, 18), "0.9396926207859084");
    literal(sinC(1, 18), "0.3420201433256687");
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(foldedC(s3, cosC(1, 3)), "0.4330127018922193");
    literal(foldedC(s3, s3), "0.7499999999999999");
    literal(foldedC(s3, cosC(1, 18)), "0.8137976813493737");
    literal(foldedC(s3, sinC(1, 18)), "0.2961981327260238");
    literal(foldedC(s3, cosC(1, 9)), "0.6634139481689384");
    literal(foldedC(s3, sinC(1, 9)), "0.5566703992264194");
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(s3, sinC(2, 9)), "0.8528685319524432");
    listRader(37, 1, "0.027777777777777776", "0.1689656258416172",
              {{"0.2901947258762823", "0.1731604803001738"},
               {"0.19211188317920547", "0.27801178968802176"},
               {"0.3200973041246296", "0.10832934393017396"},
               {"0.3103516055691282", "0.13371391769319224"},
               {"0.2428863539037016", "0.2349547827807796"},
               {"0.07684148255397624", "0.3290788923998385"},
               {"0.25364370716273305", "0.22329890434335598"},
               {"0.24397448521981976", "0.2338246809597342"},
               {"0.21843027770589768", "0.2578482977363278"},
               {"0.22496483527968195", "0.25216731301218065"},
               {"0.1782451073659696", "0.2870996561549517"},
               {"0.12424540759822991", "0.31426200781346003"},
               {"0.3301590368394409", "0.0720592898761167"},
               {"0.17138312220807392", "0.2912479292396942"},
               {"0.15947907926271018", "0.29793280138601"},
               {"0.10416787634306993", "0.32147563578344845"},
               {"0.33687558817523006", "0.02669024083425076"}});
    negatedAtStore({});
    setHalfSpectrum(realRader37(realInputs()));
}

}  // namespace zdt::gen
