#!/usr/bin/env python3
"""Writes wht_blocks.h: the straight-line Walsh-Hadamard blocks of 2 to 128 points.

Every block takes all its inputs first, runs the spans 1, 2, 4, ..., L/2 in
ascending order with the butterfly (a + b, a - b), the lower index first in
the subtraction, and gives its results last.  Run from this directory:
    python3 make_blocks.py > wht_blocks.h
"""

SIZES = [2, 4, 8, 16, 32, 64, 128]


def stages(n, first):
    """Lines of the spans on the values first0 .. first{n-1}; returns (lines, name of the results)."""
    out = []
    prev = first
    stage = 0
    h = 1
    while h < n:
        stage += 1
        cur = "abcdefgh"[stage]
        out.append(f"        // span {h}")
        for i in range(0, n, 2 * h):
            for j in range(i, i + h):
                out.append(f"        const V {cur}{j} = {prev}{j} + {prev}{j + h};")
                out.append(f"        const V {cur}{j + h} = {prev}{j} - {prev}{j + h};")
        prev = cur
        h *= 2
    return out, prev


def apply_body(n):
    out = [f"        const V a{i} = v[{i}];" for i in range(n)]
    lines, res = stages(n, "a")
    out += lines
    out += [f"        v[{i}] = {res}{i};" for i in range(n)]
    return out


def run_body(n, scaled):
    out = [f"        const V a{i} = load<V>(in + {i} * inStride);" for i in range(n)]
    lines, res = stages(n, "a")
    out += lines
    for i in range(n):
        value = f"{res}{i} * s" if scaled else f"{res}{i}"
        out.append(f"        store<V>(out + {i} * outStride, {value});")
    return out


def main():
    L = []
    L.append("// Straight-line Walsh-Hadamard blocks of 2 to 128 points.  Produced by")
    L.append("// make_blocks.py in this directory; edit the script, not this file.")
    L.append("//")
    L.append("// Each block runs the spans 1, 2, ..., L/2 in ascending order on L values, the")
    L.append("// pair (a, b) becoming (a + b, a - b).  The value type V is an element type or")
    L.append("// a vector of elements from independent blocks (one block per lane).")
    L.append("//   apply(v)      transforms the L values v[0 .. L-1] in place;")
    L.append("//   run           reads L values at in, in + inStride, ... (strides in bytes)")
    L.append("//                 and stores the results at out, out + outStride, ...;")
    L.append("//   runScaled     the same, each result multiplied by s as its last operation.")
    L.append("// All loads come before the first store, so in and out may be the same array.")
    L.append("// Memory is reached through memcpy, so no alignment is assumed.")
    L.append("#pragma once")
    L.append("")
    L.append("#include <cstddef>")
    L.append("#include <cstring>")
    L.append("")
    L.append("namespace zdt::wht {")
    L.append("")
    L.append("#define ZDT_WHT_INLINE inline __attribute__((always_inline))")
    L.append("")
    L.append("template <class V>")
    L.append("ZDT_WHT_INLINE V load(const unsigned char* p) {")
    L.append("    V v;")
    L.append("    std::memcpy(&v, p, sizeof(V));")
    L.append("    return v;")
    L.append("}")
    L.append("")
    L.append("template <class V>")
    L.append("ZDT_WHT_INLINE void store(unsigned char* p, V v) {")
    L.append("    std::memcpy(p, &v, sizeof(V));")
    L.append("}")
    L.append("")
    L.append("template <int L>")
    L.append("struct Block;")
    for n in SIZES:
        L.append("")
        L.append("template <>")
        L.append(f"struct Block<{n}> {{")
        L.append("    template <class V>")
        L.append("    static ZDT_WHT_INLINE void apply(V* v) {")
        L += apply_body(n)
        L.append("    }")
        L.append("")
        L.append("    template <class V>")
        L.append("    static ZDT_WHT_INLINE void run(const unsigned char* in, std::ptrdiff_t inStride, unsigned char* out,")
        L.append("                                   std::ptrdiff_t outStride) {")
        L += run_body(n, False)
        L.append("    }")
        L.append("")
        L.append("    template <class V>")
        L.append("    static ZDT_WHT_INLINE void runScaled(const unsigned char* in, std::ptrdiff_t inStride, unsigned char* out,")
        L.append("                                         std::ptrdiff_t outStride, V s) {")
        L += run_body(n, True)
        L.append("    }")
        L.append("};")
    L.append("")
    L.append("#undef ZDT_WHT_INLINE")
    L.append("")
    L.append("}  // namespace zdt::wht")
    print("\n".join(L))


if __name__ == "__main__":
    main()
