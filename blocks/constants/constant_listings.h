// Constant listings of the blocks, with the digits the plans give: each call
// lists its constants (literal) in the order of the block.
#pragma once

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "blocks.h"
#include "graph.h"
#include "rader_digits.h"

namespace zdt::gen {

// The digits of |cos(2 pi m/p)| and sin(2 pi m/p), m = 1..(p-1)/2, of the
// odd-prime blocks of lengths 3, 5, 7 and 11.
inline const std::vector<const char*>& primeCosDigits(int p) {
    static const std::vector<const char*> c3{"0.5"}, c5{"0.30901699437494745", "0.8090169943749475"};
    static const std::vector<const char*> c7{"0.6234898018587335", "0.2225209339563144", "0.9009688679024191"};
    static const std::vector<const char*> c11{"0.8412535328311812", "0.41541501300188644", "0.14231483827328514",
                                              "0.6548607339452851", "0.9594929736144974"};
    switch (p) {
    case 3: return c3;
    case 5: return c5;
    case 7: return c7;
    case 11: return c11;
    default: throw std::logic_error("no listed cosine digits for " + std::to_string(p));
    }
}
inline const std::vector<const char*>& primeSinDigits(int p) {
    static const std::vector<const char*> s3{"0.8660254037844386"}, s5{"0.9510565162951535", "0.5877852522924731"};
    static const std::vector<const char*> s7{"0.7818314824680298", "0.9749279121818236", "0.4338837391175581"};
    static const std::vector<const char*> s11{"0.5406408174555976", "0.9096319953545183", "0.9898214418809327",
                                              "0.7557495743542583", "0.28173255684142967"};
    switch (p) {
    case 3: return s3;
    case 5: return s5;
    case 7: return s7;
    case 11: return s11;
    default: throw std::logic_error("no listed sine digits for " + std::to_string(p));
    }
}

// The constants of the odd-prime block of p: the cosines |cos(2 pi m/p)| for
// m in `order` (1-based; empty: m = 1..(p-1)/2), then the sines in
// `sineOrder` (empty: the same order).
inline void listPrime(int p, std::vector<int> order = {}, std::vector<int> sineOrder = {}) {
    if (order.empty())
        for (int m = 1; 2 * m < p; ++m) order.push_back(m);
    if (sineOrder.empty()) sineOrder = order;
    for (int m : order) literal(cosC(m, p), primeCosDigits(p)[m - 1]);
    for (int m : sineOrder) literal(sinC(m, p), primeSinDigits(p)[m - 1]);
}
inline void list3() { listPrime(3); }
inline void list5() { listPrime(5); }
inline void list7() { listPrime(7); }
inline void list11() { listPrime(11); }
// cos and sin of 2pi/9, 4pi/9, 8pi/9 (the twiddles of the 9-point steps).
inline void list9() {
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(cosC(4, 9), "0.9396926207859084");
    literal(sinC(4, 9), "0.3420201433256687");
}
// The constants of the folded nine-point step with root power 2 or 4 (and of a
// 27-point transform built on it): 1/2, sin(pi/3), the twiddles of 4 pi/9 and
// 8 pi/9 plain and multiplied by sin(pi/3), and the twiddle of 16 pi/9.
inline void listFoldedNinePoint() {
    const Const s3 = sinC(1, 3);
    list3();
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.98480775301220802");
    literal(cosC(4, 9), "0.93969262078590843");
    literal(sinC(4, 9), "0.34202014332566871");
    literal(foldedC(s3, sinC(2, 9)), "0.85286853195244317");
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(s3, sinC(4, 9)), "0.2961981327260238");
    literal(foldedC(s3, cosC(4, 9)), "0.81379768134937369");
    literal(cosC(8, 9), "0.76604444311897801");
    literal(sinC(8, 9), "0.64278760968653936");
}
// One twiddle of the nine-point steps: |cos| or sin of 2 pi m/9, m = 1, 2, 4.
struct NinePointTwiddle {
    bool sine;
    int m;
};
// The twiddles of a nine-point step with sin(pi/3) folded into its rotations:
// `plain` as they are, then `folded` multiplied by sin(pi/3), in the order given.
inline void listNinePointTwiddles(const std::vector<NinePointTwiddle>& plain,
                                  const std::vector<NinePointTwiddle>& folded) {
    static const std::map<int, std::pair<const char*, const char*>> digits{
        {1, {"0.766044443118978", "0.6427876096865394"}},
        {2, {"0.17364817766693036", "0.984807753012208"}},
        {4, {"0.9396926207859084", "0.3420201433256687"}}};
    static const std::map<int, std::pair<const char*, const char*>> foldedDigits{
        {1, {"0.6634139481689384", "0.5566703992264194"}},
        {2, {"0.1503837331804353", "0.8528685319524432"}},
        {4, {"0.8137976813493737", "0.2961981327260238"}}};
    const Const s3 = sinC(1, 3);
    for (const NinePointTwiddle& t : plain) {
        const auto& d = digits.at(t.m);
        literal(t.sine ? sinC(t.m, 9) : cosC(t.m, 9), t.sine ? d.second : d.first);
    }
    for (const NinePointTwiddle& t : folded) {
        const auto& d = foldedDigits.at(t.m);
        literal(foldedC(s3, t.sine ? sinC(t.m, 9) : cosC(t.m, 9)), t.sine ? d.second : d.first);
    }
}
constexpr NinePointTwiddle cos9(int m) { return {false, m}; }
constexpr NinePointTwiddle sin9(int m) { return {true, m}; }
// Root power 1: cos, sin of 2 pi/9 and 4 pi/9, plain then folded.
inline void listFoldedNinePointRoot1() {
    listNinePointTwiddles({cos9(1), sin9(1), cos9(2), sin9(2)}, {cos9(1), sin9(1), cos9(2), sin9(2)});
}
// Root power 2: cos, sin of 4 pi/9, sin, |cos| of 8 pi/9, plain then folded.
inline void listNinePointFolded() {
    listNinePointTwiddles({cos9(2), sin9(2), sin9(4), cos9(4)}, {cos9(2), sin9(2), sin9(4), cos9(4)});
}
// Root w9^+-4 (rotations by 2 pi 4/9 and 2 pi 8/9): sin, |cos| of 8 pi/9, cos,
// sin of 2 pi/9, then folded with the last two exchanged.
inline void listNinePointFoldedRoot4() {
    listNinePointTwiddles({sin9(4), cos9(4), cos9(1), sin9(1)}, {sin9(4), cos9(4), sin9(1), cos9(1)});
}
inline void listHalf() { literal(sqrtHalf(), "0.7071067811865476"); }

