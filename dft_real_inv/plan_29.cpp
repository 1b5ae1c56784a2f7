// Length 29: RaderStep (g = 2, M = 28) in real inverse form.  Reading
// u[m], v[m] from H[2^m mod 29]; first transform: even half the real-input DFT of
// length 14 of u as GT 2x7 (2-point transforms on the data, then real-input
// 7-point transforms with root 2), odd half the odd-frequency transform of
// length 14 of v split by the parity of m (direct odd-frequency 7-point forms of
// the even and odd halves, twiddles w28^k, butterflies); products with the
// spectrum of 29 for the root w29^-1; second transform: GT 4x7 in real inverse
// form (7-point transforms with root 4, then 4-point transforms with root 3);
// result l goes to x[15^l mod 29].
#include "b_helpers.h"
#include "real_inv.h"

namespace zdt::gen {

// The odd-frequency transform of length 7 of e: E[k] for k = 1, 3, 5 and E[7].
static CVec oddFreq7(const RVec& e) {
    Real d[4], t[4];
    for (int q = 1; q <= 3; ++q) {
        d[q] = e[q] - e[7 - q];
        t[q] = e[q] + e[7 - q];
    }
    CVec E(8);
    for (int k = 1; k <= 5; k += 2) {
        RVec c{e[0]}, s;
        for (int q = 1; q <= 3; ++q) {
            const int m = q * k % 14;
            c.push_back(scaled(d[q], cosC(m, 14), rinvb::cosSign(m, 14)));
            s.push_back(scaled(t[q], sinC(m, 14), m < 7 ? 1 : -1));
        }
        E[k] = {sumInOrder(c), -sumInOrder(s)};
    }
    E[7] = realC(((e[0] - d[1]) + d[2]) - d[3]);
    return E;
}

ZDT_REAL_INV_PLAN(29, "RaderStep (p = 29), inner DFT 14 = GT 2x7 and split odd half, second transform GT 4x7 (real inverse)",
                  210, 306, 34, 28) {
    literal(cosC(1, 7), "0.6234898018587335");
    literal(cosC(2, 7), "0.2225209339563144");
    literal(cosC(3, 7), "0.9009688679024191");
    literal(sinC(1, 7), "0.7818314824680298");
    literal(sinC(2, 7), "0.9749279121818236");
    literal(sinC(3, 7), "0.4338837391175581");
    literal(raderInvM(29), "0.03571428571428571");
    literal(raderSqrtP(29), "0.192327314540518");
    const char* b[13][2] = {{"0.2768145884649087", "0.26708213584302604"},
                            {"0.21129297752958615", "0.32142566997698113"},
                            {"0.29302504444220384", "0.2491897008367598"},
                            {"0.32905927019721765", "0.19919633623825483"},
                            {"0.26862162181749166", "0.27532091814028564"},
                            {"0.13741940099767344", "0.3592702212860259"},
                            {"0.07274108340629194", "0.3777140697119294"},
                            {"0.320511571304723", "0.21267702351981235"},
                            {"0.035220206650882144", "0.38303879792644835"},
                            {"0.3756991728710603", "0.0825185747421179"},
                            {"0.25511870438911255", "0.28787780453569184"},
                            {"0.08704827659303982", "0.3746755679459911"},
                            {"0.0999373031094614", "0.3714454456857386"}};
    for (int k = 1; k <= 13; ++k) {
        literal(raderRe2(29, 28, k), b[k - 1][0]);
        literal(raderIm2(29, 28, k), b[k - 1][1]);
    }
    rinvb::RaderInvPlan plan;
    plan.evenPart = [](const RVec& u) {
        CVec G0(7), G1(7);
        for (int nb = 0; nb < 7; ++nb) {
            Real first = u[(2 * nb) % 14], second = u[(2 * nb + 7) % 14];
            G0[nb] = realC(first + second);
            G1[nb] = realC(first - second);
        }
        CVec F0 = directPrime(G0, 2, Stage::Later), F1 = directPrime(G1, 2, Stage::Later);
        CVec U(8);
        U[0] = F0[0];
        U[2] = F0[1];
        U[4] = F0[2];
        U[6] = F0[3];
        U[7] = F1[0];
        U[5] = conj(F1[1]);
        U[3] = conj(F1[2]);
        U[1] = conj(F1[3]);
        return U;
    };
    plan.oddPart = [](const RVec& v) {
        RVec e(7), o(7);
        for (int q = 0; q < 7; ++q) {
            e[q] = v[2 * q];
            o[q] = v[2 * q + 1];
        }
        CVec E = oddFreq7(e), O = oddFreq7(o);
        CVec V(15);
        for (int k = 1; k <= 5; k += 2) {
            Cplx Ot = twiddle(O[k], k, 28);
            V[k] = E[k] + Ot;
            V[14 - k] = conj(E[k] - Ot);
        }
        V[7] = {E[7].re, -O[7].re};
        return V;
    };
    plan.second = [](const CVec& P) {
        rinvb::HFn h = [&P](int k) { return k <= 14 ? P[k] : conj(P[28 - k]); };
        return rinvb::gt2(4, 7, false, {}, {}, h);
    };
    setRealOutputs(rinvb::raderInv(29, 1, re0In(), spectrumH, plan));
}

}  // namespace zdt::gen
