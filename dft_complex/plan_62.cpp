// Length 62: GoodThomasStep 31x2, n = (2 j + 31 c) mod 62 on input and
// k = (2 k1 + 31 k2) mod 62 on output: two 31-point transforms with root
// w31^2 (the even and the odd samples), then 31 butterflies (class 0 minus
// class 1).
//
// The 31-point transform: RaderStep, g = 3, r = 2 (M = 30, L = 15);
// a[m] = y[3^m]; result l of the second inner transform is Y[3^-l mod 31].
// The imaginary parts of the products at k = 5 and 10 are formed with
// sqrt(3)|Re B[k]| and sqrt(3)|Im B[k]| (the sin(pi/3) of the real 3-point
// blocks of the second inner transform folded in).
//   First inner transform (real input), GT on 5, 3, 2 in that order, every
//     factor with its own root: six 5-point blocks on the classes m mod 6
//     (x_j = v[m], j = m mod 5; Re Z[1] = x0 + (c1 s1 - c2 s2),
//     Re Z[2] = (x0 - c2 s1) + c1 s2, Z[0] = x0 + (s1 + s2)); six 3-point
//     transforms over the blocks of one parity; fifteen butterflies across
//     the parities.
//   Second inner transform (real output), GT on 3, 5, 2 in that order:
//     six 3-point transforms on the frequency classes k mod 10 (classes 0
//     and 5 real, taking the folded imaginary parts as they come); six
//     real-output 5-point transforms; fifteen butterflies.
#include "plan.h"

