#include "four_point.h"

#include "integers.h"

namespace zdt::gen {

CVec fourPoint(Cplx x0, Cplx x1, Cplx x2, Cplx x3, int R) {
    Cplx p = x0 + x2, q = x0 - x2, r = x1 + x3, d = x1 - x3;
    Cplx id = mod(R, 4) == 1 ? mulMinusI(d) : mulPlusI(d);  // -i d for the root w4
    return {p + r, q + id, p - r, q - id};
}

}  // namespace zdt::gen
