// The kernel part of the generator: the registry of complex plans, the
// checks every plan passes before it is emitted (figures, literals, a direct
// transform, no negation), the manifest and the emitter.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

#include "hartley.h"
#include "kernels.h"
#include "plan.h"
#include "real_fwd.h"
#include "real_inv.h"

namespace zdt::gen {

// ---------------------------------------------------------------------------
// Registry.
namespace {
std::vector<PlanEntry>& registry() {
    static std::vector<PlanEntry> plans;
    return plans;
}
std::vector<std::string>& registryErrors() {
    static std::vector<std::string> errors;
    return errors;
}
const PlanEntry* findPlan(int n) {
    for (const auto& p : registry())
        if (p.length == n) return &p;
    return nullptr;
}
}  // namespace

bool registerComplexPlan(const PlanEntry& entry) {
    if (entry.length < 2 || entry.length > 64)
        registryErrors().push_back("plan of length " + std::to_string(entry.length) + " outside 2..64");
    else if (findPlan(entry.length))
        registryErrors().push_back("two plans of length " + std::to_string(entry.length));
    else
        registry().push_back(entry);
    return true;
}

const std::vector<PlanEntry>& complexPlans() { return registry(); }

CVec inputs() {
    Graph& g = Graph::current();
    CVec x(g.length());
    for (int n = 0; n < g.length(); ++n) x[n] = g.input(n);
    return x;
}

void setOutputs(const CVec& X) {
    Graph& g = Graph::current();
    if (static_cast<int>(X.size()) != g.length()) throw std::logic_error("outputs of the wrong length");
    for (int k = 0; k < g.length(); ++k) g.setOutput(k, X[k]);
}

void setOutput(int k, Cplx v) { Graph::current().setOutput(k, v); }

// ---------------------------------------------------------------------------
// Analysis of one built graph.
namespace {

struct Analysed {
    Graph graph;
    std::vector<bool> live;           // node reachable from an output
    std::vector<int> blockOrder;      // constant ids in the order of the block
    std::vector<int> blockIndex;      // constant id -> index in the block (-1 unused)
    std::vector<double> stored64, stored32;
    std::vector<int> heldSign;        // per node: +1/-1, the sign of the value its variable holds
    std::vector<bool> reversed;       // per Sub node: emitted as b - a (b + a for mixed signs)
    Figures counted;
    std::vector<std::string> errors;
    explicit Analysed(int n) : graph(n) {}
};

double ulpOf(double v) { return std::nextafter(std::fabs(v), INFINITY) - std::fabs(v); }

bool parseDouble(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && !text.empty();
}

std::string fmt17(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// The forward DFT of x (interleaved re, im) in extended precision.
std::vector<Exact> directDFT(const std::vector<Exact>& x, int n) {
    std::vector<Exact> c(n), s(n), y(2 * n, 0);
    for (int m = 0; m < n; ++m) {
        c[m] = cosq(2 * acosq(Exact(-1)) * m / n);
        s[m] = sinq(2 * acosq(Exact(-1)) * m / n);
    }
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j) {
            int m = (j * k) % n;
            // (xr + i xi)(c - i s)
            y[2 * k] += x[2 * j] * c[m] + x[2 * j + 1] * s[m];
            y[2 * k + 1] += x[2 * j + 1] * c[m] - x[2 * j] * s[m];
        }
    return y;
}

// Evaluates the graph on x with the given constant values.
std::vector<Exact> evaluate(const Graph& g, const std::vector<Exact>& x, const std::vector<Exact>& k) {
    const auto& nodes = g.nodes();
    std::vector<Exact> v(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& nd = nodes[i];
        switch (nd.op) {
        case Op::Load: v[i] = x[nd.input]; break;
        case Op::Add: v[i] = v[nd.a] + v[nd.b]; break;
        case Op::Sub: v[i] = v[nd.a] - v[nd.b]; break;
        case Op::Mul: v[i] = v[nd.a] * k[nd.konst]; break;
        }
    }
    std::vector<Exact> y(2 * g.length(), 0);
    auto val = [&](Real r) -> Exact { return r.zero() ? Exact(0) : (r.neg ? -v[r.node] : v[r.node]); };
    for (int n = 0; n < g.length(); ++n) {
        y[2 * n] = val(g.outputs()[n].re);
        y[2 * n + 1] = val(g.outputs()[n].im);
    }
    return y;
}

void analyse(Analysed& a, const PlanEntry& e) {
    Graph& g = a.graph;
    Graph::setCurrent(&g);
    try {
        e.build();
    } catch (const std::exception& ex) {
        a.errors.push_back(std::string("plan failed to build: ") + ex.what());
    }
    Graph::setCurrent(nullptr);
    for (const auto& err : g.errors()) a.errors.push_back(err);
    const int n = g.length();
    for (int k = 0; k < n; ++k)
        if (!g.outputSet()[k]) a.errors.push_back("output " + std::to_string(k) + " not set");
    if (!a.errors.empty()) return;

    // Live nodes and the figures.
    const auto& nodes = g.nodes();
    a.live.assign(nodes.size(), false);
    for (const Cplx& c : g.outputs())
        for (Real r : {c.re, c.im})
            if (!r.zero()) a.live[r.node] = true;
    for (size_t i = nodes.size(); i-- > 0;)
        if (a.live[i] && nodes[i].op != Op::Load) {
            a.live[nodes[i].a] = true;
            if (nodes[i].op != Op::Mul) a.live[nodes[i].b] = true;
        }
    std::set<int> used;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!a.live[i]) continue;
        if (nodes[i].op == Op::Mul) {
            ++a.counted.multiplications;
            used.insert(nodes[i].konst);
        } else if (nodes[i].op != Op::Load) {
            ++a.counted.additions;
        }
    }
    a.counted.constants = static_cast<int>(used.size());
    for (int in = 0; in < 2 * n; ++in) {
        bool read = false;
        for (size_t i = 0; i < nodes.size(); ++i)
            if (a.live[i] && nodes[i].op == Op::Load && nodes[i].input == in) read = true;
        if (!read) a.errors.push_back("input part " + std::to_string(in) + " never reaches an output");
    }