namespace zdt::gen {

namespace {

struct K62 {
    Const c1, c2, s1, s2, half, h;
};

CVec forward30(const RVec& v, const K62& K) {
    // Stage 1: Z[b][kappa], kappa = 0, 1, 2.
    Cplx Z[6][3];
    for (int b = 0; b < 6; ++b) {
        Real x[5];
        for (int m = b; m < 30; m += 6) x[m % 5] = v[m];
        Real sg1 = x[1] + x[4], sg2 = x[2] + x[3], d1 = x[1] - x[4], d2 = x[2] - x[3];
        Z[b][0] = realC(x[0] + (sg1 + sg2));
        Z[b][1] = {x[0] + (sg1 * K.c1 - sg2 * K.c2), -(d1 * K.s1 + d2 * K.s2)};
        Z[b][2] = {(x[0] - sg1 * K.c2) + sg2 * K.c1, -(d1 * K.s2 - d2 * K.s1)};
    }
    // Stage 2: U[eps][kappa][t].
    Cplx U[2][3][3];
    const int blk[2][3] = {{0, 4, 2}, {3, 1, 5}};
    for (int e = 0; e < 2; ++e)
        for (int kap = 0; kap < 3; ++kap) {
            Cplx u0 = Z[blk[e][0]][kap], u1 = Z[blk[e][1]][kap], u2 = Z[blk[e][2]][kap];
            Cplx sg = u1 + u2, dl = u1 - u2;
            U[e][kap][0] = u0 + sg;
            Cplx mu = u0 - sg * K.half, hd = dl * K.h;
            U[e][kap][1] = mu + mulMinusI(hd);
            U[e][kap][2] = mu + mulPlusI(hd);
        }
    // Stage 3.
    CVec A(16);
    auto put = [&](int kap, int t, int kSum, bool conjSum, int kDif, bool conjDif) {
        Cplx s = U[0][kap][t] + U[1][kap][t], d = U[0][kap][t] - U[1][kap][t];
        A[kSum] = conjSum ? conj(s) : s;
        A[kDif] = conjDif ? conj(d) : d;
    };
    put(0, 0, 0, false, 15, false);
    put(0, 1, 10, false, 5, true);
    put(1, 0, 6, false, 9, true);
    put(1, 1, 14, true, 1, false);
    put(1, 2, 4, true, 11, false);
    put(2, 0, 12, false, 3, true);
    put(2, 1, 8, true, 7, false);
    put(2, 2, 2, false, 13, true);
    return A;
}

RVec inverse30(const CVec& D, const K62& K) {
    auto at = [&](int k) { return k <= 15 ? D[k] : conj(D[30 - k]); };
    // Stage 1: T[r][t].
    Cplx T[6][3];
    for (int r = 1; r <= 4; ++r) {
        Cplx q[3];
        for (int k = r; k < 30; k += 10) q[k % 3] = at(k);
        Cplx sg = q[1] + q[2], dl = q[1] - q[2];
        T[r][0] = q[0] + sg;
        Cplx mu = q[0] - sg * K.half, hd = dl * K.h;
        T[r][1] = mu + mulPlusI(hd);
        T[r][2] = mu + mulMinusI(hd);
    }
    {
        Real q0 = D[0].re, mu = q0 - D[10].re * K.half;
        T[0][0] = realC(q0 + D[10].re);
        T[0][1] = realC(mu - D[10].im);
        T[0][2] = realC(mu + D[10].im);
    }
    {
        Real q0 = D[15].re, mu = q0 - D[5].re * K.half;
        T[5][0] = realC(q0 + D[5].re);
        T[5][1] = realC(mu + D[5].im);
        T[5][2] = realC(mu - D[5].im);
    }
    // Stage 2: V[eps][t][lambda].
    Real V[2][3][5];
    for (int e = 0; e < 2; ++e)
        for (int t = 0; t < 3; ++t) {
            Real p0;
            Cplx p1, p2;
            if (e == 0) {
                p0 = T[0][t].re;
                p1 = conj(T[4][t]);
                p2 = T[2][t];
            } else {
                p0 = T[5][t].re;
                p1 = T[1][t];
                p2 = conj(T[3][t]);
            }
            Real a1 = p1.re, b1 = p1.im, a2 = p2.re, b2 = p2.im;
            V[e][t][0] = (p0 + a1) + a2;
            Real g1 = (p0 + a1 * K.c1) - a2 * K.c2, th1 = b1 * K.s1 + b2 * K.s2;
            Real g2 = (p0 - a1 * K.c2) + a2 * K.c1, th2 = b1 * K.s2 - b2 * K.s1;
            V[e][t][1] = g1 - th1;
            V[e][t][4] = g1 + th1;
            V[e][t][2] = g2 - th2;
            V[e][t][3] = g2 + th2;
        }
    // Stage 3.
    RVec y(30);
    for (int t = 0; t < 3; ++t)
        for (int lam = 0; lam < 5; ++lam) {
            const int l = (10 * t + 6 * lam) % 30;
            y[l] = V[0][t][lam] + V[1][t][lam];
            y[(l + 15) % 30] = V[0][t][lam] - V[1][t][lam];
        }
    return y;
}

}  // namespace

ZDT_PLAN(Complex, 62, "GT 31x2 (31 = Rader(31), g = 3, root w31^2, inner DFT 30 = GT 5x3x2 first, GT 3x5x2 second, "
                     "folded at k = 5, 10); 2 = Butterfly",
                 768, 1508, 40) {
    K62 K{cosC(1, 5), cosC(2, 5), sinC(1, 5), sinC(2, 5), cosC(1, 3), sinC(1, 3)};
    literal(K.c1, "0.30901699437494745", "0.3090169943749474");
    literal(K.c2, "0.8090169943749475");
    literal(K.s1, "0.9510565162951535");
    literal(K.s2, "0.5877852522924731");
    literal(K.half, "0.5");
    literal(K.h, "0.8660254037844386");
    literal(raderInvM(31), "0.03333333333333333");
    static const char* const lit[14][2] = {
        {"0.15196895108646355", "0.3386491040641593"},  {"0.29980901846811486", "0.21884316352804659"},
        {"0.3706718127322113", "0.019498333867134416"}, {"0.3665614991633792", "0.05839901633481273"},
        {"0.26685240283098827", "0.2580069240952765"},  {"0.2970284107916672", "0.2226025627892778"},
        {"0.24280988331200667", "0.2807510255436077"},  {"0.35531525594489755", "0.1073724670043011"},
        {"0.37108682864596165", "0.008505491359144194"}, {"0.3417205692768941", "0.1449304326594425"},
        {"0.06530829340975558", "0.36539376648991023"}, {"0.35709323166839874", "0.10130252550848416"},
        {"0.16747824020401147", "0.3312534027537607"},  {"0.2485676599132395", "0.2756662769056707"},
    };
    for (int k = 1; k <= 14; ++k) {
        literal(raderRe2(31, 2, k), lit[k - 1][0]);
        literal(raderIm2(31, 2, k), lit[k - 1][1], k == 9 ? "0.008505491359144239" : nullptr);
    }
    literal(raderSqrtP(31), "0.1855921454276674");
    literal(raderIm3(31, 2, 10), "0.12551343646454707");
    literal(raderRe3(31, 2, 10), "0.2959386939894704");
    literal(raderRe3(31, 2, 5), "0.23110095991255428");
    literal(raderIm3(31, 2, 5), "0.2234405506187928");
    Transform thirtyOne = [K](const CVec& y, int R, Stage) {
        RaderOptions opt;  // sin(pi/3) folded into the imaginary parts at k = 5 and 10
        opt.fold = true;
        opt.foldIm = true;
        return raderStep(
            y, R, [&](const RVec& v) { return forward30(v, K); },
            [&](const CVec& D, const FoldInfo&) { return inverse30(D, K); }, opt);
    };
    setOutputs(goodThomas(inputs(), 31, 2, 1, Stage::First, thirtyOne, bf()));
}

}  // namespace zdt::gen
