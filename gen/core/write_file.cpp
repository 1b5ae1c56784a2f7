/*
 * Reads back the old contents in binary mode and rewrites the whole file only when they differ
 * from the text or cannot be opened.
 */
#include "write_file.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace zdt::gen {

bool writeFile(const std::string& path, const std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream old;
        old << in.rdbuf();
        if (old.str() == text) return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::cerr << "zdtgen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace zdt::gen
