// Integer helpers of the blocks: residues, powers and inverses modulo m, and
// the primitive root of a prime.
#pragma once

namespace zdt::gen {

// a mod m in 0..m-1 (m > 0), for negative a too.
long mod(long a, long m);
// a^e mod m for e >= 0.
long powMod(long a, long e, long m);
// The inverse of a modulo m (a coprime to m).
long modInverse(long a, long m);
// The smallest primitive root of a prime (1 for p = 2).
int primitiveRoot(int p);

}  // namespace zdt::gen
