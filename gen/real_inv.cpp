// The real inverse part of the generator: the registry of real inverse
// plans, the checks every plan passes before it is emitted (figures and
// doublings, the reading rule, literals, a direct real inverse transform, no
// negation) and the emitter of the six kernels of a length (CCS, Pack and
// Perm layouts, single and double precision).
//
// A plan is built on the value graph of the complex plans.  The spectrum
// values as read are loads of the graph: Re k and Im k as read are the parts
// of input k (k = 0..N/2), and the doubled paired values 2 Re k, 2 Im k
// (0 < k < N/2) the parts of input N - k, which no real inverse plan uses
// otherwise.  A doubling is thus no node of the graph: it is made by the
// load, as the first operation on the value, and counted apart.
#include "real_inv.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zdt::gen {

namespace {

std::vector<RealInvPlanEntry>& registry() {
    static std::vector<RealInvPlanEntry> plans;
    return plans;
}
std::vector<std::string>& registryErrors() {
    static std::vector<std::string> errors;
    return errors;
}
const RealInvPlanEntry* findPlan(int n) {
    for (const auto& p : registry())
        if (p.length == n) return &p;
    return nullptr;
}

// The plan being built.
struct BuildState {
    int length = 0;
    RealLayout layout = RealLayout::CCS;
    bool layoutAsked = false;
    bool active = false;
};
BuildState gState;

Graph& graph() {
    if (!gState.active) throw std::logic_error("no real inverse plan is being built");
    return Graph::current();
}

void checkPaired(int k, const char* what) {
    const int n = gState.length;
    if (k <= 0 || 2 * k >= n)
        throw std::logic_error(std::string(what) + "(" + std::to_string(k) + ") is not a paired value of length " +
                               std::to_string(n));
}

}  // namespace

bool registerRealInvPlan(const RealInvPlanEntry& entry) {
    if (entry.length < 2 || entry.length > 64)
        registryErrors().push_back("real inverse plan of length " + std::to_string(entry.length) + " outside 2..64");
    else if (findPlan(entry.length))
        registryErrors().push_back("two real inverse plans of length " + std::to_string(entry.length));
    else
        registry().push_back(entry);
    return true;
}

const std::vector<RealInvPlanEntry>& realInvPlans() { return registry(); }

RealLayout realInvLayout() {
    graph();
    gState.layoutAsked = true;
    return gState.layout;
}

int realInvLength() { return graph().length(); }

Real re0In() { return graph().input(0).re; }

Real reHalfIn() {
    Graph& g = graph();
    if (g.length() % 2) throw std::logic_error("Re N/2 of an odd length");
    return g.input(g.length() / 2).re;
}

Real reD(int k) {
    checkPaired(k, "reD");
    return graph().input(gState.length - k).re;
}

Real imD(int k) {
    checkPaired(k, "imD");
    return graph().input(gState.length - k).im;
}

Real imRaw(int k) {
    checkPaired(k, "imRaw");
    return graph().input(k).im;
}

Cplx spectrumH(int k) {
    const int n = gState.length;
    k %= n;
    if (k < 0) k += n;
    if (k == 0) return realC(re0In());
    if (2 * k == n) return realC(reHalfIn());
    if (2 * k < n) return {reD(k), imD(k)};
    return {reD(n - k), -imD(n - k)};
}

void setRealOutput(int n, Real v) { graph().setOutput(n, realC(v)); }

void setRealOutputs(const RVec& x) {
    if (static_cast<int>(x.size()) != gState.length) throw std::logic_error("outputs of the wrong length");
    for (int n = 0; n < gState.length; ++n) setRealOutput(n, x[n]);
}

