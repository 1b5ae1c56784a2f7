// Test double of the core library (see zdtcore_double.h).
#include "zdtcore_double.h"

#include <cstdlib>
#include <mutex>

namespace {
// Guards both the counts and the refusal limit, so a call's updates and its refusal test are one
// step across threads.
std::mutex gLock;
ZdtcoreDoubleCounts gCounts;
int32_t gRefuseAfter = -1;
}  // namespace

extern "C" void* ZDTCORE_CALL zdtMalloc(int32_t size) {
    std::lock_guard<std::mutex> hold(gLock);
    ++gCounts.mallocCalls;
    gCounts.lastSize = size;
    // The counter already includes this call: with gRefuseAfter = 2, calls 1 and 2 pass and call 3
    // is refused. Refused calls are counted too.
    if (size < 0 || (gRefuseAfter >= 0 && gCounts.mallocCalls > gRefuseAfter)) return nullptr;
    void* block = std::malloc(size ? static_cast<size_t>(size) : 1u);
    if (block) ++gCounts.outstanding;
    return block;
}

extern "C" void ZDTCORE_CALL zdtFree(void* block) {
    std::lock_guard<std::mutex> hold(gLock);
    ++gCounts.freeCalls;
    if (!block) {
        ++gCounts.freeNullCalls;
        return;
    }
    // Goes below zero when a block handed out before a reset is freed after it.
    --gCounts.outstanding;
    std::free(block);
}

extern "C" void ZDTCORE_CALL zdtcoreDoubleReset(int32_t refuseAfter) {
    std::lock_guard<std::mutex> hold(gLock);
    gCounts = ZdtcoreDoubleCounts{};
    gRefuseAfter = refuseAfter;
}

extern "C" void ZDTCORE_CALL zdtcoreDoubleCounts(ZdtcoreDoubleCounts* out) {
    std::lock_guard<std::mutex> hold(gLock);
    *out = gCounts;
}