    // Constants: every listed one used, literals within two units in the last place.
    const auto& cs = g.constants();
    std::vector<int> listed, unlisted;
    for (size_t i = 0; i < cs.size(); ++i) {
        if (cs[i].listOrder >= 0 && !used.count(static_cast<int>(i)))
            a.errors.push_back("listed constant " + cs[i].what + " is not used");
        if (!used.count(static_cast<int>(i))) continue;
        (cs[i].listOrder >= 0 ? listed : unlisted).push_back(static_cast<int>(i));
    }
    std::sort(listed.begin(), listed.end(), [&](int x, int y) { return cs[x].listOrder < cs[y].listOrder; });
    a.blockOrder = listed;
    a.blockOrder.insert(a.blockOrder.end(), unlisted.begin(), unlisted.end());
    a.blockIndex.assign(cs.size(), -1);
    a.stored64.assign(cs.size(), 0);
    a.stored32.assign(cs.size(), 0);
    for (size_t b = 0; b < a.blockOrder.size(); ++b) {
        int id = a.blockOrder[b];
        a.blockIndex[id] = static_cast<int>(b);
        const ConstInfo& ci = cs[id];
        double nearest = static_cast<double>(ci.exact);
        double v64 = nearest;
        if (!ci.lit64.empty()) {
            if (!parseDouble(ci.lit64, v64)) {
                a.errors.push_back("literal " + ci.lit64 + " of " + ci.what + " is not a number");
                continue;
            }
            Exact dev = Exact(v64) - ci.exact;
            if (dev < 0) dev = -dev;
            if (dev > 2 * Exact(ulpOf(nearest)))
                a.errors.push_back("literal " + ci.lit64 + " of " + ci.what + " is more than two units in the last place from " +
                                   exactText(ci.exact, 20));
        }
        double v32 = v64;
        if (!ci.lit32.empty()) {
            if (!parseDouble(ci.lit32, v32)) {
                a.errors.push_back("literal " + ci.lit32 + " of " + ci.what + " is not a number");
                continue;
            }
            Exact dev = Exact(v32) - ci.exact;
            if (dev < 0) dev = -dev;
            // The single-precision copies of some plans lie a few units in the
            // last place off on purpose; sixteen units still catch a typo.
            if (dev > 16 * Exact(ulpOf(nearest)) && dev > Exact(2.5e-16))
                a.errors.push_back("single-precision copy " + ci.lit32 + " of " + ci.what + " is too far from " +
                                   exactText(ci.exact, 20));
        }
        a.stored64[id] = v64;
        a.stored32[id] = v32;
    }

