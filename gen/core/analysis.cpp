#include "analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zdt::gen {

namespace {

Exact absX(Exact v) { return v < 0 ? -v : v; }

double ulpOf(double v) { return std::nextafter(std::fabs(v), INFINITY) - std::fabs(v); }

bool parseDouble(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && !text.empty();
}

// The tolerance table of listed literals.  A literal is compared with its
// reference value: the exact value of the constant, or for a FoldedConstant
// the product of its two stored doubles rounded once, fl(a*b).
//  - the 64-bit literal (the value of the double-precision kernels): within
//    two units in the last place of the reference;
//  - a listed 32-bit copy (held by the single-precision kernels where a plan
//    lists one): within sixteen units in the last place or 2.5e-16, since
//    some plans list copies that lie a few units off on purpose.
struct Tolerance {
    double ulps;
    double absolute;  // also accepted when larger than `ulps` units (0: none)
};
const Tolerance kLiteral64 = {2, 0};
const Tolerance kLiteral32 = {16, 2.5e-16};

bool withinTolerance(double value, Exact reference, const Tolerance& t) {
    const Exact dev = absX(Exact(value) - reference);
    const Exact ulp = Exact(ulpOf(static_cast<double>(reference)));
    return dev <= Exact(t.ulps) * ulp || (t.absolute > 0 && dev <= Exact(t.absolute));
}

// The values of the graph's nodes for the inputs x and constants k, and the
// value of each output part.
std::vector<Exact> evaluate(const Analysed& a, const std::vector<Exact>& x, const std::vector<Exact>& k) {
    const auto& nodes = a.graph.nodes();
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
    std::vector<Exact> y;
    for (const OutputPart& p : a.parts) y.push_back(p.value.neg ? -v[p.value.node] : v[p.value.node]);
    return y;
}

// The constant block (listed constants in listing order, then the others in
// order of creation), the stored doubles and the literal check.
void constantBlock(Analysed& a, const std::set<int>& used) {
    const auto& cs = a.graph.constants();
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
        const int id = a.blockOrder[b];
        a.blockIndex[id] = static_cast<int>(b);
        const ConstInfo& ci = cs[id];
        const bool folded = ci.factorA != 0;
        const Exact reference = folded ? Exact(storedFoldedProduct(a.graph, id)) : ci.exact;
        const std::string from = folded ? "the product of its stored factors " + exactText(reference, 20)
                                        : exactText(ci.exact, 20);
        double v64 = static_cast<double>(ci.exact);
        if (!ci.lit64.empty()) {
            if (!parseDouble(ci.lit64, v64)) {
                a.errors.push_back("literal " + ci.lit64 + " of " + ci.what + " is not a number");
                continue;
            }
            if (!withinTolerance(v64, reference, kLiteral64))
                a.errors.push_back("literal " + ci.lit64 + " of " + ci.what +
                                   " is more than two units in the last place from " + from);
        }
        double v32 = v64;
        if (!ci.lit32.empty()) {
            if (!parseDouble(ci.lit32, v32)) {
                a.errors.push_back("literal " + ci.lit32 + " of " + ci.what + " is not a number");
                continue;
            }
            if (!withinTolerance(v32, reference, kLiteral32))
                a.errors.push_back("single-precision copy " + ci.lit32 + " of " + ci.what + " is too far from " + from);
        }
        a.stored64[id] = v64;
        a.stored32[id] = v32;
    }
}

// Held signs from the free choices `want`: a load holds its value, a product
// the sign of its operand, a sum of two values held with one sign that sign;
// a difference of the held variables may be formed either way round, and
// holds the sign it is given.
void resolveSigns(Analysed& a, const std::vector<int>& want) {
    const auto& nodes = a.graph.nodes();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& nd = nodes[i];
        if (!a.live[i]) continue;
        if (nd.op == Op::Load) {
            a.heldSign[i] = 1;
        } else if (nd.op == Op::Mul) {
            a.heldSign[i] = a.heldSign[nd.a];
        } else {
            int sa = a.heldSign[nd.a], sb = a.heldSign[nd.b] * (nd.op == Op::Sub ? -1 : 1);
            if (sa == sb) {
                a.heldSign[i] = sa;
                a.reversed[i] = false;
            } else {
                a.heldSign[i] = want[i];
                a.reversed[i] = (sa * want[i] < 0);
            }
        }
    }
}

