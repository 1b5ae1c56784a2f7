#pragma once
#include <string>

namespace zdt::gen {

// Writes the frame's generated sources for the Win32 (stdcall, .def) or the ELF target.
bool writeFrame(const std::string& outdir, bool win32);

}  // namespace zdt::gen
