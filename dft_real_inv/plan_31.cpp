// Length 31: RaderStep (g = 3, M = 30) in real inverse form.  Reading
// u[m], v[m] from H[3^m mod 31]; first transform: the real-input DFT of length 15
// as GT 3x5 (3-point transforms with root 2 on the data, then 5-point transforms
// with root 3), on u and on the alternated v; products with the spectrum of 31 for
// the root w31^-1; second transform: GT 5x3x2 in real inverse form (2-point, then
// 3-point, then 5-point transforms); result l goes to x[21^l mod 31].
#include "constant_listings.h"
#include "real_inv.h"
#include "real_rader31.h"

namespace zdt::gen {

ZDT_PLAN(RealInv, 31, "RaderStep (p = 31), inner DFT 15 = GT 3x5, second transform GT 5x3x2 (real inverse)", 194, 316, 36, 30) {
    list3();
    list5();
    listRader(31, 30, "0.03333333333333333", "0.1855921454276674",
              {{"0.3690354256607867", "0.03988273291964531"},
               {"0.3711833750943932", "0.0008245188371257438"},
               {"0.3113406289275034", "0.20210094150400285"},
               {"0.057732967694591485", "0.36666699090448956"},
               {"0.26685240283098827", "0.2580069240952765"},
               {"0.30349444463155195", "0.21370283071490567"},
               {"0.031416009621091305", "0.36985241937462743"},
               {"0.2243441278127178", "0.2957152178933792"},
               {"0.12276133942171241", "0.35029620511956006"},
               {"0.3417205692768941", "0.1449304326594425"},
               {"0.3676914951710987", "0.05080100546858957"},
               {"0.3484386235098738", "0.127938670558679"},
               {"0.05921312239730459", "0.36643087194413576"},
               {"0.18536257780875892", "0.3215874570406464"}});
    setRealOutputs(realInvRader31(1, re0In(), spectrumH));
}

}  // namespace zdt::gen
