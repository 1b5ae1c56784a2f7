// The 17-point Rader arrangement (g = 3, M = 16, L = 8) with the root w17^r
// as a parameter: the inner transforms are the real radix-2 arrangements of
// length 16 (decimation in frequency, the second one its transpose).
#pragma once

#include "rader_step.h"
#include "transform.h"

namespace zdt::gen {

// Real-input transform: from r[0..15] the half spectrum R[0..8].
//   u[n] = r[n] + r[n+8], d[n] = r[n] - r[n+8];
//   even outputs from u: alpha = u[n] + u[n+4], beta = u[n] - u[n+4];
//     R[0], R[8] = (alpha0 + alpha2) +- (alpha1 + alpha3),
//     R[4] = (alpha0 - alpha2) - i (alpha1 - alpha3),
//     xi, zeta = sqrt(1/2) beta1 -+ sqrt(1/2) beta3,
//     R[2] = (beta0 + xi) - i (beta2 + zeta), R[6] = (beta0 - xi) + i (beta2 - zeta);
//   odd outputs from W_j = (d[j] - i d[j+4]) w16^j, j = 0..3:
//     R[1] = (W0 + W2) + (W1 + W3), R[7] = conj((W0 + W2) - (W1 + W3)),
//     R[5] = (W0 - W2) - i (W1 - W3), R[3] = conj((W0 - W2) + i (W1 - W3)).
CVec sixteenRealForward(const RVec& r);

// Real output: from Y0 = D[0].re, Y8 = D[8].re and the doubled
// D[1..7], y[l] = Y0 + (-1)^l Y8 + sum_k Re(D[k] w16^(-k l)).
//   even part h[0..7]: phi, psi = Y0 +- Y8; phi+-, psi+- = phi +- Re D4, psi +- Im D4;
//     rho, theta = Re D2 +- Re D6, rho', theta' = Im D2 +- Im D6;
//     lambda = sqrt(1/2) theta, kappa = sqrt(1/2) rho';
//     h = phi+ + rho, psi- + (lambda - kappa), phi- - theta', psi+ - (lambda + kappa),
//         phi+ - rho, psi- - (lambda - kappa), phi- + theta', psi+ + (lambda + kappa);
//   odd part o[0..7] from S, S' = D1 +- conj D7, T, T' = D5 +- conj D3:
//     o0 = Re S + Re T, o4 = -(Im S + Im T), lambda', kappa' = sqrt(1/2) (Re S - Re T),
//     sqrt(1/2) (Im S - Im T), o2 = lambda' - kappa', o6 = -(lambda' + kappa');
//     G, H = Re S' - Im T', Im S' + Re T'; G', H' = Re S' + Im T', Im S' - Re T';
//     o1 = c G - s H, o5 = -(s G + c H), o3 = s G' - c H', o7 = -(c G' + s H')
//     (c = cos(pi/8), s = sin(pi/8));
//   y[l] = h[l] + o[l], y[l + 8] = h[l] - o[l].
RVec sixteenRealOutput(const CVec& D);

// The complex 17-point RaderStep with root w17^r.
CVec raderSeventeen(const CVec& z, int r);
Transform rader17();

}  // namespace zdt::gen
