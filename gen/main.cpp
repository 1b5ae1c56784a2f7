// zdtgen: expands the export table and the kernel plans into the sources the
// library is built from.  Usage: zdtgen <outdir> <win32|elf>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "frame_gen.h"
#include "kernels.h"

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[2], "win32") != 0 && std::strcmp(argv[2], "elf") != 0)) {
        std::cerr << "usage: zdtgen <outdir> <win32|elf>\n";
        return 2;
    }
    std::string out = argv[1];
    std::filesystem::create_directories(out + "/include");
    std::filesystem::create_directories(out + "/kernels");
    bool ok = zdt::gen::writeKernels(out);
    // Every kernel source the build lists exists, with no kernel where a group has no plan.
    for (const char* group : {"dft_complex", "dft_real_fwd", "dft_real_inv", "hartley"})
        for (int n = 2; n <= 64; ++n) {
            std::string path = out + "/kernels/" + group + "_" + std::to_string(n) + ".cpp";
            if (!std::filesystem::exists(path)) std::ofstream(path) << "// no kernel of this length\n";
        }
    ok = zdt::gen::writeFrame(out, std::strcmp(argv[2], "win32") == 0) && ok;
    return ok ? 0 : 1;
}
