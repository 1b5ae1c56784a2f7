// The real forward DFT family in the generator: the registry of its plans,
// the real forms of the blocks, the checks every plan passes (figures,
// literals, the direct real DFT, the imaginary parts negated at the store),
// the manifest rows and the emitter of dft_real_fwd_<N>.cpp.
#include "real_fwd.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

namespace zdt::gen {

// ---------------------------------------------------------------------------
// Registry and the state of the plan being built.
namespace {
std::vector<RealFwdPlanEntry>& registry() {
    static std::vector<RealFwdPlanEntry> plans;
    return plans;
}
std::vector<std::string>& registryErrors() {
    static std::vector<std::string> errors;
    return errors;
}
const RealFwdPlanEntry* findPlan(int n) {
    for (const auto& p : registry())
        if (p.length == n) return &p;
    return nullptr;
}

struct BuildState {
    std::vector<Cplx> out;      // X[0..N/2]
    std::vector<bool> outSet;
    std::vector<int> negated;   // stated Im k negated at the store
    bool negatedGiven = false;
    std::vector<std::string> errors;
};
BuildState* gState = nullptr;
BuildState& state() {
    if (!gState) throw std::logic_error("no real forward plan is being built");
    return *gState;
}

const Exact kPiQ = acosq(Exact(-1));
}  // namespace

bool registerRealFwdPlan(const RealFwdPlanEntry& entry) {
    if (entry.length < 2 || entry.length > 64)
        registryErrors().push_back("real forward plan of length " + std::to_string(entry.length) + " outside 2..64");
    else if (findPlan(entry.length))
        registryErrors().push_back("two real forward plans of length " + std::to_string(entry.length));
    else
        registry().push_back(entry);
    return true;
}
const std::vector<RealFwdPlanEntry>& realFwdPlans() { return registry(); }
bool realFwdPlanExists(int length) { return findPlan(length) != nullptr; }

RVec realInputs() {
    Graph& g = Graph::current();
    RVec x(g.length());
    for (int n = 0; n < g.length(); ++n) x[n] = g.input(n).re;
    return x;
}

void setRealOutput(int k, Cplx v) {
    BuildState& s = state();
    const int n = Graph::current().length();
    if (k < 0 || k > n / 2) throw std::logic_error("real forward output index out of range");
    if (s.outSet[k]) s.errors.push_back("output " + std::to_string(k) + " set twice");
    if ((k == 0 || 2 * k == n) && !v.im.zero())
        s.errors.push_back("Im " + std::to_string(k) + " must be the exact zero");
    s.out[k] = v;
    s.outSet[k] = true;
}

void setHalfSpectrum(const CVec& X) {
    const int n = Graph::current().length();
    if (static_cast<int>(X.size()) < n / 2 + 1) throw std::logic_error("half spectrum too short");
    for (int k = 0; k <= n / 2; ++k) setRealOutput(k, X[k]);
}

void negatedAtStore(const std::vector<int>& ks) {
    BuildState& s = state();
    s.negated = ks;
    s.negatedGiven = true;
}

// ---------------------------------------------------------------------------
// Analysis of one built plan.
namespace {

struct Analysed {
    Graph graph;
    BuildState st;
    std::vector<bool> live;
    std::vector<int> blockOrder, blockIndex;
    std::vector<double> stored64, stored32;
    std::vector<int> heldSign;   // per node: the sign of the value its variable holds
    std::vector<bool> reversed;  // per difference: emitted as b - a
    std::vector<int> want;       // per node: the held sign chosen where it is free
    std::set<int> negatedFound;  // Im k negated at the store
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

// The output parts in store order: (k, part) with part 0 = Re, 1 = Im.
std::vector<std::pair<int, int>> outputParts(int n) {
    std::vector<std::pair<int, int>> v;
    for (int k = 0; k <= n / 2; ++k) {
        v.push_back({k, 0});
        if (k != 0 && 2 * k != n) v.push_back({k, 1});
    }
    return v;
}

Real partOf(const Analysed& a, int k, int part) { return part ? a.st.out[k].im : a.st.out[k].re; }

// Held signs from the free choices `want`.
void resolveSigns(Analysed& a) {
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
                a.heldSign[i] = a.want[i];
                a.reversed[i] = (sa * a.want[i] < 0);
            }
        }
    }
}

