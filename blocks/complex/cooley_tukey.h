// CooleyTukeyStep and its twiddles.
#pragma once

#include "transform.h"

namespace zdt::gen {

// z * w_N^m, the twiddle of a Cooley-Tukey step:
//  m = 0: unchanged; N/2, N/4, 3N/4: signs and exchanges only;
//  odd multiple of N/8: p = sqrt(1/2)*x, q = sqrt(1/2)*y, then re = +-p +- q,
//  im = +-q -+ p (two multiplications, two additions);
//  otherwise re = gamma*x + sigma*y, im = gamma*y - sigma*x from the stored
//  |gamma| = |cos(2 pi m/N)|, |sigma| = |sin(2 pi m/N)| (four, two).
Cplx twiddle(Cplx z, long m, long N);

// CooleyTukeyStep CT a x b with root exponent R: for each n2 the a-point
// transform fa of u[b*n1 + n2]; twiddles w_N^(R*n2*k1); for each k1 the
// b-point transform fb over n2; output X[k1 + a*k2].  The a-point transforms
// have the stage of the step, the b-point transforms are later stages.
CVec cooleyTukey(const CVec& u, int a, int b, int R, Stage stage, const Transform& fa, const Transform& fb);

// The step as a Transform.
Transform ct(int a, int b, Transform fa, Transform fb);

}  // namespace zdt::gen
