/* zdtcore.h - the core library's allocation functions (stand-in for the
 * platform's zdtcore-7.0.dll). */
#ifndef ZDTCORE_H
#define ZDTCORE_H
#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define ZDTCORE_CALL __stdcall
#else
#define ZDTCORE_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A block of at least size bytes, or null. */
void* ZDTCORE_CALL zdtMalloc(int32_t size);
/* Gives back a block from zdtMalloc; null is accepted and ignored. */
void ZDTCORE_CALL zdtFree(void* block);

#ifdef __cplusplus
}
#endif
#endif
