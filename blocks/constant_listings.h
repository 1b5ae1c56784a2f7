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

}  // namespace zdt::gen
