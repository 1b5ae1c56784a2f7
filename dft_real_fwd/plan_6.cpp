// Length 6: GoodThomasStep 3 x 2, real form.  3-point transforms with root
// w3^2 on (x0, x2, x4) and (x3, x5, x1): U0 = u0 + (u1 + u2),
// U1 = (u0 - h3*(u1 + u2)) + i s3*(u1 - u2); then 2-point transforms:
// X0 = A0 + B0, X3 = A0 - B0, X2 = A1 + B1, X1 = conj(A1 - B1).
#include "constant_listings.h"
#include "real_fwd.h"

namespace zdt::gen {

ZDT_PLAN(RealFwd, 6, "GoodThomasStep 3x2", 4, 14, 2) {
    list3();
    negatedAtStore({1});
    RVec x = realInputs();
    auto three = [&](Real u0, Real u1, Real u2) {
        Real s = u1 + u2;
        return CVec{realC(u0 + s), Cplx{u0 - s * cosC(1, 3), (u1 - u2) * sinC(1, 3)}};
    };
    CVec A = three(x[0], x[2], x[4]);
    CVec B = three(x[3], x[5], x[1]);
    CVec X(4);
    X[0] = realC(A[0].re + B[0].re);
    X[3] = realC(A[0].re - B[0].re);
    X[2] = A[1] + B[1];
    X[1] = conj(A[1] - B[1]);
    setHalfSpectrum(X);
}

}  // namespace zdt::gen
