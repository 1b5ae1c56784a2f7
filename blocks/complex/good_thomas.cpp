/*
 * Runs f1 over n2 columns into Z, then f2 across them; the cross terms of the index product are
 * multiples of N, so no twiddles are needed, while coprime factors let the map reach each index
 * once.
 */
#include "good_thomas.h"

#include <stdexcept>

#include "integers.h"

namespace zdt::gen {

CVec goodThomas(const CVec& u, int n1, int n2, int R, Stage stage, const Transform& f1, const Transform& f2) {
    const int N = n1 * n2;
    if (static_cast<int>(u.size()) != N) throw std::logic_error("GT step of the wrong length");
    std::vector<CVec> Z(n2);
    for (int j2 = 0; j2 < n2; ++j2) {
        CVec col(n1);
        for (int j1 = 0; j1 < n1; ++j1) col[j1] = u[goodThomasIndex(n1, n2, j1, j2)];
        // For 3 x 4 and R = 1, f1 gets 4 mod 3 = 1 and f2 below gets 3 mod 4 = 3.
        Z[j2] = f1(col, static_cast<int>(mod(long(R) * n2, n1)), stage);
    }
    CVec X(N);
    for (int k1 = 0; k1 < n1; ++k1) {
        CVec row(n2);
        for (int j2 = 0; j2 < n2; ++j2) row[j2] = Z[j2][k1];
        CVec Y = f2(row, static_cast<int>(mod(long(R) * n1, n2)), Stage::Later);
        for (int k2 = 0; k2 < n2; ++k2) X[goodThomasIndex(n1, n2, k1, k2)] = Y[k2];
    }
    return X;
}

Transform gt(int n1, int n2, Transform f1, Transform f2) {
    return [=](const CVec& u, int R, Stage s) { return goodThomas(u, n1, n2, R, s, f1, f2); };
}

}  // namespace zdt::gen
