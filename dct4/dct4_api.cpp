// The ten DCT-IV functions: size query, initialisation in caller memory,
// allocating initialisation, release and transform, in both precisions.
#include "dct4_setup.h"
#include "dct4_transform.h"
#include "zdtcore.h"
#include "zdtk_impl.h"

namespace zdt::dct4 {
namespace {

// The length is judged before the pointer, so a bad length with a null sizeOut reports
// StatusBadLength.
Status getSize(int32_t length, int32_t* sizeOut, int32_t e) {
    if (!lengthSupported(length, e)) return StatusBadLength;
    if (!sizeOut) return StatusNullPointer;
    *sizeOut = setupBytes(length, e);
    return StatusOk;
}

// Builds a setup in the block.  The length is tested before anything is
// written into the block.
Status init(SetupHeader** setupOut, int32_t length, uint8_t* memory, int32_t e) {
    if (!setupOut) return StatusNullPointer;
    if (!memory) return StatusNullPointer;
    if (!lengthSupported(length, e)) return StatusBadLength;
    uint8_t* base = memory;
    // The cursor must be set before the first arenaTake. The header is the first piece taken, and
    // the list heads follow it in the same block.
    setArenaCursor(base, arenaStart(base));
    Off self = arenaTake(base, kHeaderBytes);
    SetupHeader* s = at<SetupHeader>(base, self);
    s->h.release = OpSetupRelease;
    s->h.byteSize = kHeaderBytes;
    s->h.plan = OpSetupPlan;
    s->h.arena = self;
    s->workBuffer = 0;
    s->setupKind = 0;
    s->radix = 0;
    s->length = length;
    s->precisionTag = precisionTag(e);
    // Every setup starts as caller-owned, which makes release refuse it; initAlloc changes the tag
    // once init has succeeded.
    s->ownerTag = kOwnerCaller;
    s->stageTwoList = listHeadTake(base);
    s->stageOneList = listHeadTake(base);
    s->ownedItems = listHeadTake(base);
    Status status = planSetup(s, e);
    // On failure the partly built setup is released here, but the memory stays with whoever
    // supplied it, and *setupOut is left unwritten.
    if (status != StatusOk) {
        releaseSetup(s, e);
        return status;
    }
    *setupOut = s;
    return StatusOk;
}

// Sizes, allocates and then runs the same init as the caller-memory path. Here setupOut is tested
// first, so null together with a bad length gives StatusNullPointer, unlike in getSize.
Status initAlloc(SetupHeader** setupOut, int32_t length, int32_t e) {
    if (!setupOut) return StatusNullPointer;
    int32_t bytes = 0;
    Status status = getSize(length, &bytes, e);
    if (status != StatusOk) return status;
    // A null block needs no test of its own: init answers it with StatusNullPointer, and the
    // zdtFree below ignores null. A refused allocation therefore reaches the caller as
    // StatusNullPointer.
    uint8_t* block = static_cast<uint8_t*>(zdtMalloc(bytes));
    SetupHeader* setup = nullptr;
    status = init(&setup, length, block, e);
    if (status != StatusOk) {
        zdtFree(block);
        return status;
    }
    // Marks the block as one that release may hand to zdtFree.
    setup->ownerTag = kOwnerAllocated;
    *setupOut = setup;
    return StatusOk;
}

// Gives everything back to the arena and the block to the core library; a
// setup built in caller memory is refused and left alone.
Status release(SetupHeader* setup, int32_t e) {
    if (!setup) return StatusNullPointer;
    if (setup->ownerTag != kOwnerAllocated) return StatusBadSetup;
    // The block address is worked out from the header before releaseSetup runs. The setup lies
    // inside that block, so zdtFree has to come last.
    uint8_t* block = blockOf(&setup->h);
    releaseSetup(setup, e);
    zdtFree(block);
    return StatusOk;
}

// The public setup types are only handles for a SetupHeader; both precisions share the one header
// layout.
SetupHeader* header(DCT4Setup_32f* s) { return reinterpret_cast<SetupHeader*>(s); }
SetupHeader* header(DCT4Setup_64f* s) { return reinterpret_cast<SetupHeader*>(s); }

}  // namespace
}  // namespace zdt::dct4

using namespace zdt::dct4;

extern "C" {

// The exported functions differ only in the element size they pass on, 4 bytes for float and 8 for
// double.
Status ZDTK_CALL zdtkDCT4GetSize_32f_impl(int32_t length, int32_t* sizeOut) { return getSize(length, sizeOut, 4); }
Status ZDTK_CALL zdtkDCT4GetSize_64f_impl(int32_t length, int32_t* sizeOut) { return getSize(length, sizeOut, 8); }

Status ZDTK_CALL zdtkDCT4Init_32f_impl(DCT4Setup_32f** setupOut, int32_t length, uint8_t* memory) {
    return init(reinterpret_cast<SetupHeader**>(setupOut), length, memory, 4);
}
Status ZDTK_CALL zdtkDCT4Init_64f_impl(DCT4Setup_64f** setupOut, int32_t length, uint8_t* memory) {
    return init(reinterpret_cast<SetupHeader**>(setupOut), length, memory, 8);
}

Status ZDTK_CALL zdtkDCT4InitAlloc_32f_impl(DCT4Setup_32f** setupOut, int32_t length) {
    return initAlloc(reinterpret_cast<SetupHeader**>(setupOut), length, 4);
}
Status ZDTK_CALL zdtkDCT4InitAlloc_64f_impl(DCT4Setup_64f** setupOut, int32_t length) {
    return initAlloc(reinterpret_cast<SetupHeader**>(setupOut), length, 8);
}

Status ZDTK_CALL zdtkDCT4Free_32f_impl(DCT4Setup_32f* setup) { return release(header(setup), 4); }
Status ZDTK_CALL zdtkDCT4Free_64f_impl(DCT4Setup_64f* setup) { return release(header(setup), 8); }

// The transforms pass a precision tag instead of an element size.
Status ZDTK_CALL zdtkDCT4_32f_impl(const float* source, float* destination, DCT4Setup_32f* setup) {
    return transform(source, destination, header(setup), kPrecisionTag32f);
}
Status ZDTK_CALL zdtkDCT4_64f_impl(const double* source, double* destination, DCT4Setup_64f* setup) {
    return transform(source, destination, header(setup), kPrecisionTag64f);
}

}  // extern "C"