    // The figures the description states.
    if (a.counted.multiplications != e.figures.multiplications || a.counted.additions != e.figures.additions ||
        a.counted.constants != e.figures.constants) {
        std::ostringstream o;
        o << "figures [" << a.counted.multiplications << "/" << a.counted.additions << "/" << a.counted.constants
          << "] differ from the stated [" << e.figures.multiplications << "/" << e.figures.additions << "/"
          << e.figures.constants << "]";
        a.errors.push_back(o.str());
    }

    // Against a direct transform, in extended precision: with the exact
    // constants the plan must agree to far below double rounding, and with
    // the stored doubles to double accuracy.
    std::mt19937_64 rng(20261227u + static_cast<unsigned>(n));
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<Exact> exactK(cs.size()), storedK(cs.size());
    for (size_t i = 0; i < cs.size(); ++i) {
        exactK[i] = cs[i].exact;
        storedK[i] = a.stored64[i];
    }
    for (int trial = 0; trial < 4 && a.errors.empty(); ++trial) {
        std::vector<Exact> x(2 * n);
        for (auto& v : x) v = dist(rng);
        auto ref = directDFT(x, n);
        auto got = evaluate(g, x, exactK);
        auto got64 = evaluate(g, x, storedK);
        Exact peak = 0, err = 0, err64 = 0;
        for (int i = 0; i < 2 * n; ++i) {
            Exact m = ref[i] < 0 ? -ref[i] : ref[i];
            if (m > peak) peak = m;
            Exact d = got[i] - ref[i], d64 = got64[i] - ref[i];
            if (d < 0) d = -d;
            if (d64 < 0) d64 = -d64;
            if (d > err) err = d;
            if (d64 > err64) err64 = d64;
        }
        if (err > Exact(1e-25) * peak || err64 > Exact(1e-14) * peak) {
            a.errors.push_back("plan differs from the direct transform (error " + exactText(err / peak, 3) +
                               " of the peak output with exact constants)");
        }
    }
    if (!a.errors.empty()) return;

    // Signs: every variable holds the value of its node or its negative; the
    // orientation of each difference is chosen so that every output is held
    // with a plus sign and no value is ever negated.
    a.heldSign.assign(nodes.size(), 1);
    a.reversed.assign(nodes.size(), false);
    std::vector<int> want(nodes.size(), 1);
    for (int round = 0; round < 8; ++round) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Node& nd = nodes[i];
            if (!a.live[i]) continue;
            if (nd.op == Op::Load) {
                a.heldSign[i] = 1;
            } else if (nd.op == Op::Mul) {
                a.heldSign[i] = a.heldSign[nd.a];
            } else {
                // value = va (+|-) vb with va = sa*ha, vb = sb*hb (h the held variables).
                int sa = a.heldSign[nd.a], sb = a.heldSign[nd.b] * (nd.op == Op::Sub ? -1 : 1);
                if (sa == sb) {
                    a.heldSign[i] = sa;  // ha + hb, sign forced
                    a.reversed[i] = false;
                } else {
                    // a difference of the held variables: either orientation.
                    a.heldSign[i] = want[i];
                    a.reversed[i] = (sa * want[i] < 0);  // held = hb - ha
                }
            }
        }
        bool changed = false;
        for (const Cplx& c : g.outputs())
            for (Real r : {c.re, c.im}) {
                if (r.zero()) continue;
                int s = a.heldSign[r.node] * (r.neg ? -1 : 1);
                if (s > 0) continue;
                const Node& nd = nodes[r.node];
                bool isDifference = (nd.op == Op::Add || nd.op == Op::Sub) &&
                                    a.heldSign[nd.a] != a.heldSign[nd.b] * (nd.op == Op::Sub ? -1 : 1);
                if (isDifference && want[r.node] == a.heldSign[r.node]) {
                    want[r.node] = -want[r.node];
                    changed = true;
                }
            }
        if (!changed) break;
    }
    for (int k = 0; k < n; ++k)
        for (int part = 0; part < 2; ++part) {
            Real r = part ? g.outputs()[k].im : g.outputs()[k].re;
            if (r.zero()) {
                a.errors.push_back("output part " + std::to_string(2 * k + part) + " is a constant zero");
                continue;
            }
            if (a.heldSign[r.node] * (r.neg ? -1 : 1) < 0)
                a.errors.push_back("output " + std::to_string(k) + (part ? " (imaginary)" : " (real)") +
                                   " would need a negation");
        }
}

