// The real inverse DFT family: the half spectrum, read from the CCS, Pack or
// Perm layout, in; N real samples out; checked against the direct real
// inverse DFT.
//
// A plan is built on the value graph of the complex plans.  The spectrum
// values as read are loads of the graph: Re k and Im k as read are the parts
// of input k (k = 0..N/2), and the doubled paired values 2 Re k, 2 Im k
// (0 < k < N/2) the parts of input N - k, which no real inverse plan uses
// otherwise.  A doubling is thus no node of the graph: it is made by the
// load, as the first operation on the value, and counted apart.  A body that
// asks for its layout is built once per layout (the variants of the plan).
#include <sstream>
#include <stdexcept>

#include "core/emit.h"
#include "real_inv.h"

namespace zdt::gen {

namespace {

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

namespace {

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

const Family kLayouts[3] = {Family::DFTInv_CCSToR, Family::DFTInv_PackToR, Family::DFTInv_PermToR};

const char* layoutName(RealLayout l) { return l == RealLayout::CCS ? "CCS" : l == RealLayout::Pack ? "Pack" : "Perm"; }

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

void emitBody(std::ostream& o, const Analysed& a, int index, const std::vector<RealLayout>& layouts) {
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
    auto load = [&](int i) {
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
        o << "    const double " << varName(g, i) << " = double(";
        if (doubled)
            o << "load(source, " << idx.str() << ") * k.two);\n";
        else
            o << "load(source, " << idx.str() << "));\n";
    };
    auto name = [&g](int id) { return varName(g, id); };
    std::vector<std::vector<int>> groups;  // output j alone
    for (int j = 0; j < n; ++j) groups.push_back({g.outputs()[j].re.node});
    auto store = [&](size_t j) {
        o << "    store(destination, " << j << ", T(" << varName(g, groups[j][0]) << " * s));\n";
    };
    NodeEmitter(a, o, name).emitBisected(groups, load, store);
    o << "}\n\n";
}

std::string emitKernels(const FamilyModule& f, const PlanBuild& pb, const PlanEntry& e) {
    const Analysed& a0 = *pb.graphs[0];
    const int n = e.length;
    const int nk = static_cast<int>(a0.blockOrder.size());
    const bool hasTwo = n >= 3;
    std::ostringstream o;
    o << kernelHead(f, a0, e)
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

    // Every kernel has its own block.
    for (RealLayout l : {RealLayout::CCS, RealLayout::Pack, RealLayout::Perm}) {
        o << "const KernelConstants64 k" << layoutName(l) << "64 = {\n";
        if (hasTwo) o << "    2.0,  // the factor of the pair doubling\n";
        o << constantList(a0, 64) << scaleConstants(n, 64) << "};\n\n";
        o << "const KernelConstants32 k" << layoutName(l) << "32 = {\n" << constantList(a0, 32);
        if (hasTwo) o << "    2.0f,  // the factor of the pair doubling\n";
        o << scaleConstants(n, 32) << "};\n\n";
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
    const ScaleTable scales = {"", ".invSqrtN", "", ".invN"};
    for (RealLayout l : {RealLayout::CCS, RealLayout::Pack, RealLayout::Perm})
        for (int prec = 32; prec <= 64; prec += 32)
            o << exportedKernel(kLayouts[int(l)], n, prec, std::string("k") + layoutName(l) + std::to_string(prec),
                                scales, "body" + std::to_string(pb.bodyOf[int(l)]), ", " + std::to_string(int(l)));
    return o.str();
}

}  // namespace

class RealInvFamily : public FamilyModule {
public:
    RealInvFamily() : FamilyModule(PlanFamily::RealInv, "real inverse", {kLayouts, kLayouts + 3}, emitKernels) {}
    bool countsDoublings() const override { return true; }

    int variants() const override { return 3; }
    std::string variantName(int v) const override { return layoutName(RealLayout(v)); }
    void beginBuild(int n, int v) const override { gState = BuildState{n, RealLayout(v), false, true}; }
    bool variantAsked() const override { return gState.layoutAsked; }
    void endBuild() const override { gState.active = false; }

    std::vector<OutputPart> outputParts(const Graph& g, std::vector<std::string>& errors) const override {
        return realOutputs(g, errors);
    }
    bool isDoubling(const Node& nd, int n) const override { return nd.input / 2 > n / 2; }

    void checkReads(const Analysed& a, std::vector<std::string>& errors) const override {
        const Graph& g = a.graph;
        const int n = g.length();
        const auto& nodes = g.nodes();
        std::vector<int> loadNode(2 * n, -1);
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].op == Op::Load) loadNode[nodes[i].input] = a.live[i] ? static_cast<int>(i) : -1;
    // The reading rule: every spectrum value takes part, a paired value either
    // doubled or (an imaginary part) folded into its one product.
    auto name = [](int k, int part) { return std::string(part ? "Im " : "Re ") + std::to_string(k); };
    for (int k = 0; 2 * k <= n; ++k)
        for (int part = 0; part < 2; ++part) {
            bool paired = k > 0 && 2 * k < n;
            bool raw = loadNode[2 * k + part] >= 0;
            bool doubled = paired && loadNode[2 * (n - k) + part] >= 0;
            if (!paired) {
                if (part == 0 && !raw) errors.push_back(name(k, part) + " never reaches an output");
                if (part == 1 && raw) errors.push_back(name(k, part) + " is read although it is taken as zero");
                continue;
            }
            if (!raw && !doubled) errors.push_back(name(k, part) + " never reaches an output");
            if (raw && doubled) errors.push_back(name(k, part) + " is used both doubled and undoubled");
            if (raw && part == 0) errors.push_back(name(k, part) + " is used undoubled");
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
                    errors.push_back(name(k, part) + " is read undoubled but not used in exactly one product");
            }
        }
    }

    const char* reference() const override { return "direct real inverse"; }
    Trial trial(std::mt19937_64& rng, int n) const override {
        std::uniform_real_distribution<double> dist(-1.0, 1.0);
        std::vector<Exact> re(n / 2 + 1), im(n / 2 + 1, 0);
        for (int k = 0; 2 * k <= n; ++k) {
            re[k] = dist(rng);
            if (k > 0 && 2 * k < n) im[k] = dist(rng);
        }
        return {graphInputs(re, im, n), directRealInverse(re, im, n)};
    }

};

const FamilyModule& realInvFamily() { static const RealInvFamily f; return f; }

}  // namespace zdt::gen