// Number of output parts whose held sign differs from the wanted one.
int wrongOutputs(const Analysed& a, const std::set<int>& negated) {
    int wrong = 0;
    for (auto [k, part] : outputParts(a.graph.length())) {
        Real r = partOf(a, k, part);
        int s = a.heldSign[r.node] * (r.neg ? -1 : 1);
        int target = (part == 1 && negated.count(k)) ? -1 : 1;
        if (s != target) ++wrong;
    }
    return wrong;
}

// Chooses the orientation of the differences so that exactly the stated
// imaginary parts are held negated (and negated after the scale at the
// store) and every other output is held as it is.  A deterministic local
// search over the free orientations: a difference that only an output uses
// takes the sign its output wants; other differences are flipped a few at a
// time within the inputs of a wrong output, keeping every flip that does not
// make more outputs wrong.
void chooseSigns(Analysed& a, const std::set<int>& negated) {
    const auto& nodes = a.graph.nodes();
    const int n = a.graph.length();
    a.heldSign.assign(nodes.size(), 1);
    a.reversed.assign(nodes.size(), false);
    a.want.assign(nodes.size(), 1);
    std::vector<int> consumers(nodes.size(), 0);
    for (size_t i = 0; i < nodes.size(); ++i)
        if (a.live[i] && nodes[i].op != Op::Load) {
            ++consumers[nodes[i].a];
            if (nodes[i].op != Op::Mul) ++consumers[nodes[i].b];
        }
    for (auto [k, part] : outputParts(n)) ++consumers[partOf(a, k, part).node];
    auto isDifference = [&](int i) {
        const Node& nd = nodes[i];
        if (nd.op != Op::Add && nd.op != Op::Sub) return false;
        return a.heldSign[nd.a] != a.heldSign[nd.b] * (nd.op == Op::Sub ? -1 : 1);
    };
    auto settle = [&]() {
        resolveSigns(a);
        for (auto [k, part] : outputParts(n)) {
            Real r = partOf(a, k, part);
            int s = a.heldSign[r.node] * (r.neg ? -1 : 1);
            int target = (part == 1 && negated.count(k)) ? -1 : 1;
            if (s != target && consumers[r.node] == 1 && isDifference(r.node)) a.want[r.node] = -a.want[r.node];
        }
        resolveSigns(a);
        return wrongOutputs(a, negated);
    };
    int wrong = settle();
    std::mt19937 rng(12345u + static_cast<unsigned>(n));
    for (int iter = 0; iter < 40000 && wrong > 0; ++iter) {
        std::vector<int> bad;
        for (auto [k, part] : outputParts(n)) {
            Real r = partOf(a, k, part);
            int s = a.heldSign[r.node] * (r.neg ? -1 : 1);
            int target = (part == 1 && negated.count(k)) ? -1 : 1;
            if (s != target) bad.push_back(r.node);
        }
        int root = bad[rng() % bad.size()];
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
        std::vector<int> saved = a.want;
        int flips = 1 + static_cast<int>(rng() % 3);
        for (int f = 0; f < flips; ++f) {
            int i = cone[rng() % cone.size()];
            a.want[i] = -a.want[i];
        }
        int w = settle();
        if (w <= wrong) {
            wrong = w;
        } else {
            a.want = saved;
            resolveSigns(a);
        }
    }
    resolveSigns(a);
}

std::vector<Exact> directRealDFT(const std::vector<Exact>& x, int n) {
    std::vector<Exact> y(2 * (n / 2 + 1), 0);
    for (int k = 0; k <= n / 2; ++k)
        for (int j = 0; j < n; ++j) {
            int m = (j * k) % n;
            y[2 * k] += x[j] * cosq(2 * kPiQ * m / n);
            y[2 * k + 1] -= x[j] * sinq(2 * kPiQ * m / n);
        }
    return y;
}

