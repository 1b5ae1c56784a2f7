// The generator's kernel part: every kernel group's sources and the manifest.
#pragma once

#include <string>
#include <vector>

#include "exports.h"
#include "registry.h"

namespace zdt::gen {

// The kernel groups of kernel_groups.def, in manifest order.
struct KernelGroup {
    const char* name;  // plan folder and stem of <name>_<N>.cpp
    PlanFamily family;
};
const std::vector<KernelGroup>& kernelGroups();

// Whether a generated per-length kernel exists for this exported family and length.
bool kernelBuilt(Family family, int length);

// Writes <outdir>/kernels/<group>_<N>.cpp for every group and N = 2..64 (a
// source with no kernel where a length has no plan) and <outdir>/manifest.txt.
// Returns false (after saying why on stderr) when a plan fails its checks.
bool writeKernels(const std::string& outdir);

}  // namespace zdt::gen
