// The file writer of every generated source.
#pragma once

#include <string>

namespace zdt::gen {

// Writes a file unless it already holds the text (an unchanged file is left
// alone, so that the build does not redo its dependants); false after saying
// why on stderr.
bool writeFile(const std::string& path, const std::string& text);

}  // namespace zdt::gen
