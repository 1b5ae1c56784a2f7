// Placeholder kernel part until the kernel generator lands: no plans.
#include <fstream>

#include "kernels.h"

namespace zdt::gen {

bool kernelBuilt(Family, int) { return false; }

bool writeKernels(const std::string& outdir) {
    for (int n = 2; n <= 64; ++n) {
        std::ofstream(outdir + "/kernels/dft_complex_" + std::to_string(n) + ".cpp") << "// no kernel\n";
    }
    std::ofstream(outdir + "/manifest.txt") << "";
    return true;
}

}  // namespace zdt::gen
