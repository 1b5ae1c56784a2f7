// The DCT-IV functions of one precision behind one interface, for the suites
// that run both: Dct4Api<float> and Dct4Api<double>.
#pragma once

#include <cstdint>

#include "zdtk.h"

namespace zdt::test {

// Declared but never defined, so any element type other than the two specialised below fails to
// compile where a member is used.
template <class Elem>
struct Dct4Api;

// Each function forwards to its 32f counterpart and returns the status unchanged, so a test
// compares exactly what the library reported.
template <>
struct Dct4Api<float> {
    using T = float;
    using Setup = DCT4Setup_32f;
    static constexpr int32_t e = 4;  // bytes of an element
    static Status getSize(int32_t n, int32_t* s) { return zdtkDCT4GetSize_32f(n, s); }
    static Status init(Setup** out, int32_t n, uint8_t* m) { return zdtkDCT4Init_32f(out, n, m); }
    static Status initAlloc(Setup** out, int32_t n) { return zdtkDCT4InitAlloc_32f(out, n); }
    static Status release(Setup* s) { return zdtkDCT4Free_32f(s); }
    static Status run(const T* x, T* y, Setup* s) { return zdtkDCT4_32f(x, y, s); }
};

template <>
struct Dct4Api<double> {
    using T = double;
    using Setup = DCT4Setup_64f;
    // The layout tests multiply element counts by this to get byte distances: a work buffer of 64
    // elements spans 64 * 8 = 512 bytes here and 256 for float.
    static constexpr int32_t e = 8;
    static Status getSize(int32_t n, int32_t* s) { return zdtkDCT4GetSize_64f(n, s); }
    static Status init(Setup** out, int32_t n, uint8_t* m) { return zdtkDCT4Init_64f(out, n, m); }
    static Status initAlloc(Setup** out, int32_t n) { return zdtkDCT4InitAlloc_64f(out, n); }
    static Status release(Setup* s) { return zdtkDCT4Free_64f(s); }
    static Status run(const T* x, T* y, Setup* s) { return zdtkDCT4_64f(x, y, s); }
};

}  // namespace zdt::test