int heldSignOf(const Analysed& a, const OutputPart& p) { return a.heldSign[p.value.node] * (p.value.neg ? -1 : 1); }

// Chooses the orientation of the differences so that every output part is
// held with the sign `target` gives it (-1: negated at the store) and no
// value is ever negated.  A difference that only its output uses takes the
// sign its output wants.  Where `searchInner` (a family that chooses which
// values it negates at the store), other differences are then flipped a few
// at a time within the inputs of a wrong output (a deterministic local
// search), keeping every flip that does not make more outputs wrong; a
// family that stores every value as held orients its outputs' own
// differences only, and a plan whose output would still need a negation is
// refused (it is to be written with the other orientation).
void chooseSigns(Analysed& a, const std::vector<int>& target, bool searchInner) {
    const auto& nodes = a.graph.nodes();
    a.heldSign.assign(nodes.size(), 1);
    a.reversed.assign(nodes.size(), false);
    std::vector<int> want(nodes.size(), 1);
    std::vector<int> consumers(nodes.size(), 0);
    for (size_t i = 0; i < nodes.size(); ++i)
        if (a.live[i] && nodes[i].op != Op::Load) {
            ++consumers[nodes[i].a];
            if (nodes[i].op != Op::Mul) ++consumers[nodes[i].b];
        }
    for (const OutputPart& p : a.parts) ++consumers[p.value.node];
    auto isDifference = [&](int i) {
        const Node& nd = nodes[i];
        if (nd.op != Op::Add && nd.op != Op::Sub) return false;
        return a.heldSign[nd.a] != a.heldSign[nd.b] * (nd.op == Op::Sub ? -1 : 1);
    };
    auto wrongOutputs = [&]() {
        int wrong = 0;
        for (size_t q = 0; q < a.parts.size(); ++q)
            if (heldSignOf(a, a.parts[q]) != target[q]) ++wrong;
        return wrong;
    };
    auto settle = [&]() {
        resolveSigns(a, want);
        for (size_t q = 0; q < a.parts.size(); ++q) {
            const int node = a.parts[q].value.node;
            if (heldSignOf(a, a.parts[q]) != target[q] && consumers[node] == 1 && isDifference(node))
                want[node] = -want[node];
        }
        resolveSigns(a, want);
        return wrongOutputs();
    };
    int wrong = settle();
    std::mt19937 rng(12345u + static_cast<unsigned>(a.graph.length()));
    for (int iter = 0; searchInner && iter < 40000 && wrong > 0; ++iter) {
        std::vector<int> bad;
        for (size_t q = 0; q < a.parts.size(); ++q)
            if (heldSignOf(a, a.parts[q]) != target[q]) bad.push_back(a.parts[q].value.node);
        const int root = bad[rng() % bad.size()];
        std::vector<int> cone;
        std::vector<bool> seen(nodes.size(), false);
        std::vector<int> stack{root};
        while (!stack.empty()) {
            int i = stack.back();
            stack.pop_back();
            if (seen[i] || nodes[i].op == Op::Load) continue;
            seen[i] = true;
            if (nodes[i].op != Op::Mul) cone.push_back(i);
            stack.push_back(nodes[i].a);
            if (nodes[i].op != Op::Mul) stack.push_back(nodes[i].b);
        }
        if (cone.empty()) break;
        std::vector<int> saved = want;
        const int flips = 1 + static_cast<int>(rng() % 3);
        for (int f = 0; f < flips; ++f) {
            int i = cone[rng() % cone.size()];
            want[i] = -want[i];
        }
        const int w = settle();
        if (w <= wrong) {
            wrong = w;
        } else {
            want = saved;
            resolveSigns(a, want);
        }
    }
    resolveSigns(a, want);
}

