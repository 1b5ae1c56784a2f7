// DCT-IV transform: the straight-line kernels of lengths 2 to 32, and for
// longer lengths stage one (folded odd-frequency transforms into the work
// buffer, split recursively from 128 points) and stage two (twiddles and the
// odd-time step into the destination).
#include "dct4_kernels.h"
#include "dct4_setup.h"
#include "dct4_transform.h"

namespace zdt::dct4 {

template <class T>
Status transform(const T* source, T* destination, SetupHeader* setup, int32_t tag) {
    if (!setup || !source || !destination) return StatusNullPointer;
    const uint32_t kind = static_cast<uint32_t>(setup->setupKind);
    if (kind - 1u > 5u) return StatusBadSetup;
    switch (kind) {
    case 1: kernel2(source, destination); return StatusOk;
    case 2: kernel4(source, destination); return StatusOk;
    case 3: kernel8or16<T, 8>(source, destination); return StatusOk;
    case 4: kernel8or16<T, 16>(source, destination); return StatusOk;
    case 5: kernel32(source, destination); return StatusOk;
    default: break;
    }
    if (setup->precisionTag != tag) return StatusBadSetup;
    uint8_t* base = blockOf(&setup->h);
    const StageOnePlan* one = at<StageOnePlan>(base, listGet(base, setup->stageOneList, 0));
    const StageTwoPlan* two = at<StageTwoPlan>(base, listGet(base, setup->stageTwoList, 0));
    T* work = at<T>(base, setup->workBuffer);
    stageOne(base, one, source, work);
    stageTwo(base, two, work, destination);
    return StatusOk;
}

template Status transform<float>(const float*, float*, SetupHeader*, int32_t);
template Status transform<double>(const double*, double*, SetupHeader*, int32_t);

}  // namespace zdt::dct4
