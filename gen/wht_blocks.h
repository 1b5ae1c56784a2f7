// The straight-line Walsh-Hadamard blocks of 2 to 128 points, written into
// the build tree as wht_blocks.h (included by wht/wht_lanes.h).
#pragma once

#include <string>

namespace zdt::gen {

// Writes <outdir>/wht_blocks.h; false (after saying why) when a block does not
// form exactly the tree of ascending spans.
bool writeWhtBlocks(const std::string& outdir);

}  // namespace zdt::gen