// cos and sin of 2 pi m/n, each pair cos first, for the m given: the twiddles
// of the 5 x 5 (n = 25) and the real 9 x 3 (n = 27) Cooley-Tukey steps.
inline void listTwiddles(int n, const std::vector<int>& ms) {
    static const std::map<std::pair<int, int>, std::pair<const char*, const char*>> digits{
        {{25, 1}, {"0.9685831611286311", "0.2486898871648548"}},
        {{25, 2}, {"0.8763066800438636", "0.48175367410171527"}},
        {{25, 3}, {"0.7289686274214116", "0.6845471059286887"}},
        {{25, 4}, {"0.5358267949789967", "0.8443279255020151"}},
        {{25, 6}, {"0.06279051952931337", "0.9980267284282716"}},
        {{25, 8}, {"0.42577929156507266", "0.9048270524660196"}},
        {{25, 12}, {"0.9921147013144779", "0.12533323356430426"}},
        {{25, 16}, {"0.6374239897486897", "0.7705132427757893"}},
        {{27, 1}, {"0.9730448705798238", "0.23061587074244017"}},
        {{27, 2}, {"0.8936326403234123", "0.44879918020046217"}},
        {{27, 4}, {"0.5971585917027862", "0.8021231927550437"}},
        {{27, 8}, {"0.28680323271109026", "0.9579895123154889"}},
        {{27, 16}, {"0.8354878114129364", "0.549508978070806"}}};
    for (int m : ms) {
        const auto& d = digits.at({n, m});
        literal(cosC(m, n), d.first);
        literal(sinC(m, n), d.second);
    }
}

