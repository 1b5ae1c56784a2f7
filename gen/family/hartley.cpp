// The Hartley family: N real samples in, the N Hartley values
// H[k] = sum_j x[j] cas(2 pi j k/N) out; checked against the direct Hartley
// transform; flags 1 and 2 both scale by 1/N.
#include <sstream>
#include <stdexcept>

#include "core/emit.h"
#include "hartley.h"

namespace zdt::gen {

// Takes the real part of each graph input, so sample n is input part 2 * n. The emitter relies on
// this when it halves the part number to find the source element.
RVec hartleyInputs() {
    Graph& g = Graph::current();
    RVec x(g.length());
    for (int n = 0; n < g.length(); ++n) x[n] = g.input(n).re;
    return x;
}

void setHartleyOutput(int k, Real v) { Graph::current().setOutput(k, realC(v)); }

// Checks the size first because each H[k] up to the length is read. The values are wrapped as
// complex numbers, the form in which the graph keeps its outputs.
void setHartleyOutputs(const RVec& H) {
    Graph& g = Graph::current();
    if (static_cast<int>(H.size()) != g.length()) throw std::logic_error("outputs of the wrong length");
    for (int k = 0; k < g.length(); ++k) g.setOutput(k, realC(H[k]));
}

// The order of the terms is part of the plan: floating-point addition is not associative, so
// reordering them can change the rounding.
Real chain(const std::vector<Real>& terms) { return sumInOrder(terms); }

namespace {

// The kernel source of a length.
std::string emitKernel(const FamilyModule& f, const PlanBuild& pb, const PlanEntry& e) {
    const Analysed& a = *pb.graphs[0];
    const Graph& g = a.graph;
    const int n = g.length();
    std::ostringstream o;
    o << kernelHead(f, a, e)
      << "#include <cstring>\n\n#include \"zdtk_impl.h\"\n\nnamespace {\n\n" << constantBlocks(a);
    o << "// Every intermediate is a double, also in the single-precision kernel;\n"
      << "// each output is multiplied by s as its last operation and rounded once\n"
      << "// to the element type when it is stored.  All loads come before the\n"
      << "// first store, so source and destination may overlap; elements are\n"
      << "// copied bytewise, so any address will do.\n"
      << "template <class T, class K>\n"
      << "inline __attribute__((always_inline)) void body(const T* source, T* destination, double s, const K& k) {\n"
      << "    (void)k;\n";
    // The element is copied into a T first and then widened to double, which is exact for float.
    // The intermediate name carries the index, so the loads can share one scope.
    auto loadSample = [&](int i) {
        o << "    T e" << i << ";\n    std::memcpy(&e" << i << ", source + " << i << ", sizeof(T));\n"
          << "    const double x" << i << " = e" << i << ";\n";
    };
    auto name = [&g](int id) { return realSampleVariable(g, id); };
    // The extra braces give y a scope of its own, so that each store can reuse the name. The
    // conversion to T comes after the multiplication by s.
    auto store = [&](size_t q) {
        const OutputPart& p = a.parts[q];
        o << "    {\n        const T y = T(" << name(p.value.node) << " * s);\n"
          << "        std::memcpy(destination + " << p.k << ", &y, sizeof(T));\n    }\n";
    };
    // The graph counts two parts per sample and only real parts are loaded here, so halving gives
    // the sample: part 6 is x3.
    NodeEmitter(a, o, name).emitPartsBisected([&](int node) { loadSample(g.nodes()[node].input / 2); }, store);
    o << "}\n\n}  // namespace\n\n";

    // Flags 1 and 2 both take 1/N, 4 takes 1/sqrt(N), 8 the value 1.
    const ScaleTable scales = {"", ".invSqrtN", ".invN", ".invN"};
    // Writes one kernel for 32 and one for 64 bits; there is a single direction, so one scale
    // table is enough.
    for (int prec = 32; prec <= 64; prec += 32)
        o << exportedKernel(Family::Hartley, n, prec, "kConstants" + std::to_string(prec), scales, "body");
    return o.str();
}

}  // namespace

class HartleyFamily : public FamilyModule {
public:
    HartleyFamily() : FamilyModule(PlanFamily::Hartley, "Hartley", {Family::Hartley}, emitKernel) {}

    std::vector<OutputPart> outputParts(const Graph& g, std::vector<std::string>& errors) const override {
        return realOutputs(g, errors);
    }

    const char* reference() const override { return "direct Hartley transform"; }
    // Samples are read at the even positions of t.inputs, because the inputs are numbered by parts
    // as in the graph. Expected holds one value per k, as the outputs are real.
    Trial trial(std::mt19937_64& rng, int n) const override {
        Trial t;
        t.inputs = randomRealSamples(rng, n);
        const Exact pi = acosq(Exact(-1));
        std::vector<Exact> cas(n);
        // One table holds cos + sin for each reduced exponent; for N = 4 it is 1, 1, -1, -1. It is
        // indexed by j * k modulo N, which is allowed because cas has period 2 pi.
        for (int m = 0; m < n; ++m) cas[m] = cosq(2 * pi * m / n) + sinq(2 * pi * m / n);
        t.expected.assign(n, 0);
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < n; ++j) t.expected[k] += t.inputs[2 * j] * cas[(j * k) % n];
        return t;
    }

};

// Created on the first call and returned by reference from then on.
const FamilyModule& hartleyFamily() { static const HartleyFamily f; return f; }

}  // namespace zdt::gen
