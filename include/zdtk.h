/* zdtk.h - public interface of the fixed-length transform library
 * (zdtkrnvq-7.0.dll on 32-bit Windows, libzdtkrnvq.so on Linux).
 *
 * Every function takes caller arrays, reads its whole input before it writes
 * its first output, and returns a Status (the version query returns the
 * address of the constant version record).  Nothing is allocated except by
 * the DCT-IV allocating initialisation and by Walsh-Hadamard calls of order
 * 8 to 13 given no work buffer, both through the core library.
 *
 * Calling any transform:
 * - Names: zdtk<Transform>_<flow>_<N>_<type> for one length or order, and
 *   the same without _<N> for the function that takes it as an argument
 *   (zdtkDFTFwd_CToC_16_64fc, zdtkDFTFwd_CToC_64fc).  Types: 32f and 64f are
 *   float and double arrays, 32fc and 64fc Complex32f and Complex64f arrays.
 * - Arrays are contiguous, in natural order, of any alignment.  Source and
 *   destination may be the same array or overlap in any way.
 * - The arguments are checked first, in the order each block below gives; on
 *   an error the status comes back and nothing is read, written or kept.
 * - Threads: every function may run in any number of threads at once, with
 *   two exceptions: a DCT-IV setup of length 64 or more serves one transform
 *   at a time, and a Walsh-Hadamard work buffer serves one call at a time.
 * - The library starts no thread, takes no lock and never changes the
 *   floating-point control word: it computes under the caller's settings.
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

/* Result of every function but the version query: 0 is success, errors are
 * negative.  Which function returns which error, and when, is said in its
 * family's block below.
 *   StatusBadSetup     a DCT-IV setup the call cannot use (DCT-IV only)
 *   StatusBadLength    a length or order the function does not serve
 *   StatusNullPointer  a null pointer where one is needed, or an allocation
 *                      the core library refused
 *   StatusBadFlag      a flag that is not exactly one ScaleFlag value */
typedef int32_t Status;
enum {
    StatusOk = 0,
    StatusBadSetup = -5,
    StatusBadLength = -6,
    StatusNullPointer = -8,
    StatusBadFlag = -16
};

/* Exactly one of these chooses the factor s every output is multiplied by;
 * the factor each value gives depends on the family and its direction (see
 * the family's block below).  Any other value, a combination of two
 * included, returns StatusBadFlag.  The DCT-IV takes no flag. */
typedef int32_t ScaleFlag;
enum {
    ScaleForward = 1,
    ScaleInverse = 2,
    ScaleSymmetric = 4,
    ScaleNone = 8
};

typedef struct Complex32f { float re; float im; } Complex32f;
typedef struct Complex64f { double re; double im; } Complex64f;

/* Complex DFT: zdtkDFTFwd_CToC_<N>_<type>, zdtkDFTInv_CToC_<N>_<type>
 * (type 32fc, 64fc; N = 2..64), (source, destination, flag); and
 * zdtkDFTFwd_CToC_<type>, zdtkDFTInv_CToC_<type>, (source, destination, N, flag).
 * - Forward: X[k] = s * sum_{n<N} x[n] * exp(-2 pi i nk/N);
 *   inverse: x[n] = s * sum_{k<N} X[k] * exp(+2 pi i nk/N).
 *   N complex elements in, N out.
 * - s by flag:     ScaleForward  ScaleInverse  ScaleSymmetric  ScaleNone
 *       forward        1/N            1           1/sqrt(N)        1
 *       inverse         1            1/N          1/sqrt(N)        1
 *   so a forward and an inverse call with the same flag 1, 2 or 4 give the
 *   input back; the flag of the other direction gives no scale at all.
 * - Statuses, in the order tested: StatusBadLength for N outside 2..64
 *   (the length-argument functions only, before anything else); then
 *   StatusNullPointer for a null source, then for a null destination; then
 *   StatusBadFlag.  No state, no allocation. */

