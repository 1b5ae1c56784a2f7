// Test double of the core library: same exports as the stand-in, plus a
// control interface that records every call and can refuse blocks.
#pragma once
#include "zdtcore.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ZdtcoreDoubleCounts {
    int32_t mallocCalls;    // zdtMalloc calls since the last reset
    int32_t freeCalls;      // zdtFree calls, null ones included
    int32_t freeNullCalls;  // zdtFree calls with a null block
    int32_t lastSize;       // byte count of the last zdtMalloc call
    int32_t outstanding;    // blocks handed out and not yet given back
} ZdtcoreDoubleCounts;

// Clears the counts; refuseAfter >= 0 refuses every zdtMalloc call after that
// many granted ones, -1 grants every call.
void ZDTCORE_CALL zdtcoreDoubleReset(int32_t refuseAfter);
void ZDTCORE_CALL zdtcoreDoubleCounts(ZdtcoreDoubleCounts* out);

#ifdef __cplusplus
}
#endif