// ---------------------------------------------------------------------------
// Analysis of one built graph (one layout, or all three when the plan does
// not ask for its layout).
namespace {

struct Analysed {
    Graph graph;
    std::vector<bool> live;
    std::vector<int> blockOrder;  // constant ids in block order
    std::vector<int> blockIndex;  // constant id -> block index
    std::vector<double> stored64, stored32;
    std::vector<int> heldSign;
    std::vector<bool> reversed;
    RealInvFigures counted;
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

Exact absX(Exact v) { return v < 0 ? -v : v; }

// The graph's input vector (2N parts) for a half spectrum re[k], im[k].
std::vector<Exact> graphInputs(const std::vector<Exact>& re, const std::vector<Exact>& im, int n) {
    std::vector<Exact> x(2 * n, 0);
    for (int k = 0; 2 * k <= n; ++k) {
        x[2 * k] = re[k];
        x[2 * k + 1] = im[k];
    }
    for (int k = 1; 2 * k < n; ++k) {
        x[2 * (n - k)] = 2 * re[k];
        x[2 * (n - k) + 1] = 2 * im[k];
    }
    return x;
}

// The direct real inverse DFT of the half spectrum, in extended precision.
std::vector<Exact> directRealInverse(const std::vector<Exact>& re, const std::vector<Exact>& im, int n) {
    const Exact pi = acosq(Exact(-1));
    std::vector<Exact> y(n, 0);
    for (int j = 0; j < n; ++j) {
        Exact acc = re[0];
        if (n % 2 == 0) acc += (j % 2 ? -re[n / 2] : re[n / 2]);
        for (int k = 1; 2 * k < n; ++k) {
            int m = (j * k) % n;
            Exact a = 2 * pi * m / n;
            acc += 2 * (re[k] * cosq(a) - im[k] * sinq(a));
        }
        y[j] = acc;
    }
    return y;
}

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
    std::vector<Exact> y(g.length(), 0);
    for (int n = 0; n < g.length(); ++n) {
        Real r = g.outputs()[n].re;
        y[n] = r.zero() ? Exact(0) : (r.neg ? -v[r.node] : v[r.node]);
    }
    return y;
}

bool isAllowedBuildError(const std::string& e) {
    // The folded constants sqrt(3) and sqrt(2) exceed the range the constant
    // pool expects of a cosine or sine magnitude; they are the only values
    // above one that a real inverse plan may store.
    const std::string tail = "is not a magnitude between 0 and 1";
    if (e.size() < tail.size() || e.compare(e.size() - tail.size(), tail.size(), tail) != 0) return false;
    return foldsTheDoubling(e);
}

void analyse(Analysed& a, const RealInvPlanEntry& e, RealLayout layout, bool& asked) {
    Graph& g = a.graph;
    const int n = g.length();
    Graph::setCurrent(&g);
    gState = BuildState{n, layout, false, true};
    try {
        e.build();
    } catch (const std::exception& ex) {
        a.errors.push_back(std::string("plan failed to build: ") + ex.what());
    }
    asked = gState.layoutAsked;
    gState.active = false;
    Graph::setCurrent(nullptr);
    for (const auto& err : g.errors())
        if (!isAllowedBuildError(err)) a.errors.push_back(err);
    for (int k = 0; k < n; ++k) {
        if (!g.outputSet()[k]) a.errors.push_back("output " + std::to_string(k) + " not set");
        else if (!g.outputs()[k].im.zero()) a.errors.push_back("output " + std::to_string(k) + " is not real");
        else if (g.outputs()[k].re.zero()) a.errors.push_back("output " + std::to_string(k) + " is a constant zero");
    }
    if (!a.errors.empty()) return;

    const auto& nodes = g.nodes();
    a.live.assign(nodes.size(), false);
    for (const Cplx& c : g.outputs())
        if (!c.re.zero()) a.live[c.re.node] = true;
    for (size_t i = nodes.size(); i-- > 0;)
        if (a.live[i] && nodes[i].op != Op::Load) {
            a.live[nodes[i].a] = true;
            if (nodes[i].op != Op::Mul) a.live[nodes[i].b] = true;
        }
    std::set<int> used;
    std::vector<int> loadNode(2 * n, -1);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].op == Op::Load) loadNode[nodes[i].input] = a.live[i] ? static_cast<int>(i) : -1;
        if (!a.live[i]) continue;
        if (nodes[i].op == Op::Mul) {
            ++a.counted.multiplications;
            used.insert(nodes[i].konst);
        } else if (nodes[i].op == Op::Load) {
            if (nodes[i].input / 2 > n / 2) ++a.counted.doublings;
        } else {
            ++a.counted.additions;
        }
    }
    a.counted.constants = static_cast<int>(used.size());

    // The reading rule: every spectrum value takes part, a paired value either
    // doubled or (an imaginary part) folded into its one product.
    auto name = [](int k, int part) { return std::string(part ? "Im " : "Re ") + std::to_string(k); };
    for (int k = 0; 2 * k <= n; ++k)
        for (int part = 0; part < 2; ++part) {
            bool paired = k > 0 && 2 * k < n;
            bool raw = loadNode[2 * k + part] >= 0;
            bool doubled = paired && loadNode[2 * (n - k) + part] >= 0;
            if (!paired) {
                if (part == 0 && !raw) a.errors.push_back(name(k, part) + " never reaches an output");
                if (part == 1 && raw) a.errors.push_back(name(k, part) + " is read although it is taken as zero");
                continue;
            }
            if (!raw && !doubled) a.errors.push_back(name(k, part) + " never reaches an output");
            if (raw && doubled) a.errors.push_back(name(k, part) + " is used both doubled and undoubled");
            if (raw && part == 0) a.errors.push_back(name(k, part) + " is used undoubled");
            if (raw && part == 1) {
                int load = loadNode[2 * k + 1], uses = 0;
                bool onlyProduct = true;
                for (size_t i = 0; i < nodes.size(); ++i) {
                    if (!a.live[i] || nodes[i].op == Op::Load) continue;
                    bool usesIt = nodes[i].a == load || (nodes[i].op != Op::Mul && nodes[i].b == load);
                    if (!usesIt) continue;
                    ++uses;
                    if (nodes[i].op != Op::Mul) onlyProduct = false;
                }
                for (const Cplx& c : g.outputs())
                    if (c.re.node == load) onlyProduct = false;
                if (!onlyProduct || uses != 1)
                    a.errors.push_back(name(k, part) + " is read undoubled but not used in exactly one product");
            }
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
            if (absX(Exact(v64) - ci.exact) > 2 * Exact(ulpOf(nearest)))
                a.errors.push_back("literal " + ci.lit64 + " of " + ci.what +
                                   " is more than two units in the last place from " + exactText(ci.exact, 20));
        }
        double v32 = v64;
        if (!ci.lit32.empty()) {
            if (!parseDouble(ci.lit32, v32)) {
                a.errors.push_back("literal " + ci.lit32 + " of " + ci.what + " is not a number");
                continue;
            }
            if (absX(Exact(v32) - ci.exact) > 2 * Exact(ulpOf(nearest)))
                a.errors.push_back("single-precision copy " + ci.lit32 + " of " + ci.what + " is too far from " +
                                   exactText(ci.exact, 20));
        }
        a.stored64[id] = v64;
        a.stored32[id] = v32;
    }

    const RealInvFigures& f = e.figures;
    if (a.counted.multiplications != f.multiplications || a.counted.additions != f.additions ||
        a.counted.constants != f.constants || a.counted.doublings != f.doublings) {
        std::ostringstream o;
        o << "figures [" << a.counted.multiplications << "/" << a.counted.additions << "/" << a.counted.constants
          << ", " << a.counted.doublings << " doublings] differ from the stated [" << f.multiplications << "/"
          << f.additions << "/" << f.constants << ", " << f.doublings << " doublings]";
        a.errors.push_back(o.str());
    }
    if (!a.errors.empty()) return;

    // Against the direct real inverse, in extended precision.
    std::mt19937_64 rng(20261227u + 7919u * static_cast<unsigned>(n));
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<Exact> exactK(cs.size()), storedK(cs.size());
    for (size_t i = 0; i < cs.size(); ++i) {
        exactK[i] = cs[i].exact;
        storedK[i] = a.stored64[i];
    }
    for (int trial = 0; trial < 4 && a.errors.empty(); ++trial) {
        std::vector<Exact> re(n / 2 + 1), im(n / 2 + 1, 0);
        for (int k = 0; 2 * k <= n; ++k) {
            re[k] = dist(rng);
            if (k > 0 && 2 * k < n) im[k] = dist(rng);
        }
        auto ref = directRealInverse(re, im, n);
        auto x = graphInputs(re, im, n);
        auto got = evaluate(g, x, exactK);
        auto got64 = evaluate(g, x, storedK);
        Exact peak = 0, err = 0, err64 = 0;
        for (int i = 0; i < n; ++i) {
            peak = std::max(peak, absX(ref[i]));
            err = std::max(err, absX(got[i] - ref[i]));
            err64 = std::max(err64, absX(got64[i] - ref[i]));
        }
        if (err > Exact(1e-25) * peak || err64 > Exact(1e-14) * peak)
            a.errors.push_back("plan differs from the direct real inverse (error " + exactText(err / peak, 3) +
                               " of the peak output with exact constants)");
    }
    if (!a.errors.empty()) return;

    // Signs: as in the complex generator, every variable holds its node's
    // value or its negative, and each difference is oriented so that every
    // output is held with a plus sign; no value is ever negated.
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
        bool changed = false;
        for (const Cplx& c : g.outputs()) {
            Real r = c.re;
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
    for (int k = 0; k < n; ++k) {
        Real r = g.outputs()[k].re;
        if (a.heldSign[r.node] * (r.neg ? -1 : 1) < 0)
            a.errors.push_back("output " + std::to_string(k) + " would need a negation");
    }
}

