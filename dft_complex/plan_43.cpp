// Length 43: RaderStep, p = 43, g = 3, r = 1 (M = 42, L = 21).
//   a[m] = x[3^m mod 43]; result l of the second inner transform is X[3^-l mod 43].
//   First inner transform (real input), GT 7x3x2 on the positions
//     m = (6 j + 14 q + 21 h) mod 42 (block (q, h) = one residue class mod 6):
//     - six real-input 7-point transforms with the root w7^6 (source values:
//       V[0] = ((a1 + a2) + a3) + y0 and the cosine sums with a positive first
//       coefficient take y0 last); V[kappa] = sum_j y_j w7^(j kappa),
//       kappa = 0..3, is output 7 - kappa of the rotated block; the sine sum
//       of kappa = 3 takes its terms in the order d1, d3, d2;
//     - for h = 0, 1 and kappa = 0..3 the 3-point transform with the plain
//       root over q: S_h[k] for the k = kappa (mod 7) of the frequency groups
//       {0, 7}, {15, 1, 8}, {9, 16, 2}, {3, 10, 17} (k mod 3 = output index);
//     - butterflies S_0[k] +- S_1[k]: R[k] = S_0[k] + (-1)^k S_1[k],
//       conj R[21 - k] = S_0[k] - (-1)^k S_1[k].
//   Products by the spectrum of 43 (E[21] = (sqrt43/42) Q[21], F[21] = -(sqrt43/42) P[21]).
//   Second inner transform (real output), the same step in the opposite order:
//     - butterflies G_0[k], G_1[k] = D[k] +- conj D[21 - k] (G_h[0] = Y[0] +- Y[21]);
//     - 3-point transforms with the root e^(+2 pi i/3) on (-1)^(h k) G_h[k]
//       (kappa = 1..3), and the real-output one for kappa = 0 from G_h[0] and
//       omega = (-1)^h G_h[7];
//     - six real-output 7-point transforms with the root e^(+2 pi i/7); result
//       j of block (q, h) is y[(6 j + 14 q + 21 h) mod 42]. Every sum as
//       written, the sine sums of three products in the order of their
//       frequencies except: in the transform of E block (1, 0) takes eta_1
//       as (s1 W1 + s3 W3) + s2 W2 and block (1, 1) eta_3 as
//       (s3 W1 + s2 W3) - s1 W2; in the transform of F block (1, 0) takes
//       eta_2 as (s2 W1 - s1 W3) - s3 W2.
#include "constant_listings.h"
#include "plan.h"