// Whether a listing of a Rader spectrum gives the single-precision kernels'
// copies of the digit table's row (where it has them) or none.
enum class SingleCopies { None, Listed };

// The pairs (2|Re B[k]|, 2|Im B[k]|), k = 1..L-1, of a RaderStep (p, r) with
// the digits of rader_digits.h, each pair in the order Re, Im except for the k
// in `imFirst`.
inline void listRaderPairs(int p, int r, const std::vector<int>& imFirst = {},
                           SingleCopies copies = SingleCopies::None) {
    const RaderDigits& d = raderDigits(p, r);
    for (size_t i = 0; i < d.pairs.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const bool swap = std::find(imFirst.begin(), imFirst.end(), k) != imFirst.end();
        const bool single = copies == SingleCopies::Listed && !d.singleCopies.empty();
        const char* re32 = single ? d.singleCopies[i].first : nullptr;
        const char* im32 = single ? d.singleCopies[i].second : nullptr;
        if (swap) literal(raderIm2(p, r, k), d.pairs[i].second, im32);
        literal(raderRe2(p, r, k), d.pairs[i].first, re32);
        if (!swap) literal(raderIm2(p, r, k), d.pairs[i].second, im32);
    }
}

// 1/M and sqrt(p)/M of a RaderStep (p, r), in that order.
inline void listRaderScales(int p, int r) {
    const RaderDigits& d = raderDigits(p, r);
    literal(raderInvM(p), d.invM);
    literal(raderSqrtP(p), d.sqrtP);
}

// The stored form of a RaderStep (p, r) in the usual order: 1/M, sqrt(p)/M,
// then the pairs, each Re first.
inline void listRader(int p, int r, SingleCopies copies = SingleCopies::None) {
    listRaderScales(p, r);
    listRaderPairs(p, r, {}, copies);
}

// The rotations by e^(+-2 pi i k/60), k = 1, 7, 11, 13, of the odd halves of the
// 61-point Rader steps (the others, k = 3, 5, 9, are 3- and 5-point constants).
inline void listRotations60() {
    literal(cosC(1, 60), "0.9945218953682733");
    literal(sinC(1, 60), "0.10452846326765347");
    literal(cosC(7, 60), "0.7431448254773942");
    literal(sinC(7, 60), "0.6691306063588582");
    literal(cosC(11, 60), "0.4067366430758002");
    literal(sinC(11, 60), "0.9135454576426009");
    literal(cosC(13, 60), "0.20791169081775934");
    literal(sinC(13, 60), "0.9781476007338057");
}

// The constants of the inner transforms of the 41-point Rader steps: cos 2pi/5
// and |cos 4pi/5|, the 5-point sines sin(2 pi m/5) for m in `sineOrder`,
// sqrt(1/2), then cos and sin of 2pi/40 and of 6pi/40.
inline void listRader41Inner(const std::vector<int>& sineOrder) {
    static const char* const sines[2] = {"0.95105651629515353", "0.58778525229247314"};
    literal(cosC(1, 5), "0.30901699437494745");
    literal(cosC(2, 5), "0.80901699437494745");
    for (int m : sineOrder) literal(sinC(m, 5), sines[m - 1]);
    literal(sqrtHalf(), "0.70710678118654757");
    literal(cosC(1, 40), "0.98768834059513777");
    literal(sinC(1, 40), "0.15643446504023087");
    literal(cosC(3, 40), "0.8910065241883679");
    literal(sinC(3, 40), "0.4539904997395468");
}

}  // namespace zdt::gen
