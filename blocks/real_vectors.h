// Real values as complex ones and back: the glue between the complex blocks
// and the real-input and real-output forms.
#pragma once

#include "graph.h"

namespace zdt::gen {

// The values taken as complex, imaginary parts zero.
inline CVec asComplex(const RVec& v) {
    CVec c(v.size());
    for (size_t i = 0; i < v.size(); ++i) c[i] = realC(v[i]);
    return c;
}

// The real parts of complex values.
inline RVec realParts(const CVec& v) {
    RVec r(v.size());
    for (size_t i = 0; i < v.size(); ++i) r[i] = v[i].re;
    return r;
}

// The imaginary parts of complex values.
inline RVec imagParts(const CVec& v) {
    RVec r(v.size());
    for (size_t i = 0; i < v.size(); ++i) r[i] = v[i].im;
    return r;
}

}  // namespace zdt::gen
