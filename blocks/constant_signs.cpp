#include "constant_signs.h"

namespace zdt::gen {

int cosSign(long m, long n) {
    m %= n;
    if (m < 0) m += n;
    // cos(2 pi m/n) < 0 exactly when n/4 < m < 3n/4.
    return (4 * m > n && 4 * m < 3 * n) ? -1 : 1;
}

int sinSign(long m, long n) {
    m %= n;
    if (m < 0) m += n;
    return 2 * m > n ? -1 : 1;
}

}  // namespace zdt::gen
