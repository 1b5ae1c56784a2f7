// The Hartley family of the generator: the registry of its plans, the
// checks every plan passes before it is emitted (figures, literals, the
// direct Hartley transform, no negation), its manifest rows and its emitter.
#include "hartley.h"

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

namespace {
std::vector<HartleyPlanEntry>& registry() {
    static std::vector<HartleyPlanEntry> plans;
    return plans;
}
std::vector<std::string>& registryErrors() {
    static std::vector<std::string> errors;
    return errors;
}
const HartleyPlanEntry* findPlan(int n) {
    for (const auto& p : registry())
        if (p.length == n) return &p;
    return nullptr;
}
}  // namespace

bool registerHartleyPlan(const HartleyPlanEntry& entry) {
    if (entry.length < 2 || entry.length > 64)
        registryErrors().push_back("Hartley plan of length " + std::to_string(entry.length) + " outside 2..64");
    else if (findPlan(entry.length))
        registryErrors().push_back("two Hartley plans of length " + std::to_string(entry.length));
    else
        registry().push_back(entry);
    return true;
}

const std::vector<HartleyPlanEntry>& hartleyPlans() { return registry(); }

bool hartleyBuilt(int length) { return findPlan(length) != nullptr; }

RVec hartleyInputs() {
    Graph& g = Graph::current();
    RVec x(g.length());
    for (int n = 0; n < g.length(); ++n) x[n] = g.input(n).re;
    return x;
}

void setHartleyOutput(int k, Real v) { Graph::current().setOutput(k, realC(v)); }

void setHartleyOutputs(const RVec& H) {
    Graph& g = Graph::current();
    if (static_cast<int>(H.size()) != g.length()) throw std::logic_error("outputs of the wrong length");
    for (int k = 0; k < g.length(); ++k) g.setOutput(k, realC(H[k]));
}

Real chain(const std::vector<Real>& terms) { return sumInOrder(terms); }

