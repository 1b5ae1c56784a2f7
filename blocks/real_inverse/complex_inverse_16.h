// The complex inverse DFT of length 16, y[n] = sum_j v[j] e^(+2 pi i jn/16):
// the radix-2 decimation in frequency CT 2x8 (8 = CT 2x4, 4 = CT 2x2) of the
// complex kernels of length 16, run as the inverse by exchanging the real and
// imaginary parts of its input and of its output (no operation).  A rotation
// by e^(+2 pi i j/16) costs nothing at j = 0 and 4, two multiplications by
// sqrt(1/2) after the butterfly at j = 2 and 6, four otherwise; 28
// multiplications and 148 additions.
#pragma once

#include "blocks.h"

namespace zdt::gen {

inline CVec complexInverse16(const CVec& v) {
    CVec u(16);
    for (int j = 0; j < 16; ++j) u[j] = {v[j].im, v[j].re};
    const Transform four = ct(2, 2, bf(), bf());
    const Transform eight = ct(2, 4, bf(), four);
    CVec y = cooleyTukey(u, 2, 8, 1, Stage::Later, bf(), eight);
    for (auto& z : y) z = {z.im, z.re};
    return y;
}

}  // namespace zdt::gen
