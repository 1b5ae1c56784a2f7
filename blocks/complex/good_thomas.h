// GoodThomasStep and its index maps.
#pragma once

#include "transform.h"

namespace zdt::gen {

// The index map of a Good-Thomas step n1 x n2 (coprime, N = n1 n2), the same
// on both sides: (n2*i1 + n1*i2) mod N.  Input j1, j2 reads u[map(j1, j2)];
// output k1, k2 is X[map(k1, k2)].
inline int goodThomasIndex(int n1, int n2, long i1, long i2) {
    const long N = long(n1) * n2;
    return static_cast<int>(((n2 * i1 + n1 * i2) % N + N) % N);
}

// GoodThomasStep GT n1 x n2 (coprime) with root exponent R: for each j2 the
// n1-point transform f1 with root R*n2 mod n1 of u[(n2*j1 + n1*j2) mod N];
// for each k1 the n2-point transform f2 with root R*n1 mod n2 over j2;
// output X[(n2*k1 + n1*k2) mod N].  No twiddles.
CVec goodThomas(const CVec& u, int n1, int n2, int R, Stage stage, const Transform& f1, const Transform& f2);

// The step as a Transform.
Transform gt(int n1, int n2, Transform f1, Transform f2);

}  // namespace zdt::gen