void analyse(Analysed& a, const FamilyModule& f, const PlanEntry& e, int variant, bool& asked) {
    Graph& g = a.graph;
    const int n = g.length();
    Graph::setCurrent(&g);
    f.beginBuild(n, variant);
    try {
        e.build();
    } catch (const std::exception& ex) {
        a.errors.push_back(std::string("plan failed to build: ") + ex.what());
    }
    asked = f.variantAsked();
    f.endBuild();
    Graph::setCurrent(nullptr);
    for (const auto& err : g.errors()) a.errors.push_back(err);
    a.parts = f.outputParts(g, a.errors);
    if (!a.errors.empty()) return;
    for (const OutputPart& p : a.parts)
        if (p.value.zero()) a.errors.push_back(p.name + " is a constant zero");
    if (!a.errors.empty()) return;

    // Live nodes and the figures.
    const auto& nodes = g.nodes();
    a.live.assign(nodes.size(), false);
    for (const OutputPart& p : a.parts) a.live[p.value.node] = true;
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
        } else if (nodes[i].op == Op::Load) {
            if (f.countsDoublings() && f.isDoubling(nodes[i], n)) ++a.counted.doublings;
        } else {
            ++a.counted.additions;
        }
    }
    a.counted.constants = static_cast<int>(used.size());
    f.checkReads(a, a.errors);
    constantBlock(a, used);

    // The figures the plan states.
    const Figures& s = e.figures;
    const Figures& c = a.counted;
    if (c.multiplications != s.multiplications || c.additions != s.additions || c.constants != s.constants ||
        (f.countsDoublings() && c.doublings != s.doublings)) {
        std::ostringstream o;
        auto text = [&](const Figures& x) {
            o << "[" << x.multiplications << "/" << x.additions << "/" << x.constants;
            if (f.countsDoublings()) o << ", " << x.doublings << " doublings";
            o << "]";
        };
        o << "figures ";
        text(c);
        o << " differ from the stated ";
        text(s);
        a.errors.push_back(o.str());
    }
    f.extraRules(a, a.errors);
    if (!a.errors.empty()) return;

    // Against the reference transform, in extended precision: with the exact
    // constants the plan must agree to far below double rounding, and with
    // the stored doubles to double accuracy.
    const auto& cs = g.constants();
    std::mt19937_64 rng(20261227u + 7u * static_cast<unsigned>(n));
    std::vector<Exact> exactK(cs.size()), storedK(cs.size());
    for (size_t i = 0; i < cs.size(); ++i) {
        exactK[i] = cs[i].exact;
        storedK[i] = a.stored64[i];
    }
    for (int trial = 0; trial < 4 && a.errors.empty(); ++trial) {
        const Trial t = f.trial(rng, n);
        auto got = evaluate(a, t.inputs, exactK);
        auto got64 = evaluate(a, t.inputs, storedK);
        Exact peak = 0, err = 0, err64 = 0;
        for (size_t i = 0; i < t.expected.size(); ++i) peak = std::max(peak, absX(t.expected[i]));
        for (size_t i = 0; i < got.size(); ++i) {
            err = std::max(err, absX(got[i] - t.expected[i]));
            err64 = std::max(err64, absX(got64[i] - t.expected[i]));
        }
        if (err > Exact(1e-25) * peak || err64 > Exact(1e-14) * peak)
            a.errors.push_back(std::string("plan differs from the ") + f.reference() + " (error " +
                               exactText(err / peak, 3) + " of the peak output with exact constants)");
    }
    if (!a.errors.empty()) return;

    // Signs: every output part held with the sign of its store.
    const std::vector<int> target = f.storeSigns(g, a.parts, a.errors);
    if (!a.errors.empty()) return;
    chooseSigns(a, target, f.negatesAtStore());
    a.negatedAtStore.assign(a.parts.size(), false);
    for (size_t q = 0; q < a.parts.size(); ++q) {
        const int held = heldSignOf(a, a.parts[q]);
        a.negatedAtStore[q] = held < 0;
        if (held == target[q]) continue;
        if (!f.negatesAtStore())
            a.errors.push_back(a.parts[q].name + " would need a negation");
        else
            a.errors.push_back(a.parts[q].name + (held < 0 ? " would be negated at the store, which the plan does not state"
                                                           : " is stated negated at the store but is formed as it is"));
    }
}

