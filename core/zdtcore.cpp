// Stand-in core library: zdtMalloc / zdtFree over the C heap.
#include "zdtcore.h"

#include <cstdlib>

extern "C" void* ZDTCORE_CALL zdtMalloc(int32_t size) {
    if (size < 0) return nullptr;
    return std::malloc(size ? static_cast<size_t>(size) : 1u);
}

extern "C" void ZDTCORE_CALL zdtFree(void* block) { std::free(block); }
