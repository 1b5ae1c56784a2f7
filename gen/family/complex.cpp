// The complex DFT family: N complex samples in, N complex outputs; checked
// against the direct DFT; the inverse kernel is the forward graph with the
// real and imaginary parts exchanged on load and store, and flags 1 and 2
// exchanged.
#include <sstream>
#include <stdexcept>

#include "core/emit.h"
#include "plan.h"

namespace zdt::gen {

CVec inputs() {
    Graph& g = Graph::current();
    CVec x(g.length());
    for (int n = 0; n < g.length(); ++n) x[n] = g.input(n);
    return x;
}

void setOutputs(const CVec& X) {
    Graph& g = Graph::current();
    // The loop reads X[k] for each k below the length, so a shorter vector would be read past its
    // end and a longer one would lose outputs silently.
    if (static_cast<int>(X.size()) != g.length()) throw std::logic_error("outputs of the wrong length");
    for (int k = 0; k < g.length(); ++k) g.setOutput(k, X[k]);
}

// Sets one output; a plan that goes output by output must reach each k, since outputParts reports
// those left unset.
void setOutput(int k, Cplx v) { Graph::current().setOutput(k, v); }

namespace {

// A load is named after its sample and part: the graph numbers input parts 2 * n for the real and
// 2 * n + 1 for the imaginary part, so input 7 becomes x3i. Other nodes take their id, which keeps
// the names distinct.
std::string varName(const Graph& g, int id) {
    const Node& nd = g.nodes()[id];
    if (nd.op == Op::Load) return "x" + std::to_string(nd.input / 2) + (nd.input % 2 ? "i" : "r");
    return "t" + std::to_string(id);
}

// The kernel source of a length.
std::string emitKernel(const FamilyModule& f, const PlanBuild& pb, const PlanEntry& e) {
    // Both directions come from this one graph; the exchange of parts happens only at the loads
    // and stores of the emitted body.
    const Analysed& a = *pb.graphs[0];
    const Graph& g = a.graph;
    const int n = g.length();
    auto name = [&g](int id) { return varName(g, id); };
    std::ostringstream o;
    o << kernelHead(f, a, e)
      << "#include <cstring>\n\n#include \"zdtk_impl.h\"\n\nnamespace {\n\n"
      << "// Parts of the arrays are read and written bytewise, so that any address works.\n"
      << "template <class E>\ninline __attribute__((always_inline)) double ld(const void* base, int part) {\n"
      << "    E v;\n    std::memcpy(&v, static_cast<const char*>(base) + part * sizeof(E), sizeof(E));\n"
      << "    return v;\n}\n"
      << "template <class E>\ninline __attribute__((always_inline)) void st(void* base, int part, E v) {\n"
      << "    std::memcpy(static_cast<char*>(base) + part * sizeof(E), &v, sizeof(E));\n}\n\n"
      << constantBlocks(a);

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
      << "    const v2i kNegate0 = {-0x7fffffffffffffffLL - 1, 0};  // the sign bit of lane 0\n"
      << "    const v2i kNegate1 = {0, -0x7fffffffffffffffLL - 1};  // the sign bit of lane 1\n"
      << "    (void)kSwap;\n"
      << "    (void)kBlend;\n"
      << "    (void)kNegate0;\n"
      << "    (void)kNegate1;\n";
    // The vector form goes into the x86-64 SSE2 branch opened above; the scalar form after the
    // #else serves the other targets. Both are written from the same analysed graph, so a change
    // to the loads, the stores or the exchange has to be made in both.
    emitPairedBody(o, a, name);
    o << "#else\n";
    // Exchanging real and imaginary parts turns z into i * conj(z), and doing so before and after
    // a forward DFT gives the unscaled inverse DFT. For input part 7, idx is 3 and im is true, so
    // x3i reads part 7 in the forward kernel and part 6 in the inverse one.
    auto load = [&](int node) {
        const int in = g.nodes()[node].input, idx = in / 2;
        const bool im = in % 2;
        o << "    const double x" << idx << (im ? "i" : "r") << " = ld<E>(source, kExchange ? " << 2 * idx + !im
          << " : " << 2 * idx + im << ");\n";
    };
    // The same exchange at the other end: for k = 2 and part 1, at is 5 and exchanged is 4. The
    // variable is looked up by the node that computes the value, and the scale is applied here,
    // outside the graph.
    auto store = [&](const OutputPart& p) {
        const int at = 2 * p.k + p.part, exchanged = 2 * p.k + 1 - p.part;
        o << "    st<E>(destination, kExchange ? " << exchanged << " : " << at << ", E(" << name(p.value.node)
          << " * s));\n";
    };
    // The load callback receives a node id, while the store callback receives an index into
    // a.parts, which has to be resolved first.
    NodeEmitter(a, o, name).emitPartsBisected(load, [&](size_t q) { store(a.parts[q]); });
    o << "#endif\n}\n\n}  // namespace\n\n";

    // The flag table of the inverse is that of the forward kernel with
    // flags 1 and 2 exchanged.
    const ScaleTable forward = {"", ".invSqrtN", ".invN", ""}, inverse = {"", ".invSqrtN", "", ".invN"};
    // Writes four kernels, forward then inverse, each for 32 and 64 bits. The last argument
    // completes the template arguments of body with kExchange.
    for (bool exchange : {false, true})
        for (int prec = 32; prec <= 64; prec += 32)
            o << exportedKernel(exchange ? Family::DFTInv_CToC : Family::DFTFwd_CToC, n, prec,
                                "kConstants" + std::to_string(prec), exchange ? inverse : forward, "body",
                                exchange ? ", true" : ", false");
    return o.str();
}

}  // namespace

class ComplexFamily : public FamilyModule {
public:
    ComplexFamily()
        : FamilyModule(PlanFamily::Complex, "complex", {Family::DFTFwd_CToC, Family::DFTInv_CToC}, emitKernel) {}