/* Real DFT: forward zdtkDFTFwd_RToCCS, _RToPack, _RToPerm and inverse
 * zdtkDFTInv_CCSToR, _PackToR, _PermToR, each as _<N>_<type> (type 32f, 64f;
 * N = 2..64) with (source, destination, flag) and as _<type> with
 * (source, destination, N, flag).
 * - Forward: N reals to the half spectrum X[k] = s * sum_{n<N} x[n] *
 *   exp(-2 pi i nk/N), k = 0..N/2 (rounded down); Re k, Im k are the parts
 *   of X[k].  Inverse: x[n] = s * sum_{k<N} X[k] * exp(+2 pi i nk/N), with
 *   X[N-k] = conj X[k], Im 0 = 0 and, for even N, Im N/2 = 0; N reals out.
 * - Layouts of the half spectrum, h = N/2 rounded down:
 *   CCS   2h+2 elements (N+2 for even N, N+1 for odd N): element 2k is Re k,
 *         element 2k+1 is Im k, k = 0..h.  The forward transform stores +0.0
 *         at Im 0 (element 1) and, for even N, at Im N/2 (element N+1),
 *         whatever the flag.  The inverse reads only elements 0 and 2..N, so
 *         those two elements may hold anything.
 *   Pack  N elements: Re 0, Re 1, Im 1, Re 2, Im 2, ..., and for even N
 *         Re N/2 last.
 *   Perm  N elements: for even N, Re 0, Re N/2, Re 1, Im 1, Re 2, Im 2, ...;
 *         for odd N the same as Pack.
 *   Example, N = 4, x = 1 2 3 4, ScaleNone: CCS 10 0 -2 2 -2 0, Pack 10 -2 2 -2,
 *   Perm 10 -2 -2 2.
 * - s by flag: as the complex DFT (forward: 1/N, 1, 1/sqrt(N), 1 for
 *   ScaleForward, ScaleInverse, ScaleSymmetric, ScaleNone; inverse: 1, 1/N,
 *   1/sqrt(N), 1), so a forward and an inverse call in one layout with the
 *   same flag 1, 2 or 4 give the input back.
 * - Used in place, a CCS array holds its 2h+2 elements in both directions.
 * - Statuses: as the complex DFT. */

/* Hartley transform: zdtkHartley_<N>_<type> (type 32f, 64f; N = 2..64),
 * (source, destination, flag); zdtkHartley_<type>, (source, destination, N, flag).
 * - H[k] = s * sum_{n<N} x[n] * (cos(2 pi nk/N) + sin(2 pi nk/N)), N reals in
 *   and out.  The transform is its own inverse up to the factor N.
 * - s by flag: ScaleForward and ScaleInverse both 1/N, ScaleSymmetric
 *   1/sqrt(N), ScaleNone 1; so ScaleNone followed by ScaleForward (or
 *   ScaleInverse), or ScaleSymmetric twice, gives the input back.
 * - Statuses: as the complex DFT. */

/* Walsh-Hadamard transform of order m, length N = 2^m (m = 1..13,
 * N = 2..8192): zdtkWHT_<m>_<type> (type 32f, 64f) with
 * (source, destination, flag, buffer); zdtkWHT_<type> with
 * (source, destination, m, flag, buffer); zdtkWHTGetBufferSize_<type> with
 * (m, &bytes).  The number in the name is the order, not the length.
 * - y[k] = s * sum_{n<N} x[n] * (-1)^popcount(n AND k), N reals in and out,
 *   both in natural (Hadamard) order: no bit reversal, no sequency order.
 * - s by flag: ScaleForward and ScaleInverse both 1/N, ScaleSymmetric
 *   1/sqrt(N), ScaleNone 1; ScaleNone followed by ScaleForward gives the
 *   input back.
 * - Work buffer: zdtkWHTGetBufferSize_<type> stores its size in bytes at
 *   &bytes: 0 for orders 1 to 7 (the buffer is never touched, any pointer
 *   will do), N elements of the type for orders 8 to 11, N+256 for order 12,
 *   N+1024 for order 13.  It must overlap neither array, and one buffer
 *   serves one call at a time.  Given a null buffer, a call of order 8 to 13
 *   takes one from the core library and gives it back before it returns.
 * - Statuses, in the order tested: StatusBadLength for an order outside
 *   1..13 (the order-argument functions and the size query, before
 *   anything else); the size query then gives StatusNullPointer for a null
 *   &bytes.  A transform then gives StatusNullPointer for a null source,
 *   then for a null destination; then StatusBadFlag; then, of order 8 to 13
 *   with a null buffer, StatusNullPointer if the core library refuses the
 *   buffer.  A null buffer is no error. */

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

