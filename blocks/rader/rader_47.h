// The 47-point Rader arrangement with the root w47^r as a parameter
// (written out for r = 1):
// RaderStep, p = 47, g = 5, r = 1 (M = 46, L = 23), nested two
// levels deep.
//   a[m] = x[5^m mod 47]; result l of the second inner transform is X[19^l mod 47].
//   First inner transform (real input, length 46), GT 2x23: butterflies
//     s[n], d[n] = v[2n] +- v[2n + 23], then the 23-point factors with root
//     w23^2 on s and on d, each a real-input RaderStep (p = 23, g = 5):
//     - b[m] = u[5^m mod 23]; half spectrum H of b by GT 2x11: butterflies
//       t[j], o[j] = b[2j] +- b[2j + 11], then real-input 11-point blocks with
//       root w11^2: T[0] = ((((t0 + S1) + S5) + S3) + S4) + S2, Re T[k] from t0
//       in the pair order 1, 5, 3, 4, 2, Im T[k] strictly in the order
//       1, 3, 5, 4, 2 (k = 1), 1, 4, 5, 3, 2 (k = 2), 1, 5, 3, 4, 2 (k = 3..5);
//       H[2k] = T[k], H[11] = O[0], H[11 - 2k] = conj O[k];
//     - U[0] = u0 + H[0]; products Y[k] = H[k] B23[k] (doubled), Y[0] = u0 - H[0]/22,
//       Y[11] = -i (sqrt23/22) H[11];
//     - even part Z_e = (Y[0], Y[2], ..., Y[10]) and odd part Z_o = (Im Y[11],
//       i conj Y[9], ..., i conj Y[1]) through the 11-point real-output Rader
//       step below; Re U[14^l] = z_e[l], Im U[14^l] = (-1)^l z_o[l].
//     P[2k] = S[k], P[23] = D[0], P[23 - 2k] = conj D[k].
//   11-point real-output Rader step (p = 11, g = 2, root w11^-1): q = (Z1, Z2,
//     Z4, conj Z3, Z5); 5-point blocks (root w5) on the doubled real parts and
//     on the alternating doubled imaginary parts, F[0] = (y0 + a1) + a2,
//     Re F[1] = (y0 + c1 a1) - c2 a2, Re F[2] = (y0 - c2 a1) + c1 a2 (in the
//     odd part (y0 + c1 a2) - c2 a1 for the real-part block),
//     Im F[1] = -(s1 b1 + s2 b2), Im F[2] = -(s2 b1 - s1 b2); products by
//     B11; GT 2x5 real output, butterflies first, then 5-point blocks with
//     root w5^-2: (M0 + R1) + R2, (M0 - c2 R1) + c1 R2, (M0 + c1 R1) - c2 R2.
//   Products by the spectrum of 47 (E[23] = (sqrt47/46) Q[23], F[23] = -(sqrt47/46) P[23]).
//   Second inner transform (real output, length 46), GT 23x2: classes
//     U_0 = (Y[0], Y[2], ..., Y[22]), U_1 = (Y[23], conj Y[21], ..., conj Y[1])
//     through the real-output 23-point factor with root w23^-2 (RaderStep,
//     p = 23, g = 5: 11-point real-input block on the doubled real parts and
//     odd-frequency transform of length 11 on the doubled imaginary parts,
//     products by B23 of w23^-2, GT 11x2 real output with 11-point blocks of
//     root w11^-2 first, then butterflies), then y[2 l2], y[2 l2 + 23] =
//     V_0[l2] +- V_1[l2].  Its sums are taken in the order of their terms.
#pragma once

#include "graph.h"

namespace zdt::gen {

CVec raderFortySeven(const CVec& z, int r);

}  // namespace zdt::gen
