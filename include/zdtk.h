/* zdtk.h - public interface of the fixed-length transform library
 * (zdtkrnvq-7.0.dll on 32-bit Windows, libzdtkrnvq.so on Linux).
 *
 * Every function takes caller arrays, reads its whole input before it writes
 * its first output, and returns a Status (the version query returns the
 * address of the constant version record).  Nothing is allocated except by
 * the DCT-IV allocating initialisation and by Walsh-Hadamard calls of order
 * 8 to 13 given no work buffer, both through the core library.
 */
#ifndef ZDTK_H
#define ZDTK_H

#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define ZDTK_CALL __stdcall
#else
#define ZDTK_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Result of every function but the version query: 0 is success, errors are negative. */
typedef int32_t Status;
enum {
    StatusOk = 0,
    StatusBadSetup = -5,
    StatusBadLength = -6,
    StatusNullPointer = -8,
    StatusBadFlag = -16
};

/* Exactly one of these chooses the factor every output is multiplied by. */
typedef int32_t ScaleFlag;
enum {
    ScaleForward = 1,
    ScaleInverse = 2,
    ScaleSymmetric = 4,
    ScaleNone = 8
};

typedef struct Complex32f { float re; float im; } Complex32f;
typedef struct Complex64f { double re; double im; } Complex64f;

/* The constant version record; its byte layout is part of the interface
 * (32 bytes in the 32-bit build). */
typedef struct LibVersion {
    int32_t versionMajor;
    int32_t versionMinor;
    int32_t buildNumber;
    int32_t buildRevision;
    char cpuCode[4];
    const char* libName;
    const char* versionText;
    const char* buildDateText;
} LibVersion;

/* Opaque DCT-IV setups; they live inside one memory block. */
typedef struct DCT4Setup_32f DCT4Setup_32f;
typedef struct DCT4Setup_64f DCT4Setup_64f;

const LibVersion* ZDTK_CALL zdtkrnGetLibVersion(void);

#ifdef __cplusplus
}
#endif

/* Prototypes of every transform function this build exports, generated
 * from the export table. */
#include "zdtk_exports.h"

#endif
