// What a family module tells the generator core: how its plans read and
// store, the reference transform its plans are checked against, its own
// extra rules, and how its kernel source is written.  The core does the rest
// (building, live nodes, figures, literals, evaluation, signs, the file).
#pragma once

#include <random>
#include <string>
#include <vector>

#include "exports.h"
#include "graph.h"
#include "registry.h"

namespace zdt::gen {

struct Analysed;
struct PlanBuild;

// One stored output value of a plan, in store order.
struct OutputPart {
    int k = 0;         // output index
    int part = 0;      // 0 real, 1 imaginary
    Real value;
    std::string name;  // for messages: "Re 3", "output 3 (imaginary)", ...
};

// One evaluation of a plan: the graph's input parts (2 per sample: Re, Im)
// and the value each output part must have.
struct Trial {
    std::vector<Exact> inputs;
    std::vector<Exact> expected;
};

class FamilyModule {
public:
    // The text of the kernel source of one analysed plan.
    using Emitter = std::string (*)(const FamilyModule& f, const PlanBuild& pb, const PlanEntry& e);
    FamilyModule(PlanFamily family, const char* noun, std::vector<Family> exported, Emitter emitter)
        : family_(family), noun_(noun), exported_(std::move(exported)), emitter_(emitter) {}
    virtual ~FamilyModule() = default;
    PlanFamily family() const { return family_; }
    // "complex", "real forward", ...: for messages and the emitted note.
    const char* noun() const { return noun_; }
    // The exported families of a length, in manifest order.
    const std::vector<Family>& exported() const { return exported_; }
    std::string emit(const PlanBuild& pb, const PlanEntry& e) const { return emitter_(*this, pb, e); }

    virtual bool countsDoublings() const { return false; }

    // The variants of a plan (the layouts of the real inverse family): a
    // body that asks which one it builds is run once per variant.
    virtual int variants() const { return 1; }
    virtual std::string variantName(int) const { return ""; }
    virtual void beginBuild(int length, int variant) const { (void)length, (void)variant; }
    virtual bool variantAsked() const { return false; }
    virtual void endBuild() const {}

    // The stored output parts; errors for outputs not set, zero, or of the
    // wrong kind.
    virtual std::vector<OutputPart> outputParts(const Graph& g, std::vector<std::string>& errors) const = 0;
    // The rules of reading: which loads must, may or must not reach an output
    // (by default every sample is real: checkRealSamplesRead below).
    virtual void checkReads(const Analysed& a, std::vector<std::string>& errors) const;
    // Whether a load is a doubled paired value (counted as a doubling).
    virtual bool isDoubling(const Node&, int length) const { (void)length; return false; }
    // Further rules of the family, run after the figures are counted.
    virtual void extraRules(const Analysed&, std::vector<std::string>&) const {}

    // The reference transform: one trial on random inputs, and its name.
    virtual Trial trial(std::mt19937_64& rng, int length) const = 0;
    virtual const char* reference() const = 0;

    // Output parts the plan states negated at the store (the sign each part
    // is held with); a family without such a set holds every part positive.
    virtual bool negatesAtStore() const { return false; }
    virtual std::vector<int> storeSigns(const Graph&, const std::vector<OutputPart>& parts,
                                        std::vector<std::string>& errors) const {
        (void)errors;
        return std::vector<int>(parts.size(), 1);
    }

private:
    PlanFamily family_;
    const char* noun_;
    std::vector<Family> exported_;
    Emitter emitter_;
};

// The modules, one per family (gen/family/*.cpp).
const FamilyModule& complexFamily();
const FamilyModule& realFwdFamily();
const FamilyModule& realInvFamily();
const FamilyModule& hartleyFamily();
const FamilyModule& familyModule(PlanFamily family);

// Helpers of the families whose samples or outputs are real.
// N real outputs (the real parts of the graph's outputs), each set and real.
std::vector<OutputPart> realOutputs(const Graph& g, std::vector<std::string>& errors);
// Every sample read as a real value: no imaginary part is loaded, and every
// real part reaches an output.
void checkRealSamplesRead(const Analysed& a, std::vector<std::string>& errors);
// N random real samples in [-1, 1] as graph inputs (imaginary parts zero).
std::vector<Exact> randomRealSamples(std::mt19937_64& rng, int n);

}  // namespace zdt::gen