std::vector<Exact> evaluate(const Analysed& an, const std::vector<Exact>& x, const std::vector<Exact>& k) {
    const auto& nodes = an.graph.nodes();
    std::vector<Exact> v(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& nd = nodes[i];
        switch (nd.op) {
        case Op::Load: v[i] = (nd.input % 2) ? Exact(0) : x[nd.input / 2]; break;
        case Op::Add: v[i] = v[nd.a] + v[nd.b]; break;
        case Op::Sub: v[i] = v[nd.a] - v[nd.b]; break;
        case Op::Mul: v[i] = v[nd.a] * k[nd.konst]; break;
        }
    }
    const int n = an.graph.length();
    std::vector<Exact> y(2 * (n / 2 + 1), 0);
    auto val = [&](Real r) -> Exact { return r.zero() ? Exact(0) : (r.neg ? -v[r.node] : v[r.node]); };
    for (int k2 = 0; k2 <= n / 2; ++k2) {
        y[2 * k2] = val(an.st.out[k2].re);
        y[2 * k2 + 1] = val(an.st.out[k2].im);
    }
    return y;
}

void analyse(Analysed& a, const RealFwdPlanEntry& e) {
    Graph& g = a.graph;
    const int n = g.length();
    a.st.out.assign(n / 2 + 1, Cplx{});
    a.st.outSet.assign(n / 2 + 1, false);
    Graph::setCurrent(&g);
    gState = &a.st;
    try {
        e.build();
    } catch (const std::exception& ex) {
        a.errors.push_back(std::string("plan failed to build: ") + ex.what());
    }
    gState = nullptr;
    Graph::setCurrent(nullptr);
    for (const auto& err : g.errors()) a.errors.push_back(err);
    for (const auto& err : a.st.errors) a.errors.push_back(err);
    for (int k = 0; k <= n / 2; ++k)
        if (!a.st.outSet[k]) a.errors.push_back("output " + std::to_string(k) + " not set");
    if (!a.st.negatedGiven) a.errors.push_back("the imaginary parts negated at the store are not stated");
    if (!a.errors.empty()) return;
    for (auto [k, part] : outputParts(n))
        if (partOf(a, k, part).zero())
            a.errors.push_back((part ? "Im " : "Re ") + std::to_string(k) + " is a constant zero");
    if (!a.errors.empty()) return;

    const auto& nodes = g.nodes();
    a.live.assign(nodes.size(), false);
    for (auto [k, part] : outputParts(n)) a.live[partOf(a, k, part).node] = true;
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
        } else if (nodes[i].input % 2) {
            a.errors.push_back("an imaginary part of a real sample is used");
        }
    }
    a.counted.constants = static_cast<int>(used.size());
    for (int in = 0; in < n; ++in) {
        bool read = false;
        for (size_t i = 0; i < nodes.size(); ++i)
            if (a.live[i] && nodes[i].op == Op::Load && nodes[i].input == 2 * in) read = true;
        if (!read) a.errors.push_back("sample " + std::to_string(in) + " never reaches an output");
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
            // A FoldedConstant is checked against the stored product of its factors.
            if (dev > 2 * Exact(ulpOf(nearest)) && !isStoredFoldedProduct(g, id, v64))
                a.errors.push_back("literal " + ci.lit64 + " of " + ci.what +
                                   " is more than two units in the last place from " + exactText(ci.exact, 20));
        }
        double v32 = v64;
        if (!ci.lit32.empty()) {
            if (!parseDouble(ci.lit32, v32)) {
                a.errors.push_back("literal " + ci.lit32 + " of " + ci.what + " is not a number");
                continue;
            }
            Exact dev = Exact(v32) - ci.exact;
            if (dev < 0) dev = -dev;
            if (dev > 2 * Exact(ulpOf(nearest)) && dev > Exact(2.5e-16))
                a.errors.push_back("single-precision copy " + ci.lit32 + " of " + ci.what + " is too far from " +
                                   exactText(ci.exact, 20));
        }
        a.stored64[id] = v64;
        a.stored32[id] = v32;
    }

    if (a.counted.multiplications != e.figures.multiplications || a.counted.additions != e.figures.additions ||
        a.counted.constants != e.figures.constants) {
        std::ostringstream o;
        o << "figures [" << a.counted.multiplications << "/" << a.counted.additions << "/" << a.counted.constants
          << "] differ from the stated [" << e.figures.multiplications << "/" << e.figures.additions << "/"
          << e.figures.constants << "]";
        a.errors.push_back(o.str());
    }

    // Against the direct real DFT in extended precision.
    std::mt19937_64 rng(20261227u + 7u * static_cast<unsigned>(n));
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<Exact> exactK(cs.size()), storedK(cs.size());
    for (size_t i = 0; i < cs.size(); ++i) {
        exactK[i] = cs[i].exact;
        storedK[i] = a.stored64[i];
    }
    for (int trial = 0; trial < 4 && a.errors.empty(); ++trial) {
        std::vector<Exact> x(n);
        for (auto& v : x) v = dist(rng);
        auto ref = directRealDFT(x, n);
        auto got = evaluate(a, x, exactK);
        auto got64 = evaluate(a, x, storedK);
        Exact peak = 0, err = 0, err64 = 0;
        for (size_t i = 0; i < ref.size(); ++i) {
            Exact m = ref[i] < 0 ? -ref[i] : ref[i];
            if (m > peak) peak = m;
            Exact d = got[i] - ref[i], d64 = got64[i] - ref[i];
            if (d < 0) d = -d;
            if (d64 < 0) d64 = -d64;
            if (d > err) err = d;
            if (d64 > err64) err64 = d64;
        }
        if (err > Exact(1e-25) * peak || err64 > Exact(1e-14) * peak)
            a.errors.push_back("plan differs from the direct real DFT (error " + exactText(err / peak, 3) +
                               " of the peak output with exact constants)");
    }
    if (!a.errors.empty()) return;

    std::set<int> negated;
    for (int k : a.st.negated) {
        if (k <= 0 || 2 * k >= n) a.errors.push_back("Im " + std::to_string(k) + " is not a computed imaginary part");
        negated.insert(k);
    }
    if (!a.errors.empty()) return;
    chooseSigns(a, negated);
    for (auto [k, part] : outputParts(n)) {
        Real r = partOf(a, k, part);
        int s = a.heldSign[r.node] * (r.neg ? -1 : 1);
        bool wantNeg = part == 1 && negated.count(k);
        if (s < 0) a.negatedFound.insert(k);
        if ((s < 0) != wantNeg)
            a.errors.push_back(std::string(part ? "Im " : "Re ") + std::to_string(k) +
                               (s < 0 ? " would be negated at the store, which the plan does not state"
                                      : " is stated negated at the store but is formed as it is"));
    }
}

