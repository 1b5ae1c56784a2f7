// The signs of the cosine and the sine of 2 pi m/n, for blocks that multiply
// by the magnitude of a constant (cosC, sinC) and carry its sign in the sum.
#pragma once

namespace zdt::gen {

// The sign (+1 or -1) of cos(2 pi m/n) and of sin(2 pi m/n); zero counts as +1.
int cosSign(long m, long n);
int sinSign(long m, long n);

}  // namespace zdt::gen
