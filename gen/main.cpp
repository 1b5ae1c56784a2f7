// zdtgen: expands the export table and the kernel plans into the sources the
// library is built from.  Usage: zdtgen <outdir> <win32|elf>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "frame_gen.h"
#include "generator.h"
#include "wht_blocks.h"

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[2], "win32") != 0 && std::strcmp(argv[2], "elf") != 0)) {
        std::cerr << "usage: zdtgen <outdir> <win32|elf>\n";
        return 2;
    }
    std::string out = argv[1];
    std::filesystem::create_directories(out + "/include");
    std::filesystem::create_directories(out + "/kernels");
    bool ok = zdt::gen::writeKernels(out);
    ok = zdt::gen::writeWhtBlocks(out) && ok;
    ok = zdt::gen::writeFrame(out, std::strcmp(argv[2], "win32") == 0) && ok;
    return ok ? 0 : 1;
}