// A text that is equal for two graphs exactly when they are the same
// computation (nodes, outputs and constant values).
std::string fingerprint(const Analysed& a) {
    std::ostringstream o;
    for (const Node& nd : a.graph.nodes())
        o << int(nd.op) << ',' << nd.a << ',' << nd.b << ',' << nd.konst << ',' << nd.input << ';';
    o << '|';
    for (const Cplx& c : a.graph.outputs()) o << c.re.node << (c.re.neg ? '-' : '+') << ';';
    o << '|';
    for (int id : a.blockOrder) o << a.stored64[id] << '/' << a.stored32[id] << ';';
    return o.str();
}

// All layouts of one plan: the graph of each and which body it uses.
struct PlanBuild {
    std::vector<std::unique_ptr<Analysed>> graphs;  // distinct computations
    int bodyOf[3] = {0, 0, 0};                      // layout -> index into graphs
    std::vector<std::string> errors;
};

const char* layoutName(RealLayout l) { return l == RealLayout::CCS ? "CCS" : l == RealLayout::Pack ? "Pack" : "Perm"; }

void buildAll(PlanBuild& pb, const RealInvPlanEntry& e) {
    bool asked = false;
    auto first = std::make_unique<Analysed>(e.length);
    analyse(*first, e, RealLayout::CCS, asked);
    for (const auto& err : first->errors) pb.errors.push_back(std::string(asked ? "CCS: " : "") + err);
    pb.graphs.push_back(std::move(first));
    if (!asked || !pb.errors.empty()) return;
    std::vector<std::string> prints = {fingerprint(*pb.graphs[0])};
    for (RealLayout l : {RealLayout::Pack, RealLayout::Perm}) {
        auto g = std::make_unique<Analysed>(e.length);
        bool again = false;
        analyse(*g, e, l, again);
        for (const auto& err : g->errors) pb.errors.push_back(std::string(layoutName(l)) + ": " + err);
        if (!g->errors.empty()) continue;
        // The layouts of a length keep the same constant block.
        std::vector<double> b0, b1;
        for (int id : pb.graphs[0]->blockOrder) b0.push_back(pb.graphs[0]->stored64[id]);
        for (int id : g->blockOrder) b1.push_back(g->stored64[id]);
        if (b0 != b1) pb.errors.push_back(std::string(layoutName(l)) + ": constant block differs from the CCS kernel's");
        std::string fp = fingerprint(*g);
        size_t at = std::find(prints.begin(), prints.end(), fp) - prints.begin();
        if (at == prints.size()) {
            prints.push_back(fp);
            pb.graphs.push_back(std::move(g));
        }
        pb.bodyOf[int(l)] = static_cast<int>(at);
    }
}

