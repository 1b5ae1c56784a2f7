#!/usr/bin/env python3
"""Writes wht_blocks.h: the straight-line Walsh-Hadamard blocks of 2 to 128 points.

Every block loads all its inputs first, runs the spans 1, 2, 4, ..., L/2 in
ascending order with the butterfly (a + b, a - b), the lower index first in
the subtraction, and stores its results last.  Run from this directory:
    python3 make_blocks.py > wht_blocks.h
"""

SIZES = [2, 4, 8, 16, 32, 64, 128]


def body(n, scaled):
    out = []
    out.append("        const std::ptrdiff_t is = inStride * std::ptrdiff_t(sizeof(T));")
    out.append("        const std::ptrdiff_t os = outStride * std::ptrdiff_t(sizeof(T));")
    for i in range(n):
        out.append(f"        const T a{i} = load<T>(in + {i} * is);")
    prev = "a"
    stage = 0
    h = 1
    while h < n:
        stage += 1
        cur = "abcdefgh"[stage]
        out.append(f"        // span {h}")
        for i in range(0, n, 2 * h):
            for j in range(i, i + h):
                out.append(f"        const T {cur}{j} = {prev}{j} + {prev}{j + h};")
                out.append(f"        const T {cur}{j + h} = {prev}{j} - {prev}{j + h};")
        prev = cur
        h *= 2
    for i in range(n):
        value = f"{prev}{i} * s" if scaled else f"{prev}{i}"
        out.append(f"        store<T>(out + {i} * os, {value});")
    return out


def main():
    lines = []
    lines.append("// Straight-line Walsh-Hadamard blocks of 2 to 128 points.  Produced by")
    lines.append("// make_blocks.py in this directory; edit the script, not this file.")
    lines.append("//")
    lines.append("// Block<L>::run reads L elements at in[0], in[stride], ..., runs the spans")
    lines.append("// 1, 2, ..., L/2 in ascending order, the pair (a, b) becoming (a + b, a - b),")
    lines.append("// and stores the L results at out[0], out[stride], ...  runScaled multiplies")
    lines.append("// each result by s as its last operation.  All loads come before the first")
    lines.append("// store, so in and out may be the same array.  Elements are reached through")
    lines.append("// memcpy, so no alignment is assumed.")
    lines.append("#pragma once")
    lines.append("")
    lines.append("#include <cstddef>")
    lines.append("#include <cstring>")
    lines.append("")
    lines.append("namespace zdt::wht {")
    lines.append("")
    lines.append("#define ZDT_WHT_INLINE inline __attribute__((always_inline))")
    lines.append("")
    lines.append("template <class T>")
    lines.append("ZDT_WHT_INLINE T load(const unsigned char* p) {")
    lines.append("    T v;")
    lines.append("    std::memcpy(&v, p, sizeof(T));")
    lines.append("    return v;")
    lines.append("}")
    lines.append("")
    lines.append("template <class T>")
    lines.append("ZDT_WHT_INLINE void store(unsigned char* p, T v) {")
    lines.append("    std::memcpy(p, &v, sizeof(T));")
    lines.append("}")
    lines.append("")
    lines.append("template <int L>")
    lines.append("struct Block;")
    for n in SIZES:
        lines.append("")
        lines.append("template <>")
        lines.append(f"struct Block<{n}> {{")
        lines.append("    template <class T>")
        lines.append("    static ZDT_WHT_INLINE void run(const unsigned char* in, std::ptrdiff_t inStride, unsigned char* out,")
        lines.append("                                   std::ptrdiff_t outStride) {")
        lines += body(n, False)
        lines.append("    }")
        lines.append("")
        lines.append("    template <class T>")
        lines.append("    static ZDT_WHT_INLINE void runScaled(const unsigned char* in, std::ptrdiff_t inStride, unsigned char* out,")
        lines.append("                                         std::ptrdiff_t outStride, T s) {")
        lines += body(n, True)
        lines.append("    }")
        lines.append("};")
    lines.append("")
    lines.append("#undef ZDT_WHT_INLINE")
    lines.append("")
    lines.append("}  // namespace zdt::wht")
    print("\n".join(lines))


if __name__ == "__main__":
    main()
