// Constant listings of the blocks, with the digits the plans give: each call
// lists its constants (literal) in the order of the block.
#pragma once

#include <utility>
#include <vector>

#include "blocks.h"
#include "graph.h"

namespace zdt::gen {

inline void list3() {
    literal(cosC(1, 3), "0.5");
    literal(sinC(1, 3), "0.8660254037844386");
}
inline void list5() {
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.8090169943749475");
    literal(sinC(1, 5), "0.9510565162951535");
    literal(sinC(2, 5), "0.5877852522924731");
}
inline void list7() {
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(cosC(3, 7), "0.9009688679024191");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.9749279121818236");
    literal(sinC(3, 7), "0.4338837391175581");
}
inline void list11() {
    literal(cosC(1, 11), "0.8412535328311812");
    literal(cosC(2, 11), "0.41541501300188644");
    literal(cosC(3, 11), "0.14231483827328514");
    literal(cosC(4, 11), "0.6548607339452851");
    literal(cosC(5, 11), "0.9594929736144974");
    literal(sinC(1, 11), "0.5406408174555976");
    literal(sinC(2, 11), "0.9096319953545183");
    literal(sinC(3, 11), "0.9898214418809327");
    literal(sinC(4, 11), "0.7557495743542583");
    literal(sinC(5, 11), "0.28173255684142967");
}
inline void listHalf() { literal(sqrtHalf(), "0.7071067811865476"); }

// The stored form of a RaderStep (p, r) with the digits a plan gives:
// 1/M, sqrt(p)/M and the pairs (2|Re B[k]|, 2|Im B[k]|) for k = 1..L-1
// (an empty string leaves the value to the nearest double).
inline void listRader(int p, int r, const char* invM, const char* sqrtP,
                      const std::vector<std::pair<const char*, const char*>>& pairs) {
    literal(raderInvM(p), invM);
    literal(raderSqrtP(p), sqrtP);
    for (size_t i = 0; i < pairs.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        if (*pairs[i].first) literal(raderRe2(p, r, k), pairs[i].first);
        if (*pairs[i].second) literal(raderIm2(p, r, k), pairs[i].second);
    }
}

// The stored spectrum of the 29-point Rader step with root w29^2 (g = 2), with
// the six 7-point constants before it, as the complex plans of 58 and 59 list them.
inline void listRaderSpectrum29Root2() {
    list7();
    literal(raderInvM(29), "0.03571428571428571");
    literal(raderSqrtP(29), "0.192327314540518");
    static const char* const lit[13][4] = {
        {"0.2104429024827267", "0.3219828698364479", "0.21044290248272673", "0.32198286983644786"},
        {"0.3298297662985413", "0.19791793485411824", nullptr, "0.19791793485411818"},
        {"0.384463442096457", "0.012126226322052493", "0.38446344209645694", "0.012126226322052486"},
        {"0.3609030660383976", "0.1330720128259635", nullptr, "0.13307201282596354"},
        {"0.13150502224471183", "0.36147698792300353", nullptr, nullptr},
        {"0.38084126020120657", "0.054028864524680344", nullptr, "0.05402886452468035"},
        {"0.3777140697119294", "0.07274108340629194", nullptr, "0.07274108340629193"},
        {"0.2786653006997481", "0.26515058713755163", "0.27866530069974804", "0.2651505871375516"},
        {"0.3603875070846735", "0.13446199615788765", nullptr, nullptr},
        {"0.2987602224736464", "0.24228395147216553", nullptr, "0.24228395147216555"},
        {"0.019970959548377194", "0.3841358411398062", "0.01997095954837718", "0.38413584113980626"},
        {"0.08413784916151361", "0.3753398540149231", "0.08413784916151365", nullptr},
        {"0.18008605375739928", "0.3398943908268515", nullptr, "0.33989439082685147"},
    };
    for (int k = 1; k <= 13; ++k) {
        literal(raderRe2(29, 2, k), lit[k - 1][0], lit[k - 1][2]);
        literal(raderIm2(29, 2, k), lit[k - 1][1], lit[k - 1][3]);
    }
}

}  // namespace zdt::gen