// ---------------------------------------------------------------------------
// Emission.
const char* kNote = "// Generated by zdtgen from the real inverse plan of its length; do not edit.\n";

// Element index of a spectrum value in a layout: part 0 = Re, 1 = Im.
int elementOf(RealLayout l, int n, int k, int part) {
    if (l == RealLayout::CCS) return 2 * k + part;
    if (l == RealLayout::Perm && n % 2 == 0) {
        if (k == 0) return 0;
        if (2 * k == n) return 1;
        return 2 * k + part;
    }
    if (k == 0) return 0;
    if (2 * k == n) return n - 1;
    return 2 * k - 1 + part;
}

std::string varName(const Graph& g, int id) {
    const Node& nd = g.nodes()[id];
    int n = g.length();
    if (nd.op == Op::Load) {
        int k = nd.input / 2;
        const char* part = nd.input % 2 ? "i" : "r";
        if (k > n / 2) return std::string(part == std::string("i") ? "b" : "a") + std::to_string(n - k);
        return std::string(nd.input % 2 ? "im" : "re") + std::to_string(k);
    }
    return "t" + std::to_string(id);
}

void emitBody(std::ostringstream& o, const Analysed& a, int index, const std::vector<RealLayout>& layouts) {
    const Graph& g = a.graph;
    const int n = g.length();
    const auto& nodes = g.nodes();
    o << "// The arithmetic of the ";
    for (size_t i = 0; i < layouts.size(); ++i)
        o << (i ? (i + 1 == layouts.size() ? " and " : ", ") : "") << layoutName(layouts[i]);
    o << " kernels.  All loads come before the first store; each paired\n"
      << "// value is doubled right after it is read; every intermediate is a double, and\n"
      << "// each output is multiplied by s as its last operation and rounded once to the\n"
      << "// element type when it is stored.\n"
      << "template <class T, int L, class K>\n"
      << "inline __attribute__((always_inline)) void body" << index
      << "(const T* source, T* destination, double s, const K& k) {\n"
      << "    (void)k;\n";
    // Loads.
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!a.live[i] || nodes[i].op != Op::Load) continue;
        int in = nodes[i].input, kk = in / 2, part = in % 2;
        bool doubled = kk > n / 2;
        int spec = doubled ? n - kk : kk;
        std::ostringstream idx;
        int e0 = elementOf(RealLayout::CCS, n, spec, part), e1 = elementOf(RealLayout::Pack, n, spec, part),
            e2 = elementOf(RealLayout::Perm, n, spec, part);
        if (layouts.size() == 1) {
            idx << elementOf(layouts[0], n, spec, part);
        } else {
            idx << "L == 0 ? " << e0 << " : L == 1 ? " << e1 << " : " << e2;
        }
        o << "    const double " << varName(g, static_cast<int>(i)) << " = double(";
        if (doubled)
            o << "load(source, " << idx.str() << ") * k.two);\n";
        else
            o << "load(source, " << idx.str() << "));\n";
    }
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
    for (int j = 0; j < n; ++j) {
        int r = g.outputs()[j].re.node;
        emitNode(r);
        o << "    store(destination, " << j << ", T(" << varName(g, r) << " * s));\n";
    }
    o << "}\n\n";
}