// ---------------------------------------------------------------------------
// Emission.
const char* kNote = "// Generated by zdtgen from the real forward plan of its length; do not edit.\n";

std::string varName(const Graph& g, int id) {
    const Node& nd = g.nodes()[id];
    if (nd.op == Op::Load) return "x" + std::to_string(nd.input / 2);
    return "t" + std::to_string(id);
}

// Element of a layout (0 CCS, 1 Pack, 2 Perm) holding part `part` of X[k].
int elementOf(int layout, int n, int k, int part) {
    if (layout == 0) return 2 * k + part;
    if (k == 0) return 0;
    if (2 * k == n) return layout == 1 ? n - 1 : 1;
    if (layout == 2 && n % 2 == 0) return 2 * k + part;
    return 2 * k - 1 + part;
}

std::string emitKernel(const Analysed& a, const RealFwdPlanEntry& e) {
    const Graph& g = a.graph;
    const int n = g.length();
    const int nk = static_cast<int>(a.blockOrder.size());
    const auto& cs = g.constants();
    const auto& nodes = g.nodes();
    std::ostringstream o;
    o << kNote << "// Length " << n << ": " << e.description << ".\n"
      << "// Figures: " << a.counted.multiplications << " multiplications, " << a.counted.additions
      << " additions and subtractions, " << a.counted.constants << " constants (scale multiplications not counted).\n"
      << "// Imaginary parts negated after the scale at the store:";
    if (a.negatedFound.empty()) o << " none";
    for (int k : a.negatedFound) o << " Im " << k;
    o << ".\n#include <cstring>\n\n#include \"zdtk_impl.h\"\n\nnamespace {\n\n";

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

    o << "template <class T>\ninline T ld(const T* p, int i) {\n    T v;\n    std::memcpy(&v, p + i, sizeof v);\n"
      << "    return v;\n}\n\ntemplate <class T>\ninline void st(T* p, int i, T v) {\n"
      << "    std::memcpy(p + i, &v, sizeof v);\n}\n\n";

    o << "// One graph for the three layouts (kLayout 0 CCS, 1 Pack, 2 Perm) and both\n"
      << "// precisions.  Every intermediate is a double; each value is multiplied by s\n"
      << "// as its last operation and rounded once to the element type when stored.\n"
      << "// All loads come before the first store, so source and destination may\n"
      << "// overlap.\n"
      << "template <class T, int kLayout, class K>\n"
      << "inline __attribute__((always_inline)) void body(const T* source, T* destination, double s, const K& k) {\n"
      << "    (void)k;\n";
    for (int in = 0; in < n; ++in) o << "    const double x" << in << " = ld(source, " << in << ");\n";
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
    for (auto [k, part] : outputParts(n)) {
        Real r = partOf(a, k, part);
        emitNode(r.node);
        bool neg = a.heldSign[r.node] * (r.neg ? -1 : 1) < 0;
        int e0 = elementOf(0, n, k, part), e1 = elementOf(1, n, k, part), e2 = elementOf(2, n, k, part);
        std::string idx = (e0 == e1 && e1 == e2) ? std::to_string(e0)
                          : "kLayout == 0 ? " + std::to_string(e0) + " : kLayout == 1 ? " + std::to_string(e1) +
                                " : " + std::to_string(e2);
        o << "    {\n        const T y = T(" << varName(g, r.node) << " * s);  // " << (part ? "Im " : "Re ") << k
          << "\n        st(destination, " << idx << ", " << (neg ? "-y" : "y") << ");\n    }\n";
    }
    o << "    if (kLayout == 0) {  // Im 0" << (n % 2 == 0 ? " and Im N/2" : "") << ": +0.0, not scaled\n"
      << "        st(destination, 1, T(0));\n";
    if (n % 2 == 0) o << "        st(destination, " << n + 1 << ", T(0));\n";
    o << "    }\n}\n\n}  // namespace\n\n";

    const char* stems[3] = {"zdtkDFTFwd_RToCCS_", "zdtkDFTFwd_RToPack_", "zdtkDFTFwd_RToPerm_"};
    for (int layout = 0; layout < 3; ++layout)
        for (int prec = 32; prec <= 64; prec += 32) {
            std::string T = prec == 32 ? "float" : "double";
            std::string kc = "kConstants" + std::to_string(prec);
            o << "extern \"C\" Status ZDTK_CALL " << stems[layout] << n << "_" << prec << "f_impl(const " << T
              << "* source, " << T << "* destination, ScaleFlag flag) {\n"
              << "    if (!source) return StatusNullPointer;\n"
              << "    if (!destination) return StatusNullPointer;\n"
              << "    double s;\n"
              << "    if (flag == 8)\n        s = 1.0;\n"
              << "    else if (flag == 4)\n        s = " << kc << ".invSqrtN;\n"
              << "    else if (flag == 1)\n        s = " << kc << ".invN;\n"
              << "    else if (flag == 2)\n        s = 1.0;\n"
              << "    else\n        return StatusBadFlag;\n"
              << "    body<" << T << ", " << layout << ">(source, destination, s, " << kc << ");\n"
              << "    return StatusOk;\n}\n\n";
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

PlanCheck checkRealFwdPlan(const RealFwdPlanEntry& entry) {
    Analysed a(entry.length);
    analyse(a, entry);
    return {a.counted, a.errors};
}

bool writeRealFwdKernels(const std::string& outdir, std::ostream& manifest) {
    bool ok = true;
    for (const auto& err : registryErrors()) {
        std::cerr << "zdtgen: " << err << "\n";
        ok = false;
    }
    for (int n = 2; n <= 64; ++n) {
        std::string path = outdir + "/kernels/dft_real_fwd_" + std::to_string(n) + ".cpp";
        const RealFwdPlanEntry* e = findPlan(n);
        if (!e) {
            ok = writeFile(path, std::string(kNote) + "// No real forward kernel of length " + std::to_string(n) +
                                     " in this build.\n") && ok;
            continue;
        }
        Analysed a(n);
        analyse(a, *e);
        if (!a.errors.empty()) {
            for (const auto& err : a.errors) std::cerr << "zdtgen: real forward plan of length " << n << ": " << err << "\n";
            std::cerr << "zdtgen: refusing to emit the real forward kernels of length " << n << "\n";
            ok = false;
            continue;
        }
        for (const char* fam : {"DFTFwd_RToCCS", "DFTFwd_RToPack", "DFTFwd_RToPerm"})
            manifest << fam << " " << n << " " << a.counted.multiplications << " " << a.counted.additions << " "
                     << a.counted.constants << "\n";
        ok = writeFile(path, emitKernel(a, *e)) && ok;
    }
    return ok;
}

}  // namespace zdt::gen
