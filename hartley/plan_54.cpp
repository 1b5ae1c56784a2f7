// Hartley length 54: Good-Thomas 27x2 in Hartley form.  Each class is
// transformed by the 27-point Hartley transform with root w27^2 as a radix-3
// step in Hartley form (the 9-point step inside it, the 3-point step inside
// that): the samples 3m by the shorter step, the mirrored samples 3m + 1 and
// N - 1 - 3m packed as one complex sequence and transformed by a complex DFT
// (Cooley-Tukey 3x3 for 9 points), then rotated with sin(pi/3) folded into
// the rotation of the imaginary part.  The 2-point factor works on the
// Hartley values.
#include "constant_listings.h"
#include "hartley.h"

namespace zdt::gen {

namespace {

// The complex 3-point DFT with root w3^2.
CVec three54(const CVec& z) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    Cplx sg = z[1] + z[2], dl = z[1] - z[2];
    Cplx mu = z[0] - sg * half;
    Real nuRe = dl.re * s3, nuIm = dl.im * s3;
    // out1 = mu + i nu, out2 = mu - i nu.
    return {z[0] + sg, Cplx{mu.re - nuIm, mu.im + nuRe}, Cplx{mu.re + nuIm, mu.im - nuRe}};
}

// The complex 9-point DFT with root w9^2 as Cooley-Tukey 3x3.
CVec nine54(const CVec& g) {
    CVec col[3];
    for (int c = 0; c < 3; ++c) {
        col[c] = three54({g[c], g[c + 3], g[c + 6]});
        for (int k = 1; k < 3; ++k) col[c][k] = twiddle(col[c][k], 2L * c * k, 9);
    }
    CVec out(9);
    for (int k1 = 0; k1 < 3; ++k1) {
        CVec r = three54({col[0][k1], col[1][k1], col[2][k1]});
        for (int k2 = 0; k2 < 3; ++k2) out[k1 + 3 * k2] = r[k2];
    }
    return out;
}

// V[k] = sum_n v[n] cas(4 pi n k/N) for N = 27, 9, 3.
RVec radix3Hartley(const RVec& v) {
    const Const half = cosC(1, 3), s3 = sinC(1, 3);
    const int N = static_cast<int>(v.size()), L = N / 3;
    RVec A(L);
    if (L == 1) {
        A[0] = v[0];
    } else {
        RVec sub(L);
        for (int m = 0; m < L; ++m) sub[m] = v[3 * m];
        A = radix3Hartley(sub);
    }
    CVec gam(L);
    for (int m = 0; m < L; ++m) gam[m] = {v[3 * m + 1] + v[N - 1 - 3 * m], v[3 * m + 1] - v[N - 1 - 3 * m]};
    CVec G = L == 9 ? nine54(gam) : L == 3 ? three54(gam) : gam;
    RVec V(N);
    for (int k1 = 0; k1 < L; ++k1) {
        Real R, S;
        if (k1 == 0) {
            R = G[0].re;
            S = G[0].im * s3;
        } else {
            const long e = 2L * k1;
            const int cg = cosSign(e, N), sg = sinSign(e, N);
            const Const c = cosC(e, N), s = sinC(e, N);
            R = sumFromFirstPositive({scaled(G[k1].re, c, cg), scaled(G[k1].im, s, sg)});
            S = sumFromFirstPositive(
                {scaled(G[k1].im, foldedC(s3, c), cg), scaled(G[k1].re, foldedC(s3, s), -sg)});
        }
        V[k1] = A[k1] + R;
        Real T = A[k1] - R * half;
        V[k1 + L] = T - S;
        V[k1 + 2 * L] = T + S;
    }
    return V;
}

}  // namespace

ZDT_PLAN(Hartley, 54, "GoodThomasStep 27x2 in Hartley form, the 27-point factor radix-3 steps with folded rotations",
                 200, 434, 36) {
    const Const s3 = sinC(1, 3);
    literal(cosC(1, 3), "0.5");
    literal(s3, "0.8660254037844386");
    listNinePointFolded();
    literal(cosC(1, 9), "0.766044443118978");
    literal(sinC(1, 9), "0.6427876096865394");
    literal(cosC(2, 27), "0.8936326403234123");
    literal(sinC(2, 27), "0.44879918020046217");
    literal(sinC(8, 27), "0.9579895123154889");
    literal(cosC(8, 27), "0.28680323271109026");
    literal(cosC(14, 27), "0.993238357741943");
    literal(sinC(14, 27), "0.11609291412523023");
    literal(cosC(4, 27), "0.5971585917027862");
    literal(sinC(4, 27), "0.8021231927550437");
    literal(sinC(10, 27), "0.7273736415730487");
    literal(cosC(10, 27), "0.6862416378687336");
    literal(cosC(16, 27), "0.8354878114129364");
    literal(sinC(16, 27), "0.549508978070806");
    literal(foldedC(s3, cosC(2, 27)), "0.7739085681710371");
    literal(foldedC(s3, sinC(2, 27)), "0.3886714912512303");
    literal(foldedC(s3, cosC(4, 27)), "0.5171545105027521");
    literal(foldedC(s3, sinC(4, 27)), "0.6946590618905498");
    literal(foldedC(s3, sinC(8, 27)), "0.8296432542242786");
    literal(foldedC(s3, cosC(8, 27)), "0.24837888541530426");
    literal(foldedC(s3, sinC(10, 27)), "0.6299240516454571");
    literal(foldedC(s3, cosC(10, 27)), "0.5943026915289645");
    literal(foldedC(s3, sinC(14, 27)), "0.10053941283181467");
    literal(foldedC(s3, cosC(14, 27)), "0.8601696498176589");
    literal(foldedC(s3, sinC(16, 27)), "0.475888734616944");
    literal(foldedC(s3, cosC(16, 27)), "0.7235536692358651");
    const int N = 54;
    RVec x = hartleyInputs();
    RVec Y[2];
    for (int t = 0; t < 2; ++t) {
        RVec cls(27);
        for (int j = 0; j < 27; ++j) cls[j] = x[(2 * j + 27 * t) % N];
        Y[t] = radix3Hartley(cls);
    }
    RVec H(N);
    for (int k1 = 0; k1 < 27; ++k1) {
        H[(2 * k1) % N] = Y[0][k1] + Y[1][k1];
        H[(2 * k1 + 27) % N] = Y[0][k1] - Y[1][k1];
    }
    setHartleyOutputs(H);
}

}  // namespace zdt::gen