    // The real part of output k lands at position 2 * k and the imaginary part at 2 * k + 1, the
    // order in which trial fills its expected values. An unset output is reported but its parts
    // are still added, so the positions of the later ones do not shift.
    std::vector<OutputPart> outputParts(const Graph& g, std::vector<std::string>& errors) const override {
        std::vector<OutputPart> parts;
        for (int k = 0; k < g.length(); ++k) {
            if (!g.outputSet()[k]) errors.push_back("output " + std::to_string(k) + " not set");
            parts.push_back({k, 0, g.outputs()[k].re, "output " + std::to_string(k) + " (real)"});
            parts.push_back({k, 1, g.outputs()[k].im, "output " + std::to_string(k) + " (imaginary)"});
        }
        return parts;
    }

    // Only live loads count, so an input that is loaded but used solely by dead nodes is reported
    // too. Part 7 in a message means the imaginary part of sample 3.
    void checkReads(const Analysed& a, std::vector<std::string>& errors) const override {
        const auto& nodes = a.graph.nodes();
        std::vector<bool> read(2 * a.graph.length(), false);
        for (size_t i = 0; i < nodes.size(); ++i)
            if (a.live[i] && nodes[i].op == Op::Load) read[nodes[i].input] = true;
        for (size_t in = 0; in < read.size(); ++in)
            if (!read[in]) errors.push_back("input part " + std::to_string(in) + " never reaches an output");
    }

    const char* reference() const override { return "direct transform"; }
    // The forward DFT of random samples, in extended precision.
    Trial trial(std::mt19937_64& rng, int n) const override {
        std::uniform_real_distribution<double> dist(-1.0, 1.0);
        Trial t;
        t.inputs.resize(2 * n);
        for (auto& v : t.inputs) v = dist(rng);
        // Computed in the extended type, because a double constant for pi would limit the
        // reference to double accuracy.
        const Exact pi = acosq(Exact(-1));
        // Cosines and sines of the N multiples of 2 pi / N, computed once and looked up by the
        // reduced exponent below.
        std::vector<Exact> c(n), s(n);
        for (int m = 0; m < n; ++m) {
            c[m] = cosq(2 * pi * m / n);
            s[m] = sinq(2 * pi * m / n);
        }
        const auto& x = t.inputs;
        t.expected.assign(2 * n, 0);
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < n; ++j) {
                // The root has period N, so the exponent may be reduced: for N = 5, j = 3 and k =
                // 4 the product 12 gives entry 2. With lengths up to 64 the product is at most 63
                // * 63 = 3969, far from overflow.
                const int m = (j * k) % n;
                // (xr + i xi)(c - i s)
                t.expected[2 * k] += x[2 * j] * c[m] + x[2 * j + 1] * s[m];
                t.expected[2 * k + 1] += x[2 * j + 1] * c[m] - x[2 * j] * s[m];
            }
        return t;
    }

};

// Built on the first call and shared by all later ones; the object is const, so callers cannot
// change it.
const FamilyModule& complexFamily() { static const ComplexFamily f; return f; }

}  // namespace zdt::gen