std::string emitKernels(const PlanBuild& pb, const RealInvPlanEntry& e) {
    const Analysed& a0 = *pb.graphs[0];
    const Graph& g0 = a0.graph;
    const int n = e.length;
    const int nk = static_cast<int>(a0.blockOrder.size());
    const bool hasTwo = n >= 3;
    std::ostringstream o;
    o << kNote << "// Length " << n << ": " << e.description << ".\n"
      << "// Figures: " << a0.counted.multiplications << " multiplications, " << a0.counted.additions
      << " additions and subtractions, " << a0.counted.constants << " constants, " << a0.counted.doublings
      << " doublings (scale multiplications not counted).\n"
      << "#include <cstring>\n\n#include \"zdtk_impl.h\"\n\nnamespace {\n\n";

    // Constant blocks: _64f: 2.0, the algorithm constants, 1/sqrt(N), 1/N as
    // doubles; _32f: the algorithm constants as doubles, then 2.0, 1/sqrt(N)
    // and 1/N as floats.  Length 2 holds the scale pair alone.
    o << "struct KernelConstants64 {\n";
    if (hasTwo) o << "    double two;\n";
    if (nk) o << "    double c[" << nk << "];\n";
    o << "    double invSqrtN;\n    double invN;\n};\n\n";
    o << "struct KernelConstants32 {\n";
    if (nk) o << "    double c[" << nk << "];\n";
    if (hasTwo) o << "    float two;\n";
    o << "    float invSqrtN;\n    float invN;\n};\n\n";

    const double invN64 = 1.0 / static_cast<double>(n);
    const double invSqrt64 = 1.0 / std::sqrt(static_cast<double>(n));
    const float invN32 = static_cast<float>(1 / Exact(n));
    const float invSqrt32 = static_cast<float>(1 / sqrtq(Exact(n)));
    const auto& cs = g0.constants();
    auto algorithmConstants = [&](int prec) {
        std::ostringstream c;
        if (!nk) return c.str();
        c << "    {\n";
        for (int b = 0; b < nk; ++b) {
            int id = a0.blockOrder[b];
            const ConstInfo& ci = cs[id];
            std::string text = prec == 64 ? (ci.lit64.empty() ? fmt17(a0.stored64[id]) : ci.lit64)
                                          : (!ci.lit32.empty() ? ci.lit32
                                                               : (ci.lit64.empty() ? fmt17(a0.stored32[id]) : ci.lit64));
            c << "        " << text << ",  // " << b << ": " << ci.what << "\n";
        }
        c << "    },\n";
        return c.str();
    };
    // Every kernel has its own block.
    for (RealLayout l : {RealLayout::CCS, RealLayout::Pack, RealLayout::Perm}) {
        o << "const KernelConstants64 k" << layoutName(l) << "64 = {\n";
        if (hasTwo) o << "    2.0,  // the factor of the pair doubling\n";
        o << algorithmConstants(64);
        o << "    " << fmt17(invSqrt64) << ",  // 1/sqrt(" << n << "): 1.0 / sqrt(" << n << ".0) in double\n"
          << "    " << fmt17(invN64) << ",  // 1/" << n << "\n};\n\n";
        char b1[64], b2[64];
        std::snprintf(b1, sizeof b1, "%.9gf", static_cast<double>(invSqrt32));
        std::snprintf(b2, sizeof b2, "%.9gf", static_cast<double>(invN32));
        o << "const KernelConstants32 k" << layoutName(l) << "32 = {\n" << algorithmConstants(32);
        if (hasTwo) o << "    2.0f,  // the factor of the pair doubling\n";
        o << "    " << b1 << ",  // the float nearest 1/sqrt(" << n << ")\n"
          << "    " << b2 << ",  // the float nearest 1/" << n << "\n};\n\n";
    }

    o << "// Elements are loaded and stored by copying their bytes, so that any\n"
      << "// address is accepted.\n"
      << "template <class T>\n"
      << "inline __attribute__((always_inline)) T load(const T* p, int i) {\n"
      << "    T v;\n"
      << "    std::memcpy(&v, reinterpret_cast<const unsigned char*>(p) + sizeof(T) * i, sizeof v);\n"
      << "    return v;\n}\n\n"
      << "template <class T>\n"
      << "inline __attribute__((always_inline)) void store(T* p, int i, T v) {\n"
      << "    std::memcpy(reinterpret_cast<unsigned char*>(p) + sizeof(T) * i, &v, sizeof v);\n}\n\n";

    for (size_t b = 0; b < pb.graphs.size(); ++b) {
        std::vector<RealLayout> ls;
        for (RealLayout l : {RealLayout::CCS, RealLayout::Pack, RealLayout::Perm})
            if (pb.bodyOf[int(l)] == static_cast<int>(b)) ls.push_back(l);
        emitBody(o, *pb.graphs[b], static_cast<int>(b), ls);
    }
    o << "}  // namespace\n\n";

    // The six exported implementations: checks, the inverse flag table
    // (8 and 1 give exactly 1, 4 gives 1/sqrt(N), 2 gives 1/N), the body.
    for (RealLayout l : {RealLayout::CCS, RealLayout::Pack, RealLayout::Perm}) {
        const char* stem = l == RealLayout::CCS ? "zdtkDFTInv_CCSToR_" : l == RealLayout::Pack ? "zdtkDFTInv_PackToR_"
                                                                                                 : "zdtkDFTInv_PermToR_";
        for (int prec = 32; prec <= 64; prec += 32) {
            std::string T = prec == 32 ? "float" : "double";
            std::string kc = std::string("k") + layoutName(l) + std::to_string(prec);
            o << "extern \"C\" Status ZDTK_CALL " << stem << n << "_" << prec << "f_impl(const " << T << "* source, "
              << T << "* destination, ScaleFlag flag) {\n"
              << "    if (!source) return StatusNullPointer;\n"
              << "    if (!destination) return StatusNullPointer;\n"
              << "    double s;\n"
              << "    if (flag == 8)\n        s = 1.0;\n"
              << "    else if (flag == 4)\n        s = " << kc << ".invSqrtN;\n"
              << "    else if (flag == 1)\n        s = 1.0;\n"
              << "    else if (flag == 2)\n        s = " << kc << ".invN;\n"
              << "    else\n        return StatusBadFlag;\n"
              << "    body" << pb.bodyOf[int(l)] << "<" << T << ", " << int(l) << ">(source, destination, s, " << kc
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

// Deliberately wrong plans, each of which the checks must refuse for its
// reason; the generator runs them before it emits any real inverse kernel.
struct WrongPlan {
    const char* what;
    const char* reason;  // part of the expected refusal
    RealInvPlanEntry entry;
};

std::vector<WrongPlan> wrongPlans() {
    std::vector<WrongPlan> w;
    w.push_back({"cosines of length 5 exchanged", "differs from the direct real inverse",
                 {5, "wrong", {8, 12, 4, 4}, [] {
                      const Const c1 = cosC(2, 5), c2 = cosC(1, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
                      const Real re0 = re0In(), a1 = reD(1), a2 = reD(2), b1 = imD(1), b2 = imD(2);
                      setRealOutput(0, (a1 + a2) + re0);
                      const Real p1 = (a1 * c1 - a2 * c2) + re0, p2 = a2 * c1 + (re0 - a1 * c2);
                      const Real q1 = b1 * s1 + b2 * s2, q2 = b1 * s2 - b2 * s1;
                      setRealOutput(1, p1 - q1);
                      setRealOutput(4, p1 + q1);
                      setRealOutput(2, p2 - q2);
                      setRealOutput(3, p2 + q2);
                  }}});
    w.push_back({"a butterfly with stated figures that differ", "figures",
                 {2, "wrong", {0, 3, 0, 0}, [] {
                      setRealOutput(0, re0In() + reHalfIn());
                      setRealOutput(1, re0In() - reHalfIn());
                  }}});
    w.push_back({"a paired real part used undoubled", "is used undoubled",
                 {4, "wrong", {0, 6, 0, 1}, [] {
                      const Real u = re0In() + reHalfIn(), v = re0In() - reHalfIn();
                      const Real r1 = Graph::current().input(1).re, b1 = imD(1);
                      setRealOutput(0, (u + r1) + r1);
                      setRealOutput(2, (u - r1) - r1);
                      setRealOutput(1, v - b1);
                      setRealOutput(3, v + b1);
                  }}});
    w.push_back({"Im 0 read", "is read although it is taken as zero",
                 {2, "wrong", {0, 3, 0, 0}, [] {
                      setRealOutput(0, (re0In() + reHalfIn()) + Graph::current().input(0).im);
                      setRealOutput(1, re0In() - reHalfIn());
                  }}});
    w.push_back({"a folded imaginary part used in two products", "not used in exactly one product",
                 {3, "wrong", {3, 5, 2, 1}, [] {
                      const Const h = cosC(1, 3), r = sqrt3Folded();
                      const Real re0 = re0In(), a1 = reD(1);
                      setRealOutput(0, a1 + re0);
                      const Real p = re0 - a1 * h;
                      setRealOutput(1, p - imRaw(1) * r);
                      setRealOutput(2, (p + imRaw(1) * h) + (imRaw(1) * h) * r);
                  }}});
    w.push_back({"a literal three units in the last place off", "more than two units in the last place",
                 {3, "wrong", {2, 4, 2, 1}, [] {
                      const Const h = cosC(1, 3), r = sqrt3Folded();
                      literal(h, "0.50000000000000033");
                      const Real re0 = re0In(), a1 = reD(1);
                      setRealOutput(0, a1 + re0);
                      const Real p = re0 - a1 * h, q = imRaw(1) * r;
                      setRealOutput(1, p - q);
                      setRealOutput(2, p + q);
                  }}});
    w.push_back({"a layout whose constant block differs", "constant block differs",
                 {3, "wrong", {2, 4, 2, 1}, [] {
                      const Const h = cosC(1, 3), r = sqrt3Folded();
                      if (realInvLayout() == RealLayout::Perm) literal(r, "1.7320508075688772");
                      const Real re0 = re0In(), a1 = reD(1);
                      setRealOutput(0, a1 + re0);
                      const Real p = re0 - a1 * h, q = imRaw(1) * r;
                      setRealOutput(1, p - q);
                      setRealOutput(2, p + q);
                  }}});
    return w;
}

bool wrongPlansRefused() {
    bool ok = true;
    for (const auto& w : wrongPlans()) {
        PlanBuild pb;
        buildAll(pb, w.entry);
        bool found = false;
        for (const auto& e : pb.errors)
            if (e.find(w.reason) != std::string::npos) found = true;
        if (!found) {
            std::cerr << "zdtgen: the real inverse checks accept a wrong plan (" << w.what << ")\n";
            ok = false;
        }
    }
    return ok;
}

}  // namespace

RealInvCheck checkRealInvPlan(const RealInvPlanEntry& entry) {
    PlanBuild pb;
    buildAll(pb, entry);
    return {pb.graphs.empty() ? RealInvFigures{} : pb.graphs[0]->counted, pb.errors};
}

bool realInvBuilt(int length) { return findPlan(length) != nullptr; }

bool writeRealInvKernels(const std::string& outdir, std::ostream& manifest) {
    bool ok = wrongPlansRefused();
    for (const auto& err : registryErrors()) {
        std::cerr << "zdtgen: " << err << "\n";
        ok = false;
    }
    std::ostringstream rows;
    for (int n = 2; n <= 64; ++n) {
        std::string path = outdir + "/kernels/dft_real_inv_" + std::to_string(n) + ".cpp";
        const RealInvPlanEntry* e = findPlan(n);
        if (!e) {
            ok = writeFile(path, std::string(kNote) + "// No real inverse kernel of length " + std::to_string(n) +
                                     " in this build.\n") && ok;
            continue;
        }
        PlanBuild pb;
        buildAll(pb, *e);
        if (!pb.errors.empty()) {
            for (const auto& err : pb.errors)
                std::cerr << "zdtgen: real inverse plan of length " << n << ": " << err << "\n";
            std::cerr << "zdtgen: refusing to emit the real inverse kernels of length " << n << "\n";
            ok = false;
            continue;
        }
        const RealInvFigures& c = pb.graphs[0]->counted;
        for (const char* fam : {"DFTInv_CCSToR", "DFTInv_PackToR", "DFTInv_PermToR"})
            rows << fam << " " << n << " " << c.multiplications << " " << c.additions << " " << c.constants << " "
                 << c.doublings << "\n";
        ok = writeFile(path, emitKernels(pb, *e)) && ok;
    }
    manifest << rows.str();
    return ok;
}

}  // namespace zdt::gen
