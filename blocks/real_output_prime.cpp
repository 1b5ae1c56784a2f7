#include "real_output_prime.h"

#include "constant_signs.h"
#include "integers.h"

namespace zdt::gen {

RVec realOutputPrime(Real z0, const CVec& Z, int p, int rho, Assoc sums, Assoc zeroSum) {
    const int h = (p - 1) / 2;
    RVec y(p);
    {
        RVec t{z0};
        for (int k = 1; k <= h; ++k) t.push_back(Z[k].re);
        y[0] = sumOf(t, zeroSum);
    }
    for (int j = 1; j <= h; ++j) {
        RVec ct{z0}, st;
        for (int k = 1; k <= h; ++k) {
            long m = mod(long(rho) * k * j, p);
            ct.push_back(scaled(Z[k].re, cosC(m, p), cosSign(m, p)));
            st.push_back(scaled(Z[k].im, sinC(m, p), sinSign(m, p)));
        }
        Real C = sumOf(ct, sums), S = sumOf(st, sums);
        y[j] = C - S;
        y[p - j] = C + S;
    }
    return y;
}

}  // namespace zdt::gen
