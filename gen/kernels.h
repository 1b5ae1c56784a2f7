// Interface between the generator's driver and its kernel part.
#pragma once
#include <string>

#include "exports.h"

namespace zdt::gen {

// Whether a generated per-length kernel exists for this family and length.
bool kernelBuilt(Family family, int length);

// Writes <outdir>/kernels/dft_complex_<N>.cpp for N = 2..64 (a source with no
// kernel where a length has no plan) and <outdir>/manifest.txt.  Returns false
// (after saying why on stderr) when a plan fails its self-check.
bool writeKernels(const std::string& outdir);

}  // namespace zdt::gen