/* DCT-IV: zdtkDCT4GetSize, zdtkDCT4Init, zdtkDCT4InitAlloc, zdtkDCT4 and
 * zdtkDCT4Free, each as _<type> (type 32f, 64f), for a length N that is a
 * power of two from 2 to 2^27 (32f) or 2^26 (64f):
 *   y[k] = sum_{j<N} x[j] * cos(pi/N * (j + 1/2) * (k + 1/2)), k = 0..N-1,
 * the plain sum with no scale and no flag (so applying it twice gives N/2
 * times the input).  N reals in and out.  A transform goes through a setup
 * made once for its length and precision, used in one of two ways:
 * - in caller memory: zdtkDCT4GetSize_<type>(N, &bytes) gives the size of
 *   the memory block; zdtkDCT4Init_<type>(&setup, N, memory) builds the
 *   setup inside a block of at least that many bytes (any alignment);
 *   zdtkDCT4_<type>(source, destination, setup) as often as needed; then
 *   the caller frees or reuses the block.  zdtkDCT4Free_<type> refuses such
 *   a setup (StatusBadSetup) and leaves it alone.
 * - allocated: zdtkDCT4InitAlloc_<type>(&setup, N) takes the block from the
 *   core library; zdtkDCT4_<type> as often as needed; then
 *   zdtkDCT4Free_<type>(setup) once, which gives the block back.
 * The setup lives inside its block, which must not be moved or copied, and
 * is used only with the functions of its own precision.  A setup of length
 * 64 or more holds a work buffer that every transform writes, so it serves
 * one transform at a time (give each thread its own); one of length 2 to 32
 * is only read and may serve any number at once.  Releasing a setup or
 * reusing its block must not overlap a transform that uses it.
 * Statuses, in the order tested:
 * - zdtkDCT4GetSize: StatusBadLength for an unsupported N (0, 1, negative,
 *   not a power of two, beyond the limit), StatusNullPointer for null &bytes.
 * - zdtkDCT4Init: StatusNullPointer for a null &setup, then for a null
 *   memory; StatusBadLength.  On an error neither the block nor setup is
 *   written.
 * - zdtkDCT4InitAlloc: StatusNullPointer for a null &setup; StatusBadLength;
 *   StatusNullPointer if the core library refuses the block.  On an error
 *   setup is not written and nothing stays allocated.
 * - zdtkDCT4Free: StatusNullPointer for a null setup; StatusBadSetup for a
 *   setup that zdtkDCT4InitAlloc did not make.
 * - zdtkDCT4: StatusNullPointer for a null setup, source or destination;
 *   then StatusBadSetup when the kind the setup records is not one an
 *   initialisation writes (memory that holds no setup, such as a zeroed
 *   block; this is the only test of a setup) or when a setup of length 64
 *   or more is of the other precision. */
typedef struct DCT4Setup_32f DCT4Setup_32f;
typedef struct DCT4Setup_64f DCT4Setup_64f;

/* The version record: 7, 0, build 205, revision 544, cpuCode "vq", libName
 * "zdtkrnvq-7.0.dll", versionText "7.0 build 205.58", buildDateText
 * "Apr 18 2011"; the same address on every call, valid while the library is
 * loaded.  This is the one function declared here; zdtk_exports.h has the
 * other 1192. */
const LibVersion* ZDTK_CALL zdtkrnGetLibVersion(void);

#ifdef __cplusplus
}
#endif

/* Prototypes of every transform function this build exports, generated
 * from the export table. */
#include "zdtk_exports.h"

#endif
