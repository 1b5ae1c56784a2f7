// DCT-IV transform entry shared by both precisions (dct4_transform.cpp).
#pragma once

#include "dct4_setup.h"

namespace zdt::dct4 {

// Checks the pointers and the kind, then computes y = DCT-IV(x).  A kind-6
// setup must carry the precision tag of the calling transform.
template <class T>
Status transform(const T* source, T* destination, SetupHeader* setup, int32_t tag);

}  // namespace zdt::dct4
