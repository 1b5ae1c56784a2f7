// The Walsh-Hadamard blocks: every block takes all its inputs first, runs the
// spans 1, 2, 4, ..., L/2 in ascending order with the butterfly (a + b, a - b),
// the lower index first in the subtraction, and gives its results last.
#include "wht_blocks.h"

#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "write_file.h"

namespace zdt::gen {

namespace {

using Butterfly = std::pair<int, int>;

int bitLength(int v) {
    int b = 0;
    while (v) ++b, v >>= 1;
    return b;
}

// The butterflies (p, q) of the block on the listed positions, spans
// ascending.  Blocks up to 8 points run stage by stage.  Larger blocks are
// emitted as sub-blocks of a points (the low spans) followed by the a residue
// classes (the high spans): the same pairs on the same values, in an order
// that keeps few values live at a time.
std::vector<Butterfly> butterflies(const std::vector<int>& positions) {
    const int m = static_cast<int>(positions.size());
    std::vector<Butterfly> ops;
    if (m == 1) return ops;
    if (m <= 8) {
        for (int h = 1; h < m; h *= 2)
            for (int i = 0; i < m; i += 2 * h)
                for (int j = i; j < i + h; ++j) ops.push_back({positions[j], positions[j + h]});
        return ops;
    }
    const int a = 1 << ((bitLength(m) - 1) / 2);
    for (int g = 0; g < m / a; ++g) {
        auto sub = butterflies(std::vector<int>(positions.begin() + g * a, positions.begin() + (g + 1) * a));
        ops.insert(ops.end(), sub.begin(), sub.end());
    }
    for (int r = 0; r < a; ++r) {
        std::vector<int> cls;
        for (int i = r; i < m; i += a) cls.push_back(positions[i]);
        auto sub = butterflies(cls);
        ops.insert(ops.end(), sub.begin(), sub.end());
    }
    return ops;
}

// The emitted order forms exactly the tree of ascending spans.
bool formsTheTree(int n, const std::vector<Butterfly>& ops) {
    std::vector<int> stage(n, 0);
    for (auto [p, q] : ops) {
        const int h = q - p;
        if (!(h > 0 && (p & h) == 0 && stage[p] == stage[q] && stage[p] == bitLength(h) - 1)) return false;
        ++stage[p];
        ++stage[q];
    }
    for (int s : stage)
        if (s != bitLength(n) - 1) return false;
    return static_cast<int>(ops.size()) == n * (bitLength(n) - 1) / 2;
}

// Loads, butterflies and stores of an n-point block.  load(i) and store(i,
// value) give the statements.  With eager set, each value is loaded just
// before its first use and stored as soon as it is final; otherwise every
// load comes first and every store last.
void body(std::ostream& o, int n, const std::function<std::string(int)>& load,
          const std::function<std::string(int, const std::string&)>& store, bool eager) {
    const std::vector<Butterfly> ops = butterflies([n] {
        std::vector<int> v(n);
        for (int i = 0; i < n; ++i) v[i] = i;
        return v;
    }());
    const int final = bitLength(n) - 1;
    std::map<int, std::string> cur;
    std::vector<int> done(n, 0);
    auto loadValue = [&](int i) {
        o << "        const V x" << i << " = " << load(i) << ";\n";
        cur[i] = "x" + std::to_string(i);
    };
    if (!eager)
        for (int i = 0; i < n; ++i) loadValue(i);
    int count = 0;
    for (auto [p, q] : ops) {
        for (int i : {p, q})
            if (!cur.count(i)) loadValue(i);
        if (done[p] + 1 == final) {
            // The last butterfly of p and q: its results go straight to their
            // stores, unnamed.
            const std::string a = "(" + cur[p] + " + " + cur[q] + ")", b = "(" + cur[p] + " - " + cur[q] + ")";
            cur[p] = a;
            cur[q] = b;
        } else {
            const std::string a = "t" + std::to_string(count), b = "t" + std::to_string(count + 1);
            count += 2;
            o << "        const V " << a << " = " << cur[p] << " + " << cur[q] << ";\n";
            o << "        const V " << b << " = " << cur[p] << " - " << cur[q] << ";\n";
            cur[p] = a;
            cur[q] = b;
        }
        ++done[p];
        ++done[q];
        if (eager)
            for (int i : {p, q})
                if (done[i] == final) o << "        " << store(i, cur[i]) << ";\n";
    }
    if (!eager)
        for (int i = 0; i < n; ++i) o << "        " << store(i, cur[i]) << ";\n";
}

void runBody(std::ostream& o, int n, bool scaled, bool eager) {
    const std::string scale = scaled ? " * s" : "";
    body(
        o, n, [](int i) { return "load<V>(in + " + std::to_string(i) + " * inStride)"; },
        [&](int i, const std::string& x) {
            return "store<V>(out + " + std::to_string(i) + " * outStride, " + x + scale + ")";
        },
        eager);
}

void signature(std::ostream& o, const std::string& name, bool scaled) {
    const std::string head = "    static ZDT_WHT_INLINE void " + name + "(";
    o << "    template <class V>\n"
      << head << "const unsigned char* in, std::ptrdiff_t inStride, unsigned char* out,\n"
      << std::string(head.size(), ' ') << "std::ptrdiff_t outStride" << (scaled ? ", V s" : "") << ") {\n";
}

const char* kHead =
    "// Straight-line Walsh-Hadamard blocks of 2 to 128 points.  Generated by\n"
    "// zdtgen (gen/wht_blocks.cpp); do not edit.\n"
    "//\n"
    "// Each block runs the spans 1, 2, ..., L/2 in ascending order on L values, the\n"
    "// pair (a, b) becoming (a + b, a - b).  The value type V is an element type or\n"
    "// a vector of elements from independent blocks (one block per lane).\n"
    "//   apply(v)      transforms the L values v[0 .. L-1] in place;\n"
    "//   run           reads L values at in, in + inStride, ... (strides in bytes)\n"
    "//                 and stores the results at out, out + outStride, ...;\n"
    "//   runScaled     the same, each result multiplied by s as its last operation;\n"
    "//   runDisjoint, runDisjointScaled\n"
    "//                 the same for arrays that do not overlap: each value is read\n"
    "//                 just before its first use and stored as soon as it is final.\n"
    "// In apply, run and runScaled all loads come before the first store, so in and\n"
    "// out may overlap in any way.  Blocks above 8 points are emitted as sub-blocks\n"
    "// of the low spans, then the residue classes of the high spans: the same pairs\n"
    "// on the same values, in an order that keeps few values live.\n"
    "// Memory is reached through memcpy, so no alignment is assumed.\n"
    "#pragma once\n\n"
    "#include <cstddef>\n"
    "#include <cstring>\n\n"
    "namespace zdt::wht {\n\n"
    "#define ZDT_WHT_INLINE inline __attribute__((always_inline))\n\n"
    "template <class V>\n"
    "ZDT_WHT_INLINE V load(const unsigned char* p) {\n"
    "    V v;\n"
    "    std::memcpy(&v, p, sizeof(V));\n"
    "    return v;\n"
    "}\n\n"
    "template <class V>\n"
    "ZDT_WHT_INLINE void store(unsigned char* p, V v) {\n"
    "    std::memcpy(p, &v, sizeof(V));\n"
    "}\n\n"
    "template <int L>\n"
    "struct Block;\n";

}  // namespace

bool writeWhtBlocks(const std::string& outdir) {
    std::ostringstream o;
    o << kHead;
    for (int n = 2; n <= 128; n *= 2) {
        std::vector<int> all(n);
        for (int i = 0; i < n; ++i) all[i] = i;
        if (!formsTheTree(n, butterflies(all))) {
            std::cerr << "zdtgen: the " << n << "-point Walsh-Hadamard block does not form the tree of ascending spans\n";
            return false;
        }
        o << "\ntemplate <>\nstruct Block<" << n << "> {\n"
          << "    template <class V>\n"
          << "    static ZDT_WHT_INLINE void apply(V* v) {\n";
        body(
            o, n, [](int i) { return "v[" + std::to_string(i) + "]"; },
            [](int i, const std::string& x) { return "v[" + std::to_string(i) + "] = " + x; }, true);
        o << "    }\n";
        const std::pair<const char*, std::pair<bool, bool>> kinds[] = {
            {"run", {false, false}}, {"runScaled", {true, false}}, {"runDisjoint", {false, true}},
            {"runDisjointScaled", {true, true}}};
        for (const auto& [name, flags] : kinds) {
            o << "\n";
            signature(o, name, flags.first);
            runBody(o, n, flags.first, flags.second);
            o << "    }\n";
        }
        o << "};\n";
    }
    o << "\n#undef ZDT_WHT_INLINE\n\n}  // namespace zdt::wht\n";
    return writeFile(outdir + "/wht_blocks.h", o.str());
}

}  // namespace zdt::gen
