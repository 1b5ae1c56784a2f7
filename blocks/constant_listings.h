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
// m in `order` (1-based; empty: m = 1..(p-1)/2), then the sines in the same
// order.
inline void listPrime(int p, std::vector<int> order = {}) {
    if (order.empty())
        for (int m = 1; 2 * m < p; ++m) order.push_back(m);
    for (int m : order) literal(cosC(m, p), primeCosDigits(p)[m - 1]);
    for (int m : order) literal(sinC(m, p), primeSinDigits(p)[m - 1]);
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
inline void listHalf() { literal(sqrtHalf(), "0.7071067811865476"); }

// cos and sin of 2 pi m/25, each pair cos first, for the m given (the twiddles
// of the 5 x 5 Cooley-Tukey steps).
inline void listTwiddles25(const std::vector<int>& ms) {
    static const std::map<int, std::pair<const char*, const char*>> digits{
        {1, {"0.9685831611286311", "0.2486898871648548"}},
        {2, {"0.8763066800438636", "0.48175367410171527"}},
        {3, {"0.7289686274214116", "0.6845471059286887"}},
        {4, {"0.5358267949789967", "0.8443279255020151"}},
        {6, {"0.06279051952931337", "0.9980267284282716"}},
        {8, {"0.42577929156507266", "0.9048270524660196"}},
        {12, {"0.9921147013144779", "0.12533323356430426"}},
        {16, {"0.6374239897486897", "0.7705132427757893"}}};
    for (int m : ms) {
        literal(cosC(m, 25), digits.at(m).first);
        literal(sinC(m, 25), digits.at(m).second);
    }
}

// The pairs (2|Re B[k]|, 2|Im B[k]|), k = 1..pairs.size(), of a RaderStep
// (p, r) with the digits a plan gives, each pair in the order Re, Im except
// for the k in `imFirst` (an empty string leaves the value to the nearest
// double).
inline void listRaderPairs(int p, int r, const std::vector<std::pair<const char*, const char*>>& pairs,
                           const std::vector<int>& imFirst = {}) {
    for (size_t i = 0; i < pairs.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        const bool swap = std::find(imFirst.begin(), imFirst.end(), k) != imFirst.end();
        if (swap && *pairs[i].second) literal(raderIm2(p, r, k), pairs[i].second);
        if (*pairs[i].first) literal(raderRe2(p, r, k), pairs[i].first);
        if (!swap && *pairs[i].second) literal(raderIm2(p, r, k), pairs[i].second);
    }
}

// The stored form of a RaderStep (p, r) in the usual order: 1/M, sqrt(p)/M,
// then the pairs as listRaderPairs lists them.
inline void listRader(int p, int r, const char* invM, const char* sqrtP,
                      const std::vector<std::pair<const char*, const char*>>& pairs) {
    literal(raderInvM(p), invM);
    literal(raderSqrtP(p), sqrtP);
    listRaderPairs(p, r, pairs);
}

// The stored form of a RaderStep (p, r) with the digits of rader_digits.h.
inline void listRader(int p, int r) {
    const RaderDigits& d = raderDigits(p, r);
    listRader(p, r, d.invM, d.sqrtP, d.pairs);
}

// The listed pairs (2|Re B[k]|, 2|Im B[k]|), k = 1..8, of the 19-point Rader
// step with root w19 (r = 1) or its conjugate (r = 18): the same magnitudes.
inline void listRaderPairs19(int r) { listRaderPairs(19, r, raderDigits(19, 1).pairs); }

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

// The twiddle constants of the nine-point steps with sin(pi/3) folded into
// their twiddles (root power 2): cos, sin of 4pi/9 and 8pi/9, then the four
// products with sin(pi/3).
inline void listNinePointFolded() {
    const Const s3 = sinC(1, 3);
    literal(cosC(2, 9), "0.17364817766693036");
    literal(sinC(2, 9), "0.984807753012208");
    literal(sinC(4, 9), "0.3420201433256687");
    literal(cosC(4, 9), "0.9396926207859084");
    literal(foldedC(s3, cosC(2, 9)), "0.1503837331804353");
    literal(foldedC(s3, sinC(2, 9)), "0.8528685319524432");
    literal(foldedC(s3, sinC(4, 9)), "0.2961981327260238");
    literal(foldedC(s3, cosC(4, 9)), "0.8137976813493737");
}

// The stored spectrum of the 13-point Rader step with root w13^+-4 (r = 4 or 9;
// the factor 13 of a length 52), with the folded sqrt(3)|Re B[k]|,
// sqrt(3)|Im B[k]| of k = 2 and 4.
inline void listRaderSpectrum13Root4(int r) {
    listRader(13, r, "0.083333333333333329", "0.30046260628866572",
              {{"0.015496188988565052", "0.60072537755445432"},
               {"0.0077058589030924267", "0.60087580318205247"},
               {"0.57514072947400308", "0.17413860115213589"},
               {"0.57944001890096053", "0.15924941320823022"},
               {"0.32032887619788031", "0.50842946628309627"}});
    literal(raderRe3(13, r, 2), "0.0066734695680565302");
    literal(raderIm3(13, r, 2), "0.52037371007503586");
    literal(raderRe3(13, r, 4), "0.50180977633756707");
    literal(raderIm3(13, r, 4), "0.13791403737609248");
}

// The stored spectrum of the 53-point Rader step with root w53^+-1 (r = 1 or 52).
inline void listRaderSpectrum53(int r) {
    listRader(53, r, "0.019230769230769232", "0.14000211325539458",
              {{"0.25351105895921316", "0.11888864474491956"},  {"0.24715000912420840", "0.13160258300584013"},
               {"0.019204834718356680", "0.27934484277921784"}, {"0.049641770378907886", "0.27556861486307382"},
               {"0.085501807304971839", "0.26663047052332334"}, {"0.18509085703434766", "0.21010412063116707"},
               {"0.027293242774612609", "0.27867085560343657"}, {"0.025151133819087939", "0.27887234952845302"},
               {"0.27926923264549403", "0.020274677839666994"}, {"0.14060198882334973", "0.24214344426976331"},
               {"0.23326162380743898", "0.15489151598012768"},  {"0.20532068893261132", "0.19038324915848870"},
               {"0.27729778231647623", "0.038836925551200704"}, {"0.091725032558934674", "0.26455412539963863"},
               {"0.10309300873453618", "0.26033478141417482"},  {"0.27552946855879379", "0.049858588223234149"},
               {"0.062487064695808406", "0.27294272954157839"}, {"0.25193814696017813", "0.12218648440059575"},
               {"0.085562957586069396", "0.26661085340441382"}, {"0.0055689766070626109", "0.27994884061816599"},
               {"0.26086120632016074", "0.10175361370042776"},  {"0.17875918651855408", "0.21551686731931247"},
               {"0.015387675100292096", "0.27958109077495419"}, {"0.047995407437142458", "0.27586012348443550"},
               {"0.26811627900458912", "0.080721916457915377"}});
}

// The rotation constants of the 9-point step with root w9^+-4 (rotations by
// 2 pi 4/9 and 2 pi 8/9), plain and with sin(pi/3) folded in.
inline void listNinePointFoldedRoot4() {
    const Const s3 = sinC(1, 3);
    literal(sinC(4, 9), "0.3420201433256687");
    literal(cosC(4, 9), "0.9396926207859084");
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(foldedC(s3, sinC(4, 9)), "0.2961981327260238");
    literal(foldedC(s3, cosC(4, 9)), "0.8137976813493737");
    literal(foldedC(s3, sinC(1, 9)), "0.5566703992264194");
    literal(foldedC(s3, cosC(1, 9)), "0.6634139481689384");
}

// The stored spectrum of the 29-point Rader step with root w29^+-1 (g = 2), with
// the six 7-point constants before it (1/28, sqrt(29)/28, then the pairs).
inline void listRaderSpectrum29Root1() {
    list7();
    listRader(29, 1);
}

// The stored spectrum pairs of the 29-point Rader step with root w29^+-2 as the
// real inverse plans list it (double precision only).
inline void listRaderPairs29Root2() {
    const RaderDigits& d = raderDigits(29, 2);
    for (int k = 1; k <= 13; ++k) {
        literal(raderRe2(29, 2, k), d.pairs[k - 1].first);
        literal(raderIm2(29, 2, k), d.pairs[k - 1].second);
    }
}

// The stored spectrum of the 31-point Rader step with root w31^-2 (g = 3), with
// the 3- and 5-point constants before it: 1/30, the pairs of k = 1..14, then
// sqrt(31)/30 (the real inverse and the Hartley pair form of length 62).
inline void listRaderSpectrum31Root29() {
    list3();
    list5();
    literal(raderInvM(31), "0.03333333333333333");
    const RaderDigits& d = raderDigits(31, 2);
    for (int k = 1; k <= 14; ++k) {
        literal(raderRe2(31, 29, k), d.pairs[k - 1].first);
        literal(raderIm2(31, 29, k), d.pairs[k - 1].second);
    }
    literal(raderSqrtP(31), "0.1855921454276674");
}

// The stored spectrum of the 59-point Rader step with root w59^+-1 (g = 2):
// 1/58, sqrt(59)/58 and the pairs of k = 1..28.
inline void listRaderSpectrum59() {
    literal(raderInvM(59), "0.017241379310344827");
    literal(raderSqrtP(59), "0.13243354737704496");
    static const char* const lit[28][2] = {
        {"0.014845190038075226", "0.2644507481861329"}, {"0.26114224835741606", "0.04426402609688465"},
        {"0.25083970924567417", "0.08505303139228909"}, {"0.015691052751184386", "0.2644019076085337"},
        {"0.02305879622432487", "0.26386145948235246"}, {"0.06754835352935287", "0.2561089569283855"},
        {"0.25249265337152266", "0.08001273571676054"}, {"0.238593595389464", "0.11501162603233116"},
        {"0.06383237638193809", "0.2570603151186636"},  {"0.11074515450157817", "0.240603592321257"},
        {"0.21629167322460172", "0.15288063964143453"}, {"0.24939428176067635", "0.08920241088977601"},
        {"0.11725683642615767", "0.2374982361930323"},  {"0.13329431386769738", "0.22888251085220956"},
        {"0.2637823463954313", "0.02394684976343933"},  {"0.23880474209212857", "0.11457256668934326"},
        {"0.21011756140704396", "0.1612612423114406"},  {"0.23429573625085476", "0.12353172004850395"},
        {"0.2377423799688404", "0.11676103224202658"},  {"0.15410629769252931", "0.21542011720118803"},
        {"0.12971483875829226", "0.2309299428168255"},  {"0.20555395406945343", "0.1670393661682332"},
        {"0.0487750221655463", "0.26033742546207705"},  {"0.26473942475012313", "0.008222825940389141"},
        {"0.23533256479944387", "0.12154489634858227"}, {"0.2214129800967289", "0.14536461098959946"},
        {"0.25925932295435405", "0.05421421718259892"}, {"0.2507047860557157", "0.0854499159287465"},
    };
    for (int k = 1; k <= 28; ++k) {
        literal(raderRe2(59, 1, k), lit[k - 1][0]);
        literal(raderIm2(59, 1, k), lit[k - 1][1]);
    }
}

// The stored spectrum of the 61-point Rader step with root w61^+-1 (g = 2):
// 1/60, sqrt(61)/60 and the pairs of k = 1..29.
inline void listRaderSpectrum61() {
    listRader(61, 1, "0.016666666666666666", "0.13017082793177756",
              {{"0.20918808865965802", "0.15497780918795065"}, {"0.20457446421174474", "0.1610188385570314"},
               {"0.2389232519532707", "0.10340917490170637"},  {"0.035854723233524656", "0.2578608473569129"},
               {"0.2380667501964918", "0.1053660297660444"},   {"0.1602815043062281", "0.20515266792101527"},
               {"0.2406977012179139", "0.09920884237904211"},  {"0.25061611613274265", "0.07049354660050404"},
               {"0.24403592948183833", "0.09068761161102994"}, {"0.12042596856560206", "0.23081456598926853"},
               {"0.24096799804842803", "0.0985505032676676"},  {"0.19643012582250524", "0.17085954303793666"},
               {"0.25591390402746017", "0.047810579406671994"}, {"0.25795829907156226", "0.035146745480687275"},
               {"0.11042531820311542", "0.23576264945389142"}, {"0.2503173720628796", "0.07154712447968609"},
               {"0.20961095261841867", "0.15440539602027134"}, {"0.12208153447883047", "0.22994320324173947"},
               {"0.13608829619444568", "0.22194087820108896"}, {"0.005558934851007752", "0.2602823006297202"},
               {"0.256047285458026", "0.04709103298244708"},   {"0.02612376015167778", "0.25902765669579647"},
               {"0.09177478132326014", "0.24362915936079071"}, {"0.25149158340331434", "0.0673035010610264"},
               {"0.23335104576758062", "0.1154342549547329"},  {"0.1680594978185787", "0.1988310412655552"},
               {"0.25817133658934166", "0.0335460689418391"},  {"0.2113925121369927", "0.15195717683014903"},
               {"0.1192479770652986", "0.2314253610640195"}});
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

// The stored spectrum of the 13-point Rader step with root w13^4 (g = 2):
// 1/12, sqrt(13)/12 and the pairs (2|Re B[k]|, 2|Im B[k]|), k = 1..5.
inline void listRaderSpectrum13Root4() {
    listRader(13, 4);
}

// The stored spectrum of the 23-point Rader step with root w23^-1 (g = 5):
// 1/22, sqrt(23)/22 and the pairs (2|Re B[k]|, 2|Im B[k]|), k = 1..10.
inline void listRaderSpectrum23Root22() {
    listRader(23, 22);
}

// The stored spectrum of the 23-point Rader step with root w23^2 (g = 5; the
// magnitudes of w23^-2 too).
inline void listRaderSpectrum23Root2() {
    listRader(23, 2);
}

// The stored spectrum of the 11-point Rader step with root w11^-1 (g = 2).
inline void listRaderSpectrum11Root10() {
    listRader(11, 10, "0.1", "0.33166247903554003",
              {{"0.19106037559687397", "0.63521329715047803"},
               {"0.52722111286496698", "0.40253931255148939"},
               {"0.50825560494310029", "0.42623495873042039"},
               {"0.4140324199662142", "0.51824430070857552"}});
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

// The stored spectrum of the 41-point Rader step with root w41 (the magnitudes
// of w41^-1 too).
inline void listRaderSpectrum41() {
    listRader(41, 1, "0.025", "0.16007810593582122",
              {{"0.26209894211840329", "0.1838590344269595"},
               {"0.29985325557547343", "0.11219636857220389"},
               {"0.086560318096984931", "0.30823256046522535"},
               {"0.31744045345582561", "0.04161199958857812"},
               {"0.12834895928380738", "0.29330282073441361"},
               {"0.31967734584865859", "0.017504129545828598"},
               {"0.026176684051836208", "0.31908428543576123"},
               {"0.089215723402069735", "0.30747447812435652"},
               {"0.31553609283035089", "0.054193856859944857"},
               {"0.10597392847320844", "0.30210846807720454"},
               {"0.31168694027444166", "0.073152247144955607"},
               {"0.27100017789535119", "0.17046672279564715"},
               {"0.16968041280638679", "0.27149319974882274"},
               {"0.095234057047410878", "0.30566398933844091"},
               {"0.31925324418358669", "0.02402844310926492"},
               {"0.31860166157414316", "0.03151160488130024"},
               {"0.23997559587771949", "0.21192383863816136"},
               {"0.20984607269049432", "0.24179459418352547"},
               {"0.17218367347358107", "0.26991254618698857"}});
}

// The stored spectrum of the 47-point Rader step with root w47 (the magnitudes
// of w47^-1 too).
inline void listRaderSpectrum47() {
    listRader(47, 1, "0.021739130434782608", "0.14903596957393572",
              {{"0.28804350746847646", "0.07666693363263026"},
               {"0.008832023771285981", "0.29794106172777834"},
               {"0.08964948259048151", "0.2842707357056497"},
               {"0.05154770209002699", "0.29358084971028037"},
               {"0.1404413091327298", "0.2629127604291154"},
               {"0.15748304001523897", "0.2530730586509181"},
               {"0.19511817463101316", "0.2253348149666044"},
               {"0.0646717110823977", "0.2909715633752674"},
               {"0.1703926151559494", "0.24456745001673655"},
               {"0.298054979041257", "0.003179681758961217"},
               {"0.2980701900263497", "0.001021139083650161"},
               {"0.22698775350731962", "0.19319275520855517"},
               {"0.27472693761815065", "0.11563732379437512"},
               {"0.17896581968978056", "0.23836550985857277"},
               {"0.2625439499857037", "0.14112956895447787"},
               {"0.06103657603519695", "0.29175574937483584"},
               {"0.29791486856558863", "0.009675329189254478"},
               {"0.2977690620997712", "0.01343378441076761"},
               {"0.20849132949956667", "0.2130217041310005"},
               {"0.19315799475712483", "0.22701733407116498"},
               {"0.061064911787258154", "0.2917498199755859"},
               {"0.0076334157217799615", "0.297974179874349"}});
}

}  // namespace zdt::gen
