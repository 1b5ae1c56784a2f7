/*
 * Holds the shared checks and trial input for families whose samples or outputs are real. Problems
 * are appended to the caller's error list rather than thrown, so one pass can report several of
 * them.
 */
#include "family.h"

#include "analysis.h"

namespace zdt::gen {

std::vector<OutputPart> realOutputs(const Graph& g, std::vector<std::string>& errors) {
    std::vector<OutputPart> parts;
    for (int k = 0; k < g.length(); ++k) {
        const std::string name = "output " + std::to_string(k);
        if (!g.outputSet()[k]) errors.push_back(name + " not set");
        else if (!g.outputs()[k].im.zero()) errors.push_back(name + " is not real");
        // Appended even after an error, so the list has one part per output, at index k.
        parts.push_back({k, 0, g.outputs()[k].re, name});
    }
    return parts;
}

void checkRealSamplesRead(const Analysed& a, std::vector<std::string>& errors) {
    const auto& nodes = a.graph.nodes();
    std::vector<bool> read(a.graph.length(), false);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!a.live[i] || nodes[i].op != Op::Load) continue;
        // Inputs are numbered 2*j for the real part and 2*j + 1 for the imaginary part, so input 7
        // is the imaginary part of sample 3.
        if (nodes[i].input % 2) errors.push_back("an imaginary part of a real sample is used");
        else read[nodes[i].input / 2] = true;
    }
    for (size_t in = 0; in < read.size(); ++in)
        if (!read[in]) errors.push_back("sample " + std::to_string(in) + " never reaches an output");
}

void FamilyModule::checkReads(const Analysed& a, std::vector<std::string>& errors) const {
    checkRealSamplesRead(a, errors);
}

std::vector<Exact> randomRealSamples(std::mt19937_64& rng, int n) {
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<Exact> x(2 * n, 0);
    for (int j = 0; j < n; ++j) x[2 * j] = dist(rng);
    return x;
}

}  // namespace zdt::gen