namespace {

struct Analysed {
    Graph graph;
    std::vector<bool> live;
    std::vector<int> blockOrder;
    std::vector<int> blockIndex;
    std::vector<double> stored;
    std::vector<int> heldSign;
    std::vector<bool> reversed;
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

Real outputOf(const Graph& g, int k) { return g.outputs()[k].re; }

std::vector<Exact> directHartley(const std::vector<Exact>& x, int n) {
    const Exact pi = acosq(Exact(-1));
    std::vector<Exact> cas(n), y(n, 0);
    for (int m = 0; m < n; ++m) cas[m] = cosq(2 * pi * m / n) + sinq(2 * pi * m / n);
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j) y[k] += x[j] * cas[(j * k) % n];
    return y;
}

std::vector<Exact> evaluate(const Graph& g, const std::vector<Exact>& x, const std::vector<Exact>& k) {
    const auto& nodes = g.nodes();
    std::vector<Exact> v(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& nd = nodes[i];
        switch (nd.op) {
        case Op::Load: v[i] = nd.input % 2 ? Exact(0) : x[nd.input / 2]; break;
        case Op::Add: v[i] = v[nd.a] + v[nd.b]; break;
        case Op::Sub: v[i] = v[nd.a] - v[nd.b]; break;
        case Op::Mul: v[i] = v[nd.a] * k[nd.konst]; break;
        }
    }
    std::vector<Exact> y(g.length(), 0);
    for (int n = 0; n < g.length(); ++n) {
        Real r = outputOf(g, n);
        y[n] = r.zero() ? Exact(0) : (r.neg ? -v[r.node] : v[r.node]);
    }
    return y;
}

void analyse(Analysed& a, const HartleyPlanEntry& e) {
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
    for (int k = 0; k < n; ++k) {
        if (!g.outputSet()[k]) a.errors.push_back("output " + std::to_string(k) + " not set");
        else if (!g.outputs()[k].im.zero()) a.errors.push_back("output " + std::to_string(k) + " is not real");
        else if (g.outputs()[k].re.zero()) a.errors.push_back("output " + std::to_string(k) + " is a constant zero");
    }
    if (!a.errors.empty()) return;

    const auto& nodes = g.nodes();
    a.live.assign(nodes.size(), false);
    for (int k = 0; k < n; ++k) a.live[outputOf(g, k).node] = true;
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
            a.errors.push_back("an imaginary input part is read");
        }
    }
    a.counted.constants = static_cast<int>(used.size());
    for (int in = 0; in < n; ++in) {
        bool read = false;
        for (size_t i = 0; i < nodes.size(); ++i)
            if (a.live[i] && nodes[i].op == Op::Load && nodes[i].input == 2 * in) read = true;
        if (!read) a.errors.push_back("input " + std::to_string(in) + " never reaches an output");
    }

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
    a.stored.assign(cs.size(), 0);
    for (size_t b = 0; b < a.blockOrder.size(); ++b) {
        int id = a.blockOrder[b];
        a.blockIndex[id] = static_cast<int>(b);
        const ConstInfo& ci = cs[id];
        double nearest = static_cast<double>(ci.exact);
        double v = nearest;
        if (!ci.lit64.empty()) {
            if (!parseDouble(ci.lit64, v)) {
                a.errors.push_back("literal " + ci.lit64 + " of " + ci.what + " is not a number");
                continue;
            }
            Exact dev = Exact(v) - ci.exact;
            if (dev < 0) dev = -dev;
            if (dev > 2 * Exact(ulpOf(nearest)))
                a.errors.push_back("literal " + ci.lit64 + " of " + ci.what +
                                   " is more than two units in the last place from " + exactText(ci.exact, 20));
        }
        a.stored[id] = v;
    }

    if (a.counted.multiplications != e.figures.multiplications || a.counted.additions != e.figures.additions ||
        a.counted.constants != e.figures.constants) {
        std::ostringstream o;
        o << "figures [" << a.counted.multiplications << "/" << a.counted.additions << "/" << a.counted.constants
          << "] differ from the stated [" << e.figures.multiplications << "/" << e.figures.additions << "/"
          << e.figures.constants << "]";
        a.errors.push_back(o.str());
    }

    std::mt19937_64 rng(20261227u + 7u * static_cast<unsigned>(n));
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<Exact> exactK(cs.size()), storedK(cs.size());
    for (size_t i = 0; i < cs.size(); ++i) {
        exactK[i] = cs[i].exact;
        storedK[i] = a.stored[i];
    }
    for (int trial = 0; trial < 4 && a.errors.empty(); ++trial) {
        std::vector<Exact> x(n);
        for (auto& v : x) v = dist(rng);
        auto ref = directHartley(x, n);
        auto got = evaluate(g, x, exactK);
        auto got64 = evaluate(g, x, storedK);
        Exact peak = 0, err = 0, err64 = 0;
        for (int i = 0; i < n; ++i) {
            Exact m = ref[i] < 0 ? -ref[i] : ref[i];
            if (m > peak) peak = m;
            Exact d = got[i] - ref[i], d64 = got64[i] - ref[i];
            if (d < 0) d = -d;
            if (d64 < 0) d64 = -d64;
            if (d > err) err = d;
            if (d64 > err64) err64 = d64;
        }
        if (err > Exact(1e-25) * peak || err64 > Exact(1e-14) * peak)
            a.errors.push_back("plan differs from the direct Hartley transform (error " + exactText(err / peak, 3) +
                               " of the peak output with exact constants)");
    }
    if (!a.errors.empty()) return;

    // Signs: each variable holds its node's value or its negative; the
    // orientation of every difference is chosen so that each output is held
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
        for (int k = 0; k < n; ++k) {
            Real r = outputOf(g, k);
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
        Real r = outputOf(g, k);
        if (a.heldSign[r.node] * (r.neg ? -1 : 1) < 0)
            a.errors.push_back("output " + std::to_string(k) + " would need a negation");
    }
}

const char* kNote = "// Generated by zdtgen from the Hartley plan of its length; do not edit.\n";

std::string varName(const Graph& g, int id) {
    const Node& nd = g.nodes()[id];
    if (nd.op == Op::Load) return "x" + std::to_string(nd.input / 2);
    return "t" + std::to_string(id);
}

