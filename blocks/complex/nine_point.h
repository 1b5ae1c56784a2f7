// The 9-point forms (CooleyTukeyStep 3x3): the twiddle w9^e, a real-input
// 9-point transform and a real-output 9-point transform whose last 3-point
// stage takes the sin(pi/3) folded into its twiddles.
#pragma once

#include "graph.h"

namespace zdt::gen {

// z * w9^e (w9^e = cos(2 pi e/9) - i sin(2 pi e/9)): re = a cos + b sin,
// im = b cos - a sin, from the stored magnitudes (four products, two additions).
Cplx rotateNine(Cplx z, long e);

// Real-input 9-point transform with root w9^r (r coprime to 3) of u[0..8]:
// U[k] = sum_j u[j] w9^(r j k), CT 3x3 with j = c + 3q.  Three 3-point
// transforms (root w3^r) of u[c], u[c+3], u[c+6], only their outputs 0 and 1;
// twiddles w9^r and w9^2r on output 1 of the classes 1 and 2; the 3-point
// transform of the outputs 0 gives U[0], U[3]; that of the twiddled outputs 1
// gives U[1], U[4], U[7].  U[2], U[5], U[6], U[8] are the conjugates of
// U[7], U[4], U[3], U[1].  20 multiplications, 32 additions.
struct NineOut {
    Cplx u0, u1, u3, u4, u7;
    Cplx at(int k) const {  // U[k], k = 0..4
        switch (k) {
            case 0: return u0;
            case 1: return u1;
            case 2: return conj(u7);
            case 3: return u3;
            default: return u4;
        }
    }
};
NineOut nineForwardReal(const RVec& u, int r);

// Real-output 9-point transform y[l] = V0 + sum_{k=1..4} Re(V[k] zeta^(k l)),
// l = 0..8, zeta = w9^e (e coprime to 3), from the real V0 and the doubled
// V[1..4] (V[9 - k] standing for conj V[k]).  CT 3x3 with k = b + 3a and
// l = l' + 3 l'', rho = zeta^3:
//   T0[l'] = V0 + Re(V[3] rho^l'): V0 + Re V3, (V0 - Re V3/2) -+ sin(pi/3) Im V3;
//   T1[l'] = V1 + V4 rho^l' + conj V2 rho^2l', the 3-point transform with root rho;
//   W = T1[l'] zeta^l': Re W with the two twiddle magnitudes, sin(pi/3) Im W
//     directly with the folded magnitudes sin(pi/3)|sin|, sin(pi/3)|cos|
//     (for l' = 0 one multiplication by sin(pi/3));
//   y[l'] = T0[l'] + Re W, y[l' + 3], y[l' + 6] = (T0[l'] - Re W/2) -+ sin(pi/3) Im W.
// 18 multiplications, 32 additions.
RVec nineRealOutput(Real V0, const CVec& V /* V[1..4] at 1..4 */, long e);

}  // namespace zdt::gen