namespace zdt::gen {

namespace {

// The eleven frequencies at which the 3-point stage works, by kappa = k mod 7,
// in the order k = 0, 1, 2 (mod 3).
const int kGroups[4][3] = {{0, 7, -1}, {15, 1, 8}, {9, 16, 2}, {3, 10, 17}};

CVec fortyThreeFirst(const RVec& r) {
    DirectPrimeOptions opt;
    opt.sineOrder = {{1, 2, 3}, {1, 2, 3}, {1, 3, 2}};
    CVec V[3][2];  // V[q][h][kappa], kappa = 0..3
    for (int q = 0; q < 3; ++q)
        for (int h = 0; h < 2; ++h) {
            CVec y(7);
            for (int j = 0; j < 7; ++j) y[j] = realC(r[(6 * j + 14 * q + 21 * h) % 42]);
            CVec Yr = directPrime(y, 6, Stage::First, opt);
            V[q][h].assign(4, Cplx{});
            for (int kappa = 0; kappa < 4; ++kappa) V[q][h][kappa] = Yr[(7 - kappa) % 7];
        }
    CVec S[2];
    for (int h = 0; h < 2; ++h) {
        S[h].assign(42, Cplx{});
        for (int kappa = 0; kappa < 4; ++kappa) {
            CVec Z = directPrime({V[0][h][kappa], V[1][h][kappa], V[2][h][kappa]}, 1, Stage::Later);
            for (int i = 0; i < 3; ++i)
                if (kGroups[kappa][i] >= 0) S[h][kGroups[kappa][i]] = Z[i];
        }
    }
    CVec R(22);
    for (auto& g : kGroups)
        for (int k : g) {
            if (k < 0) continue;
            Cplx sum = S[0][k] + S[1][k], diff = S[0][k] - S[1][k];
            Cplx even = k % 2 ? diff : sum, odd = k % 2 ? sum : diff;
            R[k] = even;               // S_0[k] + (-1)^k S_1[k]
            if (k == 0)
                R[21] = odd;
            else
                R[21 - k] = conj(odd);  // R[k + 21] = conj R[21 - k]
        }
    R[0] = realC(R[0].re);
    R[21] = realC(R[21].re);
    return R;
}

RVec fortyThreeSecond(const CVec& D, bool isE) {
    const Const c1 = cosC(1, 7), c2 = cosC(2, 7), c3 = cosC(3, 7);
    const Const s1 = sinC(1, 7), s2 = sinC(2, 7), s3 = sinC(3, 7);
    const Const half = cosC(1, 3), s60 = sinC(1, 3);
    // Butterflies.
    CVec G[2];
    G[0].assign(22, Cplx{});
    G[1].assign(22, Cplx{});
    G[0][0] = realC(D[0].re + D[21].re);
    G[1][0] = realC(D[0].re - D[21].re);
    for (auto& g : kGroups)
        for (int k : g) {
            if (k <= 0) continue;
            G[0][k] = D[k] + conj(D[21 - k]);
            G[1][k] = D[k] - conj(D[21 - k]);
        }
    // 3-point transforms: W[q][h][kappa].
    CVec W[3][2];
    for (int q = 0; q < 3; ++q)
        for (int h = 0; h < 2; ++h) W[q][h].assign(4, Cplx{});
    for (int h = 0; h < 2; ++h) {
        auto signedG = [&](int k) { return (h && k % 2) ? -G[h][k] : G[h][k]; };
        for (int kappa = 1; kappa < 4; ++kappa) {
            CVec Z = directPrime({signedG(kGroups[kappa][0]), signedG(kGroups[kappa][1]), signedG(kGroups[kappa][2])}, 2,
                                 Stage::Later);
            for (int q = 0; q < 3; ++q) W[q][h][kappa] = Z[q];
        }
        Real g0 = G[h][0].re;
        Cplx om = h ? -G[h][7] : G[h][7];
        Real tau = g0 - om.re * half, mu = om.im * s60;
        W[0][h][0] = realC(g0 + om.re);
        W[1][h][0] = realC(tau - mu);
        W[2][h][0] = realC(tau + mu);
    }
    // Real-output 7-point transforms.
    RVec y(42);
    for (int q = 0; q < 3; ++q)
        for (int h = 0; h < 2; ++h) {
            const CVec& w = W[q][h];
            Real w0 = w[0].re;
            Real r1 = w[1].re, r2 = w[2].re, r3 = w[3].re;
            Real i1 = w[1].im, i2 = w[2].im, i3 = w[3].im;
            Real yj[7];
            yj[0] = sumInOrder({w0, r1, r2, r3});
            Real g1 = sumInOrder({w0, r1 * c1, -(r2 * c2), -(r3 * c3)});
            Real g2 = sumInOrder({w0, -(r1 * c2), -(r2 * c3), r3 * c1});
            Real g3 = sumInOrder({w0, -(r1 * c3), r2 * c1, -(r3 * c2)});
            Real e1 = sumInOrder({i1 * s1, i2 * s2, i3 * s3});
            Real e2 = sumInOrder({i1 * s2, -(i2 * s3), -(i3 * s1)});
            Real e3 = sumInOrder({i1 * s3, -(i2 * s1), i3 * s2});
            if (isE && q == 1 && h == 0) e1 = sumInOrder({i1 * s1, i3 * s3, i2 * s2});
            if (isE && q == 1 && h == 1) e3 = sumInOrder({i1 * s3, i3 * s2, -(i2 * s1)});
            if (!isE && q == 1 && h == 0) e2 = sumInOrder({i1 * s2, -(i3 * s1), -(i2 * s3)});
            yj[1] = g1 - e1;
            yj[6] = g1 + e1;
            yj[2] = g2 - e2;
            yj[5] = g2 + e2;
            yj[3] = g3 - e3;
            yj[4] = g3 + e3;
            for (int j = 0; j < 7; ++j) y[(6 * j + 14 * q + 21 * h) % 42] = yj[j];
        }
    return y;
}

CVec fortyThree(const CVec& x) {
    return raderStep(
        x, 1, fortyThreeFirst, [](const CVec& E, const FoldInfo&) { return fortyThreeSecond(E, true); },
        [](const CVec& F, const FoldInfo&) { return fortyThreeSecond(F, false); });
}

}  // namespace

ZDT_PLAN(Complex, 43, "Rader(43), g = 3; inner DFT 42 = GT 7x3x2 (7 = Direct(7), 3 = Direct(3), 2 = Butterfly), "
                     "real input first, real output second with the stages reversed",
                 708, 1148, 50) {
    literal(cosC(1, 7), "0.62348980185873348");  // cos(2pi/7)
    literal(cosC(2, 7), "0.22252093395631439");  // -cos(4pi/7)
    literal(cosC(3, 7), "0.90096886790241915");  // -cos(6pi/7)
    literal(sinC(2, 7), "0.97492791218182362");  // sin(4pi/7)
    literal(sinC(1, 7), "0.7818314824680298");   // sin(2pi/7)
    literal(sinC(3, 7), "0.43388373911755812");  // sin(6pi/7)
    list3();
    literal(raderInvM(43), "0.023809523809523808");  // 1/42
    literal(raderRe2(43, 1, 1), "0.30123774821825133", "0.3012377482182514");
    literal(raderIm2(43, 1, 1), "0.082228267540048236", "0.08222826754004822");
    literal(raderIm2(43, 1, 2), "0.31151581409140361");
    literal(raderRe2(43, 1, 2), "0.021530594632067617", "0.021530594632067666");
    literal(raderIm2(43, 1, 3), "0.23875651933592443", "0.2387565193359244");
    literal(raderRe2(43, 1, 3), "0.20124858610393936");
    literal(raderIm2(43, 1, 4), "0.21036925955296276", "0.21036925955296282");
    literal(raderRe2(43, 1, 4), "0.23076057628931884", "0.2307605762893188");
    literal(raderRe2(43, 1, 5), "0.26511698856704330", "0.2651169885670432");
    literal(raderIm2(43, 1, 5), "0.16498076041582113", "0.1649807604158211");
    literal(raderIm2(43, 1, 6), "0.19319176405051372", "0.1931917640505137");
    literal(raderRe2(43, 1, 6), "0.24532144471548137", "0.2453214447154814");
    literal(raderRe2(43, 1, 7), "0.31109878185126710");
    literal(raderIm2(43, 1, 7), "0.026892691663313772", "0.026892691663313786");
    literal(raderIm2(43, 1, 8), "0.30836637440326709", "0.308366374403267");
    literal(raderRe2(43, 1, 8), "0.049151277415998763", "0.04915127741599874");
    literal(raderRe2(43, 1, 9), "0.29410997341765910");
    literal(raderIm2(43, 1, 9), "0.10490468278634747", "0.10490468278634746");
    literal(raderIm2(43, 1, 10), "0.31005879977611739");
    literal(raderRe2(43, 1, 10), "0.037002832535279181", "0.037002832535279195");
    literal(raderRe2(43, 1, 11), "0.26981468083663762", "0.26981468083663757");
    literal(raderIm2(43, 1, 11), "0.15718049159887412");
    literal(raderIm2(43, 1, 12), "0.047127327535095208", "0.047127327535095194");
    literal(raderRe2(43, 1, 12), "0.30868217300913287");
    literal(raderRe2(43, 1, 13), "0.049839531053216347", "0.04983953105321633");
    literal(raderIm2(43, 1, 13), "0.30825588409410098", "0.30825588409410093");
    literal(raderIm2(43, 1, 14), "0.21107840313178250", "0.21107840313178255");
    literal(raderRe2(43, 1, 14), "0.23011209586976750", "0.23011209586976744");
    literal(raderRe2(43, 1, 15), "0.15726931179327497");
    literal(raderIm2(43, 1, 15), "0.26976291906470395", "0.269762919064704");
    literal(raderIm2(43, 1, 16), "0.070163574940066850", "0.07016357494006688");
    literal(raderRe2(43, 1, 16), "0.30427412260307313", "0.30427412260307307");
    literal(raderRe2(43, 1, 17), "0.069383930703053320", "0.0693839307030533");
    literal(raderIm2(43, 1, 17), "0.30445285200574856", "0.3044528520057485");
    literal(raderIm2(43, 1, 18), "0.25047759866823971");
    literal(raderRe2(43, 1, 18), "0.18645814945888683", "0.18645814945888686");
    literal(raderIm2(43, 1, 19), "0.10982914663214517");
    literal(raderRe2(43, 1, 19), "0.29230673527015266");
    literal(raderIm2(43, 1, 20), "0.31214576185951465");
    literal(raderRe2(43, 1, 20), "0.0084078705617741927", "0.008407870561774201");
    literal(raderSqrtP(43), "0.15612948867385715");  // sqrt(43)/42
    setOutputs(fortyThree(inputs()));
}

}  // namespace zdt::gen
