// Which exports this build offers.  A function that is not built is not
// exported; a length-parameter entry is exported once its family has a kernel.
#pragma once
#include "exports.h"

namespace zdt {

// Hand-written families (Walsh-Hadamard, DCT-IV), exported once complete.
bool handWrittenBuilt(Family f);

}  // namespace zdt
