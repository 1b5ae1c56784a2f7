#!/usr/bin/env python3
"""Writes wht_blocks.h: the straight-line Walsh-Hadamard blocks of 2 to 128 points.

Every block takes all its inputs first, runs the spans 1, 2, 4, ..., L/2 in
ascending order with the butterfly (a + b, a - b), the lower index first in
the subtraction, and gives its results last.  Run from this directory:
    python3 make_blocks.py > wht_blocks.h
"""

SIZES = [2, 4, 8, 16, 32, 64, 128]


def butterflies(positions):
    """The butterflies (p, q) of the block on the listed positions, spans ascending.

    Blocks up to 8 points run stage by stage.  Larger blocks are emitted as
    sub-blocks of a points (the low spans) followed by the a residue classes
    (the high spans): the same pairs on the same values, in an order that keeps
    few values live at a time.
    """
    m = len(positions)
    if m == 1:
        return []
    if m <= 8:
        ops = []
        h = 1
        while h < m:
            for i in range(0, m, 2 * h):
                for j in range(i, i + h):
                    ops.append((positions[j], positions[j + h]))
            h *= 2
        return ops
    a = 1 << ((m.bit_length() - 1) // 2)
    ops = []
    for g in range(m // a):
        ops += butterflies(positions[g * a:(g + 1) * a])
    for r in range(a):
        ops += butterflies(positions[r::a])
    return ops


def check_tree(n, ops):
    """The emitted order forms exactly the tree of ascending spans."""
    stage = [0] * n
    for p, q in ops:
        h = q - p
        assert h > 0 and (p & h) == 0 and stage[p] == stage[q] == h.bit_length() - 1
        stage[p] += 1
        stage[q] += 1
    assert all(s == n.bit_length() - 1 for s in stage)
    assert len(ops) == n * (n.bit_length() - 1) // 2


def body(n, load, store, eager):
    """Loads, butterflies and stores of an n-point block.

    load(i) and store(i, value) give the statements.  With eager set, each
    value is loaded just before its first use and stored as soon as it is
    final; otherwise every load comes first and every store last.
    """
    ops = butterflies(list(range(n)))
    check_tree(n, ops)
    final = n.bit_length() - 1
    out = []
    cur = {}
    done = [0] * n
    if not eager:
        for i in range(n):
            out.append(f"        const V x{i} = {load(i)};")
            cur[i] = f"x{i}"
    count = 0
    for p, q in ops:
        for i in (p, q):
            if i not in cur:
                out.append(f"        const V x{i} = {load(i)};")
                cur[i] = f"x{i}"
        a, b = f"t{count}", f"t{count + 1}"
        count += 2
        out.append(f"        const V {a} = {cur[p]} + {cur[q]};")
        out.append(f"        const V {b} = {cur[p]} - {cur[q]};")
        cur[p], cur[q] = a, b
        done[p] += 1
        done[q] += 1
        if eager:
            for i in (p, q):
                if done[i] == final:
                    out.append(f"        {store(i, cur[i])};")
    if not eager:
        for i in range(n):
            out.append(f"        {store(i, cur[i])};")
    return out


def apply_body(n):
    return body(n, lambda i: f"v[{i}]", lambda i, x: f"v[{i}] = {x}", True)


def run_body(n, scaled, eager):
    scale = " * s" if scaled else ""
    return body(n, lambda i: f"load<V>(in + {i} * inStride)",
                lambda i, x: f"store<V>(out + {i} * outStride, {x}{scale})", eager)


def signature(name, scaled):
    head = f"    static ZDT_WHT_INLINE void {name}("
    pad = " " * len(head)
    return ["    template <class V>",
            f"{head}const unsigned char* in, std::ptrdiff_t inStride, unsigned char* out,",
            f"{pad}std::ptrdiff_t outStride{', V s' if scaled else ''}) {{"]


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
    L.append("//   runScaled     the same, each result multiplied by s as its last operation;")
    L.append("//   runDisjoint, runDisjointScaled")
    L.append("//                 the same for arrays that do not overlap: each value is read")
    L.append("//                 just before its first use and stored as soon as it is final.")
    L.append("// In apply, run and runScaled all loads come before the first store, so in and")
    L.append("// out may overlap in any way.  Blocks above 8 points are emitted as sub-blocks")
    L.append("// of the low spans, then the residue classes of the high spans: the same pairs")
    L.append("// on the same values, in an order that keeps few values live.")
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
        for name, scaled, eager in (("run", False, False), ("runScaled", True, False),
                                    ("runDisjoint", False, True), ("runDisjointScaled", True, True)):
            L.append("")
            L += signature(name, scaled)
            L += run_body(n, scaled, eager)
            L.append("    }")
        L.append("};")
    L.append("")
    L.append("#undef ZDT_WHT_INLINE")
    L.append("")
    L.append("}  // namespace zdt::wht")
    print("\n".join(L))


if __name__ == "__main__":
    main()
