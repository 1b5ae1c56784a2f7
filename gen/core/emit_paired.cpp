#include <map>
#include <set>
#include <sstream>
#include <tuple>

#include "emit.h"

namespace zdt::gen {

// The body in two-lane form for the x86-64 build: the real and imaginary
// parts of one complex value, and generally any two operations of the same
// kind on operands that are themselves lanes of one pair, run as one packed
// operation.  Each lane performs exactly the operation of the scalar body on
// the same operands (a packed add, subtract or multiply rounds each lane as
// the scalar one does), so the results are the same bits.  A sum in one lane
// and a difference in the other run as one packed sum whose second operand
// has the sign bit of the difference's lane flipped by an exact XOR
// (a - b is a + (-b) bit for bit); values are otherwise only exchanged
// between lanes.
void emitPairedBody(std::ostream& o, const Analysed& a, const std::function<std::string(int)>& varName) {
    const Graph& g = a.graph;
    const auto& nodes = g.nodes();
    const int n = g.length();
    const size_t count = nodes.size();
    std::vector<Analysed::Form> form(count);
    std::vector<int> partner(count, -1), lane(count, -1), loadOf(2 * n, -1);
    for (size_t i = 0; i < count; ++i) {
        if (nodes[i].op == Op::Load) loadOf[nodes[i].input] = static_cast<int>(i);
        else if (a.live[i]) form[i] = a.formOf(static_cast<int>(i));
    }
    for (int k = 0; k < n; ++k) {
        int r = loadOf[2 * k], m = loadOf[2 * k + 1];
        partner[r] = m;
        partner[m] = r;
        lane[r] = 0;
        lane[m] = 1;
    }
    std::map<std::tuple<char, int, int>, std::vector<int>> byForm;
    for (size_t i = 0; i < count; ++i)
        if (a.live[i] && nodes[i].op != Op::Load)
            byForm[{form[i].op, form[i].first, form[i].second}].push_back(static_cast<int>(i));
    // Complementary quadruples: a + b and a - b in one lane, a' - b' and
    // a' + b' in the other (a multiplication by -i or +i between two
    // butterflies): one packed sum S and one packed difference D, whose lanes
    // are regrouped into the pairs (S0, D1) and (D0, S1).
    struct Blend {
        int a0, b0, a1, b1;  // operands in lane 0 and lane 1
        int p1, p2;          // lane-0 nodes of the pairs (S0, D1) and (D0, S1)
    };
    std::vector<Blend> blends;
    std::vector<int> blendOf(count, -1);
    auto unpairedWith = [&](char op, int x, int y, std::initializer_list<int> not_) {
        auto it = byForm.find({op, x, y});
        if (it == byForm.end()) return -1;
        for (int j : it->second) {
            bool clash = partner[j] >= 0;
            for (int q : not_) clash = clash || q == j;
            if (!clash) return j;
        }
        return -1;
    };
    auto tryBlend = [&](int i1) {
        bool any = false;
        {
            if (!a.live[i1] || nodes[i1].op == Op::Load || partner[i1] >= 0 || form[i1].op != '+') return false;
            for (int order = 0; order < 2 && partner[i1] < 0; ++order) {
                int x = order ? form[i1].second : form[i1].first, y = order ? form[i1].first : form[i1].second;
                int px = partner[x], py = partner[y];
                if (px < 0 || py < 0) continue;
                int i2 = unpairedWith('-', x, y, {i1});
                if (i2 < 0) continue;
                int j1 = unpairedWith('-', px, py, {i1, i2});
                if (j1 < 0) continue;
                int j2 = unpairedWith('+', px, py, {i1, i2, j1});
                if (j2 < 0) j2 = unpairedWith('+', py, px, {i1, i2, j1});
                if (j2 < 0) continue;
                Blend b;
                int s0, s1, d0, d1;  // lane contents of S and D
                if (lane[x] == 0) {
                    b = {x, y, px, py, 0, 0};
                    s0 = i1, s1 = j2, d0 = i2, d1 = j1;
                } else {
                    b = {px, py, x, y, 0, 0};
                    s0 = j2, s1 = i1, d0 = j1, d1 = i2;
                }
                b.p1 = s0;
                b.p2 = d0;
                partner[s0] = d1, partner[d1] = s0, lane[s0] = 0, lane[d1] = 1;
                partner[d0] = s1, partner[s1] = d0, lane[d0] = 0, lane[s1] = 1;
                for (int q : {s0, s1, d0, d1}) blendOf[q] = static_cast<int>(blends.size());
                blends.push_back(b);
                any = true;
            }
        }
        return any;
    };
    // A node of a complementary quadruple: its '+' member.
    auto blendAt = [&](int i) {
        if (form[i].op == '+') return tryBlend(i);
        if (form[i].op != '-') return false;
        for (int order = 0; order < 2; ++order) {
            int x = order ? form[i].second : form[i].first, y = order ? form[i].first : form[i].second;
            auto it = byForm.find({'+', x, y});
            if (it == byForm.end()) continue;
            for (int j : it->second)
                if (partner[j] < 0 && tryBlend(j)) return true;
        }
        return false;
    };
    // Pairs of the same operation on the two lanes of operand pairs.
    // mixedSigns: a sum may pair with a difference (lane signs differ).
    auto pairSame = [&](bool mixedSigns) {
        bool any = false;
        for (size_t ii = 0; ii < count; ++ii) {
            int i = static_cast<int>(ii);
            if (!a.live[i] || nodes[i].op == Op::Load || partner[i] >= 0) continue;
            const Analysed::Form& f = form[i];
            // Operands whose pairs lie in opposite lane orders: a multiplication
            // by -i or +i lies between; the complementary quadruple keeps the
            // complex values together where it exists.
            if (f.op != '*' && lane[f.first] >= 0 && lane[f.second] >= 0 && lane[f.first] != lane[f.second] &&
                blendAt(i)) {
                any = true;
                continue;
            }
            int pf = partner[f.first];
            if (pf < 0) continue;
            std::vector<std::tuple<char, int, int>> keys;
            if (f.op == '*') {
                keys.push_back({'*', pf, f.second});
            } else {
                int ps = partner[f.second];
                if (ps < 0) continue;
                keys.push_back({f.op, pf, ps});
                if (f.op == '+') keys.push_back({'+', ps, pf});
                if (mixedSigns) {
                    const char other = f.op == '+' ? '-' : '+';
                    keys.push_back({other, pf, ps});
                    keys.push_back({other, ps, pf});
                }
            }
            int found = -1;
            for (const auto& key : keys) {
                auto it = byForm.find(key);
                if (it == byForm.end()) continue;
                for (int j : it->second)
                    if (j != i && partner[j] < 0) {
                        found = j;
                        break;
                    }
                if (found >= 0) break;
            }
            if (found < 0) continue;
            partner[i] = found;
            partner[found] = i;
            lane[i] = lane[f.first];
            lane[found] = 1 - lane[i];
            any = true;
        }
        return any;
    };
    // Pairs of one kind first; then a sum beside a difference, after which
    // further pairs of one kind may appear.
    for (;;) {
        while (pairSame(false)) {
        }
        if (!pairSame(true)) break;
    }

    auto pairName = [&](int i) { return "v" + std::to_string(lane[i] == 0 ? i : partner[i]); };
    auto scalarOf = [&](int i) {
        if (partner[i] >= 0) return pairName(i) + "[" + std::to_string(lane[i]) + "]";
        return varName(i);
    };
    std::set<int> swappedMade;
    // The pair of x (lane 0) and y (lane 1) as a vector expression.
    auto vectorOf = [&](int x, int y) -> std::string {
        if (partner[x] == y && lane[x] == 0) return pairName(x);
        if (partner[x] == y && lane[x] == 1) {
            int lo = partner[x];
            if (!swappedMade.count(lo)) {
                o << "    const v2d w" << lo << " = __builtin_shuffle(v" << lo << ", kSwap);\n";
                swappedMade.insert(lo);
            }
            return "w" + std::to_string(lo);
        }
        return "v2d{" + scalarOf(x) + ", " + scalarOf(y) + "}";
    };
    for (int k = 0; k < n; ++k)
        o << "    const v2d v" << loadOf[2 * k] << " = kExchange ? v2d{ld<E>(source, " << 2 * k + 1 << "), ld<E>(source, "
          << 2 * k << ")} : v2d{ld<E>(source, " << 2 * k << "), ld<E>(source, " << 2 * k + 1 << ")};\n";
    std::vector<bool> done(count, false);
    for (int in = 0; in < 2 * n; ++in) done[loadOf[in]] = true;
    std::function<void(int)> need = [&](int i) {
        if (done[i]) return;
        const Analysed::Form& f = form[i];
        if (blendOf[i] >= 0) {
            const Blend& b = blends[blendOf[i]];
            for (int q : {b.p1, partner[b.p1], b.p2, partner[b.p2]}) done[q] = true;
            need(b.a0);
            need(b.a1);
            need(b.b0);
            need(b.b1);
            std::string va = vectorOf(b.a0, b.a1), vb = vectorOf(b.b0, b.b1);
            o << "    const v2d s" << b.p1 << " = " << va << " + " << vb << ";\n"
              << "    const v2d d" << b.p1 << " = " << va << " - " << vb << ";\n"
              << "    const v2d v" << b.p1 << " = __builtin_shuffle(s" << b.p1 << ", d" << b.p1 << ", kBlend);\n"
              << "    const v2d v" << b.p2 << " = __builtin_shuffle(d" << b.p1 << ", s" << b.p1 << ", kBlend);\n";
            return;
        }
        if (partner[i] >= 0) {
            int lo = lane[i] == 0 ? i : partner[i], hi = partner[lo];
            done[lo] = done[hi] = true;
            const Analysed::Form &fl = form[lo], &fh = form[hi];
            need(fl.first);
            need(fh.first);
            if (fl.op == '*') {
                std::string v = vectorOf(fl.first, fh.first);
                o << "    const v2d v" << lo << " = " << v << " * k.c[" << a.blockIndex[fl.second] << "];\n";
                return;
            }
            need(fl.second);
            need(fh.second);
            if (fl.op != fh.op) {
                // The '+' lane takes its operands in the order of the '-' lane's.
                int l1 = fl.first, l2 = fl.second, h1 = fh.first, h2 = fh.second;
                if (fl.op == '+' && partner[l1] != h1) std::swap(l1, l2);
                if (fh.op == '+' && partner[h1] != l1) std::swap(h1, h2);
                std::string va = vectorOf(l1, h1), vb = vectorOf(l2, h2);
                o << "    const v2d v" << lo << " = " << va << " + (v2d)((v2i)" << vb << " ^ "
                  << (fl.op == '-' ? "kNegate0" : "kNegate1") << ");\n";
                return;
            }
            int hf = fh.first, hs = fh.second;
            if (fl.op == '+' && partner[fl.first] != hf) std::swap(hf, hs);
            std::string va = vectorOf(fl.first, hf), vb = vectorOf(fl.second, hs);
            o << "    const v2d v" << lo << " = " << va << " " << fl.op << " " << vb << ";\n";
            return;
        }
        done[i] = true;
        need(f.first);
        if (f.op == '*') {
            o << "    const double " << varName(i) << " = " << scalarOf(f.first) << " * k.c["
              << a.blockIndex[f.second] << "];\n";
            return;
        }
        need(f.second);
        o << "    const double " << varName(i) << " = " << scalarOf(f.first) << " " << f.op << " "
          << scalarOf(f.second) << ";\n";
    };
    std::ostringstream unused;
    std::vector<std::vector<int>> groups;
    for (int k = 0; k < n; ++k) groups.push_back({g.outputs()[k].re.node, g.outputs()[k].im.node});
    for (size_t q : NodeEmitter(a, unused, varName).outputOrder(groups)) {
        const int k = static_cast<int>(q);
        const Cplx& c = g.outputs()[k];
        int r = c.re.node, m = c.im.node;
        need(r);
        need(m);
        const std::string y = vectorOf(r, m);  // may first form the exchanged pair
        o << "    {\n        const v2d y = " << y << " * s;\n"
          << "        st<E>(destination, " << 2 * k << ", E(kExchange ? y[1] : y[0]));\n"
          << "        st<E>(destination, " << 2 * k + 1 << ", E(kExchange ? y[0] : y[1]));\n    }\n";
    }
}

}  // namespace zdt::gen
