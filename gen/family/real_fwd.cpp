// The real forward DFT family: N real samples in, the half spectrum
// X[0..N/2] out, stored in the CCS, Pack or Perm layout; checked against the
// direct real DFT; the imaginary parts the plan states are negated after the
// scale at the store.
#include <set>
#include <sstream>
#include <stdexcept>

#include "core/emit.h"
#include "real_fwd.h"

namespace zdt::gen {

namespace {
// What the body of the plan being built states beside its graph.
struct BuildState {
    // True between beginBuild and endBuild; state() throws when it is false.
    bool active = false;
    std::vector<int> negated;
    // Tells a plan that states an empty list from one that states nothing; the latter is refused
    // in outputParts.
    bool negatedGiven = false;
    std::vector<std::string> errors;
};
// One state for the whole process, so two real forward plans cannot be built at the same time.
BuildState gState;

BuildState& state() {
    if (!gState.active) throw std::logic_error("no real forward plan is being built");
    return gState;
}
}  // namespace

RVec realInputs() {
    Graph& g = Graph::current();
    RVec x(g.length());
    for (int n = 0; n < g.length(); ++n) x[n] = g.input(n).re;
    return x;
}

// An index outside 0..N/2 throws at once, while a nonzero imaginary part at k = 0 or N/2 is
// recorded and reported with the plan's other errors. Those two parts vanish for real input and
// are never taken from the graph, so a value given there would be lost.
void setRealOutput(int k, Cplx v) {
    BuildState& s = state();
    Graph& g = Graph::current();
    const int n = g.length();
    if (k < 0 || k > n / 2) throw std::logic_error("real forward output index out of range");
    if ((k == 0 || 2 * k == n) && !v.im.zero()) s.errors.push_back("Im " + std::to_string(k) + " must be the exact zero");
    g.setOutput(k, v);
}

// Entries beyond N/2 are ignored, so a full spectrum of N values may be passed as well.
void setHalfSpectrum(const CVec& X) {
    const int n = Graph::current().length();
    if (static_cast<int>(X.size()) < n / 2 + 1) throw std::logic_error("half spectrum too short");
    for (int k = 0; k <= n / 2; ++k) setRealOutput(k, X[k]);
}

// Replaces the list instead of adding to it, so the last call counts. The indices are checked
// later, in storeSigns.
void negatedAtStore(const std::vector<int>& ks) {
    BuildState& s = state();
    s.negated = ks;
    s.negatedGiven = true;
}

namespace {

// Element of a layout (0 CCS, 1 Pack, 2 Perm) holding part `part` of X[k].
int elementOf(int layout, int n, int k, int part) {
    if (layout == 0) return 2 * k + part;
    if (k == 0) return 0;
    if (2 * k == n) return layout == 1 ? n - 1 : 1;
    // With N even, Perm keeps Re N/2 in element 1, so the others stay where CCS has them. With N
    // odd there is no such value and Perm equals Pack.
    if (layout == 2 && n % 2 == 0) return 2 * k + part;
    return 2 * k - 1 + part;
}

// The order must match the layout numbers of elementOf and of kLayout in the emitted body, since
// the position is used as the number.
const Family kLayouts[3] = {Family::DFTFwd_RToCCS, Family::DFTFwd_RToPack, Family::DFTFwd_RToPerm};

// The kernel source of a length.
std::string emitKernel(const FamilyModule& f, const PlanBuild& pb, const PlanEntry& e) {
    const int n = e.length;
    const Analysed& a = *pb.graphs[0];
    const Graph& g = a.graph;
    std::ostringstream o;
    o << kernelHead(f, a, e)
      << "// Imaginary parts negated after the scale at the store:";
    bool any = false;
    for (size_t q = 0; q < a.parts.size(); ++q)
        if (a.negatedAtStore[q]) {
            o << " Im " << a.parts[q].k;
            any = true;
        }
    if (!any) o << " none";
    o << ".\n#include <cstring>\n\n#include \"zdtk_impl.h\"\n\nnamespace {\n\n" << constantBlocks(a);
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
    auto name = [&g](int id) { return realSampleVariable(g, id); };
    auto loadSample = [&](int in) { o << "    const double x" << in << " = ld(source, " << in << ");\n"; };
    auto store = [&](size_t q) {
        const OutputPart& p = a.parts[q];
        // Only Re 0 has the same element in all three layouts and gets a plain index. Others get a
        // choice on the template parameter kLayout: Re 2 of N = 8 becomes 4, 3 or 4.
        const int e0 = elementOf(0, n, p.k, p.part), e1 = elementOf(1, n, p.k, p.part),
                  e2 = elementOf(2, n, p.k, p.part);
        const std::string idx = (e0 == e1 && e1 == e2) ? std::to_string(e0)
                                : "kLayout == 0 ? " + std::to_string(e0) + " : kLayout == 1 ? " +
                                      std::to_string(e1) + " : " + std::to_string(e2);
        // The sign is flipped on the rounded y; negation is exact, so it adds no further rounding.
        o << "    {\n        const T y = T(" << name(p.value.node) << " * s);  // " << p.name
          << "\n        st(destination, " << idx << ", " << (a.negatedAtStore[q] ? "-y" : "y") << ");\n    }\n";
    };
    NodeEmitter(a, o, name).emitPartsBisected([&](int node) { loadSample(g.nodes()[node].input / 2); }, store);
    // Only CCS has room for these zeros. In the other layouts element 1 holds a computed value, Re
    // 1 or Re N/2, which an unconditional store would overwrite.
    o << "    if (kLayout == 0) {  // Im 0" << (n % 2 == 0 ? " and Im N/2" : "") << ": +0.0, not scaled\n"
      << "        st(destination, 1, T(0));\n";
    if (n % 2 == 0) o << "        st(destination, " << n + 1 << ", T(0));\n";
    o << "    }\n}\n\n}  // namespace\n\n";

    const ScaleTable scales = {"", ".invSqrtN", ".invN", ""};
    // Writes six kernels, each layout in 32 and 64 bits; the layout number is passed on as the
    // template argument kLayout.
    for (int layout = 0; layout < 3; ++layout)
        for (int prec = 32; prec <= 64; prec += 32)
            o << exportedKernel(kLayouts[layout], n, prec, "kConstants" + std::to_string(prec), scales, "body",
                                ", " + std::to_string(layout));
    return o.str();
}

}  // namespace

class RealFwdFamily : public FamilyModule {
public:
    RealFwdFamily() : FamilyModule(PlanFamily::RealFwd, "real forward", {kLayouts, kLayouts + 3}, emitKernel) {}

