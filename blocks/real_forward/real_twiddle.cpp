/*
 * Turns z with four real products, keeping the signs apart from the constants.
 */
#include "real_twiddle.h"

namespace zdt::gen {

Cplx realTwiddle(Cplx z, int sa, Const alpha, int sb, Const beta) {
    Real re = scaled(z.re, alpha, sa) + scaled(z.im, beta, sb);
    Real im = scaled(z.im, alpha, sa) - scaled(z.re, beta, sb);
    return {re, im};
}

}  // namespace zdt::gen