std::string emitKernel(const Analysed& a, const HartleyPlanEntry& e) {
    const Graph& g = a.graph;
    const int n = g.length();
    const int nk = static_cast<int>(a.blockOrder.size());
    const auto& cs = g.constants();
    const auto& nodes = g.nodes();
    std::ostringstream o;
    o << kNote << "// Length " << n << ": " << e.description << ".\n"
      << "// Figures: " << a.counted.multiplications << " multiplications, " << a.counted.additions
      << " additions and subtractions, " << a.counted.constants
      << " constants (scale multiplications not counted).\n"
      << "#include <cstring>\n\n#include \"zdtk_impl.h\"\n\nnamespace {\n\n";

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
                std::string text = ci.lit64.empty() ? fmt17(a.stored[a.blockOrder[b]]) : ci.lit64;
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

    o << "// Every intermediate is a double, also in the single-precision kernel;\n"
      << "// each output is multiplied by s as its last operation and rounded once\n"
      << "// to the element type when it is stored.  All loads come before the\n"
      << "// first store, so source and destination may overlap; elements are\n"
      << "// copied bytewise, so any address will do.\n"
      << "template <class T, class K>\n"
      << "inline __attribute__((always_inline)) void body(const T* source, T* destination, double s, const K& k) {\n"
      << "    (void)k;\n";
    for (int i = 0; i < n; ++i)
        o << "    T e" << i << ";\n    std::memcpy(&e" << i << ", source + " << i << ", sizeof(T));\n";
    for (int i = 0; i < n; ++i) o << "    const double x" << i << " = e" << i << ";\n";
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
        int id = outputOf(g, kk).node;
        emitNode(id);
        o << "    {\n        const T y = T(" << varName(g, id) << " * s);\n"
          << "        std::memcpy(destination + " << kk << ", &y, sizeof(T));\n    }\n";
    }
    o << "}\n\n}  // namespace\n\n";

    // Flags 1 and 2 both take 1/N, 4 takes 1/sqrt(N), 8 the value 1.
    for (int prec = 32; prec <= 64; prec += 32) {
        std::string T = prec == 32 ? "float" : "double";
        std::string kc = "kConstants" + std::to_string(prec);
        o << "extern \"C\" Status ZDTK_CALL zdtkHartley_" << n << "_" << prec << "f_impl(const " << T
          << "* source, " << T << "* destination, ScaleFlag flag) {\n"
          << "    if (!source) return StatusNullPointer;\n"
          << "    if (!destination) return StatusNullPointer;\n"
          << "    double s;\n"
          << "    if (flag == 8)\n        s = 1.0;\n"
          << "    else if (flag == 4)\n        s = " << kc << ".invSqrtN;\n"
          << "    else if (flag == 1)\n        s = " << kc << ".invN;\n"
          << "    else if (flag == 2)\n        s = " << kc << ".invN;\n"
          << "    else\n        return StatusBadFlag;\n"
          << "    body<" << T << ">(source, destination, s, " << kc << ");\n"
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

PlanCheck checkHartleyPlan(const HartleyPlanEntry& entry) {
    Analysed a(entry.length);
    analyse(a, entry);
    return {a.counted, a.errors};
}

bool writeHartleyKernels(const std::string& outdir, std::ostream& manifest) {
    bool ok = true;
    for (const auto& err : registryErrors()) {
        std::cerr << "zdtgen: " << err << "\n";
        ok = false;
    }
    for (int n = 2; n <= 64; ++n) {
        std::string path = outdir + "/kernels/hartley_" + std::to_string(n) + ".cpp";
        const HartleyPlanEntry* e = findPlan(n);
        if (!e) {
            ok = writeFile(path, std::string(kNote) + "// No Hartley kernel of length " + std::to_string(n) +
                                     " in this build.\n") && ok;
            continue;
        }
        Analysed a(n);
        analyse(a, *e);
        if (!a.errors.empty()) {
            for (const auto& err : a.errors) std::cerr << "zdtgen: Hartley plan of length " << n << ": " << err << "\n";
            std::cerr << "zdtgen: refusing to emit the Hartley kernels of length " << n << "\n";
            ok = false;
            continue;
        }
        manifest << "Hartley " << n << " " << a.counted.multiplications << " " << a.counted.additions << " "
                 << a.counted.constants << "\n";
        ok = writeFile(path, emitKernel(a, *e)) && ok;
    }
    return ok;
}

}  // namespace zdt::gen