// ---------------------------------------------------------------------------
// Emission.
const char* kNote = "// Generated by zdtgen from the complex plan of its length; do not edit.\n";

std::string varName(const Graph& g, int id) {
    const Node& nd = g.nodes()[id];
    if (nd.op == Op::Load) return "x" + std::to_string(nd.input / 2) + (nd.input % 2 ? "i" : "r");
    return "t" + std::to_string(id);
}

// The emitted form of an operation: first op second (op '+', '-' or '*').
struct Form {
    char op;
    int first, second;  // node ids; second is the constant id for '*'
};

Form formOf(const Analysed& a, int i) {
    const Node& nd = a.graph.nodes()[i];
    if (nd.op == Op::Mul) return {'*', nd.a, nd.konst};
    int sa = a.heldSign[nd.a], sb = a.heldSign[nd.b] * (nd.op == Op::Sub ? -1 : 1);
    if (sa == sb) return {'+', nd.a, nd.b};
    return a.reversed[i] ? Form{'-', nd.b, nd.a} : Form{'-', nd.a, nd.b};
}

// The body in two-lane form for the x86-64 build: the real and imaginary
// parts of one complex value, and generally any two operations of the same
// kind on operands that are themselves lanes of one pair, run as one packed
// operation.  Each lane performs exactly the operation of the scalar body on
// the same operands (a packed add, subtract or multiply rounds each lane as
// the scalar one does), so the results are the same bits; lanes are only
// exchanged, never negated.
void emitPairedBody(std::ostringstream& o, const Analysed& a) {
    const Graph& g = a.graph;
    const auto& nodes = g.nodes();
    const int n = g.length();
    const size_t count = nodes.size();
    std::vector<Form> form(count);
    std::vector<int> partner(count, -1), lane(count, -1), loadOf(2 * n, -1);
    for (size_t i = 0; i < count; ++i) {
        if (nodes[i].op == Op::Load) loadOf[nodes[i].input] = static_cast<int>(i);
        else if (a.live[i]) form[i] = formOf(a, static_cast<int>(i));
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
    auto pairSame = [&]() {
        bool any = false;
        for (size_t ii = 0; ii < count; ++ii) {
            int i = static_cast<int>(ii);
            if (!a.live[i] || nodes[i].op == Op::Load || partner[i] >= 0) continue;
            const Form& f = form[i];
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
    while (pairSame()) {
    }

    auto pairName = [&](int i) { return "v" + std::to_string(lane[i] == 0 ? i : partner[i]); };
    auto scalarOf = [&](int i) {
        if (partner[i] >= 0) return pairName(i) + "[" + std::to_string(lane[i]) + "]";
        return varName(g, i);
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
        const Form& f = form[i];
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
            const Form &fl = form[lo], &fh = form[hi];
            need(fl.first);
            need(fh.first);
            if (fl.op == '*') {
                std::string v = vectorOf(fl.first, fh.first);
                o << "    const v2d v" << lo << " = " << v << " * k.c[" << a.blockIndex[fl.second] << "];\n";
                return;
            }
            need(fl.second);
            need(fh.second);
            int hf = fh.first, hs = fh.second;
            if (fl.op == '+' && partner[fl.first] != hf) std::swap(hf, hs);
            std::string va = vectorOf(fl.first, hf), vb = vectorOf(fl.second, hs);
            o << "    const v2d v" << lo << " = " << va << " " << fl.op << " " << vb << ";\n";
            return;
        }
        done[i] = true;
        need(f.first);
        if (f.op == '*') {
            o << "    const double " << varName(g, i) << " = " << scalarOf(f.first) << " * k.c["
              << a.blockIndex[f.second] << "];\n";
            return;
        }
        need(f.second);
        o << "    const double " << varName(g, i) << " = " << scalarOf(f.first) << " " << f.op << " "
          << scalarOf(f.second) << ";\n";
    };
    for (int k = 0; k < n; ++k) {
        const Cplx& c = g.outputs()[k];
        int r = c.re.node, m = c.im.node;
        need(r);
        need(m);
        o << "    {\n        const v2d y = " << vectorOf(r, m) << " * s;\n"
          << "        st<E>(destination, " << 2 * k << ", E(kExchange ? y[1] : y[0]));\n"
          << "        st<E>(destination, " << 2 * k + 1 << ", E(kExchange ? y[0] : y[1]));\n    }\n";
    }
}

std::string emitKernel(const Analysed& a, const PlanEntry& e) {
    const Graph& g = a.graph;
    const int n = g.length();
    const int nk = static_cast<int>(a.blockOrder.size());
    const auto& cs = g.constants();
    const auto& nodes = g.nodes();
    std::ostringstream o;
    o << kNote << "// Length " << n << ": " << e.description << ".\n"
      << "// Figures: " << a.counted.multiplications << " multiplications, " << a.counted.additions
      << " additions and subtractions, " << a.counted.constants << " constants (scale multiplications not counted).\n"
      << "#include <cstring>\n\n#include \"zdtk_impl.h\"\n\nnamespace {\n\n"
      << "// Parts of the arrays are read and written bytewise, so that any address works.\n"
      << "template <class E>\ninline __attribute__((always_inline)) double ld(const void* base, int part) {\n"
      << "    E v;\n    std::memcpy(&v, static_cast<const char*>(base) + part * sizeof(E), sizeof(E));\n"
      << "    return v;\n}\n"
      << "template <class E>\ninline __attribute__((always_inline)) void st(void* base, int part, E v) {\n"
      << "    std::memcpy(static_cast<char*>(base) + part * sizeof(E), &v, sizeof(E));\n}\n\n";

    // The constant blocks: algorithm constants as doubles, then 1/sqrt(N) and
    // 1/N in the kernel's precision.
    double invN64 = 1.0 / static_cast<double>(n);
    double invSqrt64 = 1.0 / std::sqrt(static_cast<double>(n));
    float invN32 = static_cast<float>(1 / Exact(n));
    float invSqrt32 = static_cast<float>(1 / sqrtq(Exact(n)));
    for (int prec = 64; prec >= 32; prec -= 32) {
        const char* st = prec == 64 ? "double" : "float";
        o << "struct KernelConstants" << prec << " {\n";
        if (nk) o << "    double c[" << nk << "];\n";
        o << "    " << st << " invSqrtN;\n    " << st << " invN;\n};\n\n";
    }
    for (int prec = 64; prec >= 32; prec -= 32) {
        o << "const KernelConstants" << prec << " kConstants" << prec << " = {\n";
        if (nk) {
            o << "    {\n";
            for (int b = 0; b < nk; ++b) {
                const ConstInfo& ci = cs[a.blockOrder[b]];
                double v = prec == 64 ? a.stored64[a.blockOrder[b]] : a.stored32[a.blockOrder[b]];
                std::string text = prec == 64 ? (ci.lit64.empty() ? fmt17(v) : ci.lit64)
                                              : (!ci.lit32.empty() ? ci.lit32 : (ci.lit64.empty() ? fmt17(v) : ci.lit64));
                o << "        " << text << ",  // " << b << ": " << ci.what << "\n";
            }
            o << "    },\n";
        }
        if (prec == 64) {
            o << "    " << fmt17(invSqrt64) << ",  // 1/sqrt(" << n << "): 1.0 / sqrt(" << n << ".0) in double\n";
            o << "    " << fmt17(invN64) << ",  // 1/" << n << "\n";
        } else {
            char b1[64], b2[64];
            std::snprintf(b1, sizeof b1, "%.9gf", static_cast<double>(invSqrt32));
            std::snprintf(b2, sizeof b2, "%.9gf", static_cast<double>(invN32));
            o << "    " << b1 << ",  // the float nearest 1/sqrt(" << n << ")\n";
            o << "    " << b2 << ",  // the float nearest 1/" << n << "\n";
        }
        o << "};\n\n";
    }

    // The body: one template over the element type and the direction.  The
    // inverse reads and writes with real and imaginary parts exchanged.
    o << "// Every intermediate is a double, also in the single-precision kernels;\n"
      << "// each output is multiplied by s as its last operation and rounded once\n"
      << "// to the element type when it is stored.  All loads come before the\n"
      << "// first store, so source and destination may overlap.\n"
      << "template <class T, bool kExchange, class K>\n"
      << "inline __attribute__((always_inline)) void body(const T* source, T* destination, double s, const K& k) {\n"
      << "    using E = decltype(destination->re);\n"
      << "    (void)k;\n"
      << "#if defined(__x86_64__) && defined(__SSE2__)\n"
      << "    typedef double v2d __attribute__((vector_size(16)));\n"
      << "    typedef long long v2i __attribute__((vector_size(16)));\n"
      << "    const v2i kSwap = {1, 0};\n"
      << "    const v2i kBlend = {0, 3};\n"
      << "    (void)kSwap;\n"
      << "    (void)kBlend;\n";
    emitPairedBody(o, a);
    o << "#else\n";
    for (int in = 0; in < 2 * n; ++in) {
        int idx = in / 2;
        bool im = in % 2;
        o << "    const double x" << idx << (im ? "i" : "r") << " = ld<E>(source, kExchange ? " << 2 * idx + !im
          << " : " << 2 * idx + im << ");\n";
    }
    // Operations in the order the outputs need them (depth first), each
    // output stored as soon as it is formed: every load is above, so the
    // stores may follow the arithmetic without waiting for the last output.
    std::vector<bool> emitted(nodes.size(), false);
    std::function<void(int)> emitNode = [&](int i) {
        if (emitted[i] || nodes[i].op == Op::Load) return;
        const Node& nd = nodes[i];
        emitNode(nd.a);
        if (nd.op != Op::Mul) emitNode(nd.b);
        emitted[i] = true;
        std::string va = varName(g, nd.a);
        o << "    const double " << varName(g, i) << " = ";
        if (nd.op == Op::Mul) {
            o << va << " * k.c[" << a.blockIndex[nd.konst] << "];\n";
            return;
        }
        std::string vb = varName(g, nd.b);
        int sa = a.heldSign[nd.a], sb = a.heldSign[nd.b] * (nd.op == Op::Sub ? -1 : 1);
        if (sa == sb)
            o << va << " + " << vb << ";\n";
        else if (!a.reversed[i])
            o << va << " - " << vb << ";\n";
        else
            o << vb << " - " << va << ";\n";
    };
    for (int kk = 0; kk < n; ++kk) {
        const Cplx& c = g.outputs()[kk];
        emitNode(c.re.node);
        o << "    st<E>(destination, kExchange ? " << 2 * kk + 1 << " : " << 2 * kk << ", E("
          << varName(g, c.re.node) << " * s));\n";
        emitNode(c.im.node);
        o << "    st<E>(destination, kExchange ? " << 2 * kk << " : " << 2 * kk + 1 << ", E("
          << varName(g, c.im.node) << " * s));\n";
    }
    o << "#endif\n}\n\n}  // namespace\n\n";

    // The four exported implementations.  The flag table of the inverse is
    // that of the forward kernel with flags 1 and 2 exchanged.
    struct Dir {
        const char* stem;
        bool exchange;
    };
    // Scale of a forward kernel by flag; an inverse kernel takes the scale of
    // the exchanged flag (1 <-> 2).
    auto forwardScale = [](int flag) -> std::string { return flag == 1 ? ".invN" : flag == 4 ? ".invSqrtN" : ""; };
    auto scaleOf = [&](bool inverse, int flag) { return forwardScale(inverse && flag <= 2 ? 3 - flag : flag); };
    for (Dir d : {Dir{"zdtkDFTFwd_CToC_", false}, Dir{"zdtkDFTInv_CToC_", true}}) {
        for (int prec = 32; prec <= 64; prec += 32) {
            std::string T = prec == 32 ? "Complex32f" : "Complex64f";
            std::string kc = "kConstants" + std::to_string(prec);
            o << "extern \"C\" Status ZDTK_CALL " << d.stem << n << "_" << prec << "fc_impl(const " << T
              << "* source, " << T << "* destination, ScaleFlag flag) {\n"
              << "    if (!source) return StatusNullPointer;\n"
              << "    if (!destination) return StatusNullPointer;\n"
              << "    double s;\n";
            bool firstTest = true;
            for (int flag : {8, 4, 1, 2}) {
                std::string sc = scaleOf(d.exchange, flag);
                o << (firstTest ? "    if" : "    else if") << " (flag == " << flag << ")\n        s = "
                  << (sc.empty() ? std::string("1.0") : kc + sc) << ";\n";
                firstTest = false;
            }
            o << "    else\n        return StatusBadFlag;\n"
              << "    body<" << T << ", " << (d.exchange ? "true" : "false") << ">(source, destination, s, " << kc
              << ");\n"
              << "    return StatusOk;\n}\n\n";
        }
    }
    return o.str();
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream old;
        old << in.rdbuf();
        if (old.str() == text) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << "zdtgen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

PlanCheck checkPlan(const PlanEntry& entry) {
    Analysed a(entry.length);
    analyse(a, entry);
    return {a.counted, a.errors};
}

bool kernelBuilt(Family family, int length) {
    if (family == Family::DFTFwd_RToCCS || family == Family::DFTFwd_RToPack || family == Family::DFTFwd_RToPerm)
        return realFwdPlanExists(length);
    if (family == Family::Hartley) return hartleyBuilt(length);
    if (family == Family::DFTInv_CCSToR || family == Family::DFTInv_PackToR || family == Family::DFTInv_PermToR)
        return realInvBuilt(length);
    if (family != Family::DFTFwd_CToC && family != Family::DFTInv_CToC) return false;
    return findPlan(length) != nullptr;
}

bool writeKernels(const std::string& outdir) {
    bool ok = true;
    for (const auto& err : registryErrors()) {
        std::cerr << "zdtgen: " << err << "\n";
        ok = false;
    }
    std::ostringstream manifest;
    manifest << "# family length multiplications additions constants\n";
    for (int n = 2; n <= 64; ++n) {
        std::string path = outdir + "/kernels/dft_complex_" + std::to_string(n) + ".cpp";
        const PlanEntry* e = findPlan(n);
        if (!e) {
            ok = writeFile(path, std::string(kNote) + "// No complex kernel of length " + std::to_string(n) +
                                     " in this build.\n") && ok;
            continue;
        }
        Analysed a(n);
        analyse(a, *e);
        if (!a.errors.empty()) {
            for (const auto& err : a.errors) std::cerr << "zdtgen: complex plan of length " << n << ": " << err << "\n";
            std::cerr << "zdtgen: refusing to emit the complex kernels of length " << n << "\n";
            ok = false;
            continue;
        }
        for (const char* fam : {"DFTFwd_CToC", "DFTInv_CToC"})
            manifest << fam << " " << n << " " << a.counted.multiplications << " " << a.counted.additions << " "
                     << a.counted.constants << "\n";
        ok = writeFile(path, emitKernel(a, *e)) && ok;
    }
    ok = writeHartleyKernels(outdir, manifest) && ok;
    ok = writeRealInvKernels(outdir, manifest) && ok;
    ok = writeRealFwdKernels(outdir, manifest) && ok;
    ok = writeFile(outdir + "/manifest.txt", manifest.str()) && ok;
    return ok;
}

}  // namespace zdt::gen