    // Resets the whole state, so that neither negations nor errors of an earlier plan carry over.
    void beginBuild(int, int) const override { gState = BuildState{true, {}, false, {}}; }
    // Clears only the flag: outputParts and storeSigns read the errors and the negated list
    // directly from gState, and these last until the next beginBuild.
    void endBuild() const override { gState.active = false; }

    std::vector<OutputPart> outputParts(const Graph& g, std::vector<std::string>& errors) const override {
        const int n = g.length();
        for (const auto& err : gState.errors) errors.push_back(err);
        std::vector<OutputPart> parts;
        // Leaves out Im 0 and, for even N, Im N/2, which makes N parts in all: for N = 8 these are
        // Re 0 to Re 4 and Im 1 to Im 3.
        for (int k = 0; k <= n / 2; ++k) {
            if (!g.outputSet()[k]) errors.push_back("output " + std::to_string(k) + " not set");
            parts.push_back({k, 0, g.outputs()[k].re, "Re " + std::to_string(k)});
            if (k != 0 && 2 * k != n) parts.push_back({k, 1, g.outputs()[k].im, "Im " + std::to_string(k)});
        }
        if (!gState.negatedGiven) errors.push_back("the imaginary parts negated at the store are not stated");
        return parts;
    }


    const char* reference() const override { return "direct real DFT"; }
    Trial trial(std::mt19937_64& rng, int n) const override {
        Trial t;
        t.inputs = randomRealSamples(rng, n);
        const Exact pi = acosq(Exact(-1));
        // Pushes the values in the order of outputParts, real before imaginary and with the same
        // parts left out; the two loops must change together. The sine is subtracted because the
        // forward root is e^(-2 pi i/N).
        for (int k = 0; k <= n / 2; ++k) {
            Exact re = 0, im = 0;
            for (int j = 0; j < n; ++j) {
                const int m = (j * k) % n;
                re += t.inputs[2 * j] * cosq(2 * pi * m / n);
                im -= t.inputs[2 * j] * sinq(2 * pi * m / n);
            }
            t.expected.push_back(re);
            if (k != 0 && 2 * k != n) t.expected.push_back(im);
        }
        return t;
    }

    bool negatesAtStore() const override { return true; }
    std::vector<int> storeSigns(const Graph& g, const std::vector<OutputPart>& parts,
                                std::vector<std::string>& errors) const override {
        const int n = g.length();
        std::set<int> negated;
        // Valid indices satisfy 0 < 2 * k < N, the ones whose imaginary part is computed. The set
        // makes repeated indices harmless.
        for (int k : gState.negated) {
            if (k <= 0 || 2 * k >= n) errors.push_back("Im " + std::to_string(k) + " is not a computed imaginary part");
            negated.insert(k);
        }
        std::vector<int> target;
        // Gives one sign per part, and only an imaginary part can get -1. With N = 8 and 2 in the
        // list, the parts run Re 0, Re 1, Im 1, Re 2, Im 2 and so on, so only position 4 is
        // negative.
        for (const OutputPart& p : parts) target.push_back(p.part == 1 && negated.count(p.k) ? -1 : 1);
        return target;
    }

};

// Created on the first call; the plan state lies outside the object in gState, which is why the
// const methods can change it.
const FamilyModule& realFwdFamily() { static const RealFwdFamily f; return f; }

}  // namespace zdt::gen
