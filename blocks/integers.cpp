/*
 * Residue arithmetic by repeated squaring and plain search; products are formed in long before
 * reduction, so m squared must fit in a long.
 */
#include "integers.h"

#include <stdexcept>
#include <string>

namespace zdt::gen {

long mod(long a, long m) {
    a %= m;
    return a < 0 ? a + m : a;
}

long powMod(long a, long e, long m) {
    long r = 1 % m;
    a = mod(a, m);
    for (; e > 0; e >>= 1) {
        if (e & 1) r = r * a % m;
        a = a * a % m;
    }
    return r;
}

long modInverse(long a, long m) {
    a = mod(a, m);
    for (long x = 1; x < m; ++x)
        if (a * x % m == 1) return x;
    throw std::logic_error("no inverse of " + std::to_string(a) + " mod " + std::to_string(m));
}

int primitiveRoot(int p) {
    for (int g = 2; g < p; ++g) {
        bool ok = true;
        // A power equal to 1 below e = p - 1 rules g out: for p = 7, 2 fails at e = 3 and 3 is
        // returned.
        for (int e = 1; e < p - 1 && ok; ++e)
            if (powMod(g, e, p) == 1) ok = false;
        if (ok) return g;
    }
    return 1;  // p = 2
}

}  // namespace zdt::gen