// A text that is equal for two graphs exactly when they are the same
// computation (nodes, outputs and stored constant values).
std::string fingerprint(const Analysed& a) {
    std::ostringstream o;
    for (const Node& nd : a.graph.nodes())
        o << int(nd.op) << ',' << nd.a << ',' << nd.b << ',' << nd.konst << ',' << nd.input << ';';
    o << '|';
    for (const OutputPart& p : a.parts) o << p.value.node << (p.value.neg ? '-' : '+') << ';';
    o << '|';
    for (int id : a.blockOrder) o << a.stored64[id] << '/' << a.stored32[id] << ';';
    return o.str();
}

}  // namespace

Analysed::Form Analysed::formOf(int i) const {
    const Node& nd = graph.nodes()[i];
    if (nd.op == Op::Mul) return {'*', nd.a, nd.konst};
    int sa = heldSign[nd.a], sb = heldSign[nd.b] * (nd.op == Op::Sub ? -1 : 1);
    if (sa == sb) return {'+', nd.a, nd.b};
    return reversed[i] ? Form{'-', nd.b, nd.a} : Form{'-', nd.a, nd.b};
}

void buildPlan(PlanBuild& pb, const FamilyModule& f, const PlanEntry& e) {
    bool asked = false;
    auto first = std::make_unique<Analysed>(e.length);
    analyse(*first, f, e, 0, asked);
    const std::string prefix0 = asked ? f.variantName(0) + ": " : "";
    for (const auto& err : first->errors) pb.errors.push_back(prefix0 + err);
    pb.graphs.push_back(std::move(first));
    pb.bodyOf.assign(f.variants(), 0);
    if (!asked || !pb.errors.empty()) return;
    std::vector<std::string> prints = {fingerprint(*pb.graphs[0])};
    for (int v = 1; v < f.variants(); ++v) {
        auto g = std::make_unique<Analysed>(e.length);
        bool again = false;
        analyse(*g, f, e, v, again);
        for (const auto& err : g->errors) pb.errors.push_back(f.variantName(v) + ": " + err);
        if (!g->errors.empty()) continue;
        // The variants of a length keep the same constant block.
        std::vector<double> b0, b1;
        for (int id : pb.graphs[0]->blockOrder) b0.push_back(pb.graphs[0]->stored64[id]);
        for (int id : g->blockOrder) b1.push_back(g->stored64[id]);
        if (b0 != b1)
            pb.errors.push_back(f.variantName(v) + ": constant block differs from the " + f.variantName(0) +
                                " kernel's");
        const std::string fp = fingerprint(*g);
        const size_t at = std::find(prints.begin(), prints.end(), fp) - prints.begin();
        if (at == prints.size()) {
            prints.push_back(fp);
            pb.graphs.push_back(std::move(g));
        }
        pb.bodyOf[v] = static_cast<int>(at);
    }
}

PlanCheck checkPlan(const PlanEntry& entry) {
    PlanBuild pb;
    buildPlan(pb, familyModule(entry.family), entry);
    return {pb.graphs.empty() ? Figures{} : pb.graphs[0]->counted, pb.errors};
}

}  // namespace zdt::gen
