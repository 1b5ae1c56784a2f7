/*
 * Computes 7-point sums in which pair sums meet cosines and pair differences meet sines.
 * sevenPoint writes the signs out for each form, while the helpers look them up from exponents mod
 * 7. The order of the additions is part of the result, since floating-point addition is not
 * associative.
 */
#include "seven_point.h"

#include <stdexcept>

#include "constant_signs.h"
#include "integers.h"

namespace zdt::gen {

CVec sevenPoint(const CVec& z, SevenForm form) {
    if (z.size() != 7) throw std::logic_error("7-point transform of the wrong length");
    const Const c1 = cosC(1, 7), c2 = cosC(2, 7), c3 = cosC(3, 7);
    const Const s1 = sinC(1, 7), s2 = sinC(2, 7), s3 = sinC(3, 7);
    // Slot 0 stays unused so that j matches the pair numbers 1..3.
    Cplx a[4], d[4];
    for (int j = 1; j <= 3; ++j) {
        a[j] = z[j] + z[7 - j];
        d[j] = z[j] - z[7 - j];
    }
    auto part = [](Cplx v, bool im) { return im ? v.im : v.re; };
    CVec Z(7);
    Real z0r[2], t[4][2], u[4][2];
    for (int im = 0; im < 2; ++im) {
        Real z0 = part(z[0], im);
        Real A1 = part(a[1], im), A2 = part(a[2], im), A3 = part(a[3], im);
        Real D1 = part(d[1], im), D2 = part(d[2], im), D3 = part(d[3], im);
        if (form == SevenForm::First) {
            z0r[im] = sumInOrder({A1, A2, A3, z0});
            t[1][im] = sumInOrder({A1 * c1, -(A2 * c2), -(A3 * c3), z0});
        } else {
            z0r[im] = sumInOrder({z0, A1, A2, A3});
            t[1][im] = sumInOrder({z0, A1 * c1, -(A2 * c2), -(A3 * c3)});
        }
        // Pair j has the angle j k mod 7, folded to 1..3: for k = 2 the angles 2, 4, 6 give -c2,
        // cos 4 = cos 3 = -c3 and cos 6 = cos 1 = +c1.
        t[2][im] = sumInOrder({z0, -(A1 * c2), -(A2 * c3), A3 * c1});
        t[3][im] = sumInOrder({z0, -(A1 * c3), A2 * c1, -(A3 * c2)});
        // Only the real parts of u1 and u3 change their order; the imaginary parts and all t keep
        // that of Later.
        const bool regroup = form == SevenForm::LaterRegrouped && im == 0;
        u[1][im] = regroup ? sumInOrder({D1 * s1, D3 * s3, D2 * s2}) : sumInOrder({D1 * s1, D2 * s2, D3 * s3});
        u[2][im] = sumInOrder({D1 * s2, -(D2 * s3), -(D3 * s1)});
        if (im == 1 || regroup)
            u[3][im] = sumInOrder({D1 * s3, -(D2 * s1), D3 * s2});
        else
            u[3][im] = sumInOrder({D1 * s3, D3 * s2, -(D2 * s1)});
    }
    Z[0] = {z0r[0], z0r[1]};
    for (int k = 1; k <= 3; ++k) {
        // t - i u: (Re t + Im u, Im t - Re u); t + i u: (Re t - Im u, Im t + Re u).
        Z[k] = {t[k][0] + u[k][1], t[k][1] - u[k][0]};
        Z[7 - k] = {t[k][0] - u[k][1], t[k][1] + u[k][0]};
    }
    return Z;
}

Real cosTerm7(Real v, long e) { return scaled(v, cosC(e, 7), cosSign(e, 7)); }
Real sinTerm7(Real v, long e) { return scaled(v, sinC(e, 7), sinSign(e, 7)); }

// The entries of ord must be pair numbers 1..3, as each one indexes both t and e; slot 0 is then
// not read.
Real cosSum7(Real x0, const Real t[4], const long e[4], Ord3 ord) {
    return sumInOrder({x0, cosTerm7(t[ord[0]], e[ord[0]]), cosTerm7(t[ord[1]], e[ord[1]]), cosTerm7(t[ord[2]], e[ord[2]])});
}
Real sinSum7(const Real t[4], const long e[4], Ord3 ord) {
    return sumInOrder({sinTerm7(t[ord[0]], e[ord[0]]), sinTerm7(t[ord[1]], e[ord[1]]), sinTerm7(t[ord[2]], e[ord[2]])});
}

namespace {
// For r = 3 and k = 2 the products 6, 12, 18 give e = 6, 5, 4; e[0] is left as the caller set it.
void exponents(int r, int k, long e[4]) {
    for (int j = 1; j <= 3; ++j) e[j] = mod(long(r) * j * k, 7);
}
}  // namespace

Real cosSum7(Real x0, const Real t[4], int r, int k, Ord3 ord) {
    long e[4] = {0, 0, 0, 0};
    exponents(r, k, e);
    return cosSum7(x0, t, e, ord);
}
Real sinSum7(const Real t[4], int r, int k, Ord3 ord) {
    long e[4] = {0, 0, 0, 0};
    exponents(r, k, e);
    return sinSum7(t, e, ord);
}
Real zeroSum7(Real x0, const Real t[4], Ord3 ord) { return sumInOrder({x0, t[ord[0]], t[ord[1]], t[ord[2]]}); }

}  // namespace zdt::gen
