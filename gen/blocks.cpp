/*
 * Builds DFT blocks as expressions over symbolic values, for any root exponent R. cooleyTukey and
 * goodThomas split a length into columns and rows and hand each to a nested Transform, with
 * directPrime and butterfly as the usual leaves. raderStep instead turns an odd prime length p
 * into real transforms of length p - 1, joined by raderProducts. Constants are stored as
 * magnitudes, while their signs are worked out in extended precision and passed separately,
 * because the order of each sum depends on the signs of its terms.
 */
#include "blocks.h"

#include <stdexcept>
#include <string>

namespace zdt::gen {

namespace {
const Exact kPiQ = acosq(Exact(-1));

int signOf(Exact v) { return v < 0 ? -1 : 1; }
bool isZero(Exact v) { return v < Exact(1e-30) && v > -Exact(1e-30); }

// The % operator keeps the sign of the dividend, so negative results are lifted into 0..m-1:
// mod(-1, 8) is 7.
long mod(long a, long m) {
    a %= m;
    return a < 0 ? a + m : a;
}
}  // namespace

// Square and multiply over the bits of e. For 3^5 mod 7, r goes 1, 3, 3, 5 while a goes 3, 2, 4.
// Products are reduced only after multiplying, so m squared must fit in a long.
long powMod(long a, long e, long m) {
    long r = 1 % m;
    a = mod(a, m);
    for (; e > 0; e >>= 1) {
        if (e & 1) r = r * a % m;
        a = a * a % m;
    }
    return r;
}

long modInverse(long a, long m) {
    a = mod(a, m);
    for (long x = 1; x < m; ++x)
        if (a * x % m == 1) return x;
    throw std::logic_error("no inverse of " + std::to_string(a) + " mod " + std::to_string(m));
}

// Accepts the first g with no power below p - 1 equal to 1. For p = 7, 2 fails since 2^3 = 8 = 1,
// and 3 is returned.
int primitiveRoot(int p) {
    for (int g = 2; g < p; ++g) {
        bool ok = true;
        for (int e = 1; e < p - 1 && ok; ++e)
            if (powMod(g, e, p) == 1) ok = false;
        if (ok) return g;
    }
    return 1;  // p = 2
}

// For p = 7 the inverse of 3 is 5, giving e = 1, 5, 4 and the pairs (1, 6), (5, 2), (4, 3). Half
// the powers are enough because g^h = -1, so the other half are the partners p - e.
std::vector<int> pairOrder(int p) {
    int h = (p - 1) / 2;
    long ginv = modInverse(primitiveRoot(p), p);
    std::vector<int> e(h);
    for (int j = 0; j < h; ++j) e[j] = static_cast<int>(powMod(ginv, j, p));
    return e;
}

CVec butterfly(const CVec& u) {
    if (u.size() != 2) throw std::logic_error("butterfly of length " + std::to_string(u.size()));
    return {u[0] + u[1], u[0] - u[1]};
}

CVec directPrime(const CVec& u, int R, Stage stage, const DirectPrimeOptions& opt) {
    const int p = static_cast<int>(u.size());
    const int h = (p - 1) / 2;
    R = static_cast<int>(mod(R, p));
    if (p < 3 || R == 0) throw std::logic_error("direct transform of length " + std::to_string(p));
    std::vector<int> e = pairOrder(p);
    CVec a(h), d(h);
    for (int j = 0; j < h; ++j) {
        a[j] = u[e[j]] + u[p - e[j]];
        d[j] = u[e[j]] - u[p - e[j]];
    }
    auto orderOf = [&](const std::vector<std::vector<int>>& o, int k) {
        std::vector<int> idx(h);
        if (o.empty()) {
            for (int j = 0; j < h; ++j) idx[j] = j;
        } else {
            // Given orders count pairs from 1, and at() throws when a row is missing or too short.
            for (int j = 0; j < h; ++j) idx[j] = o.at(k - 1).at(j) - 1;
        }
        return idx;
    };
    // A cosine sum over signed terms t_1..t_h (in pair order) with u[0].
    auto cosineSum = [&](const RVec& t, Real u0) {
        // Zero terms are passed over here, so the sign that decides where u[0] goes is that of the
        // first term really present.
        Real firstTerm = zeroR();
        for (Real r : t)
            if (!r.zero()) {
                firstTerm = r;
                break;
            }
        if (stage == Stage::First && !firstTerm.zero() && !firstTerm.neg) return sumFromFirstPositive(t) + u0;
        RVec all{u0};
        all.insert(all.end(), t.begin(), t.end());
        return sumFromFirstPositive(all);
    };
    CVec Y(p);
    {
        RVec tr, ti;
        for (int j = 0; j < h; ++j) {
            tr.push_back(a[j].re);
            ti.push_back(a[j].im);
        }
        Y[0] = {cosineSum(tr, u[0].re), cosineSum(ti, u[0].im)};
    }
    for (int k = 1; k <= h; ++k) {
        std::vector<int> co = orderOf(opt.cosineOrder, k), so = orderOf(opt.sineOrder, k);
        RVec tr, ti, pr, qr;
        for (int jj = 0; jj < h; ++jj) {
            int j = co[jj];
            // The constant carries only the magnitude, and the sign comes from the exact cosine.
            // For p = 7, R = 1, k = 1 and e = 5, m is 5 and cos(10 pi/7) is about -0.2225, so the
            // term enters with a minus.
            long m = mod(long(R) * e[j] * k, p);
            Exact c = cosq(2 * kPiQ * Exact(m) / Exact(p));
            Const cc = cosC(m, p);
            tr.push_back(scaled(a[j].re, cc, signOf(c)));
            ti.push_back(scaled(a[j].im, cc, signOf(c)));
        }
        for (int jj = 0; jj < h; ++jj) {
            int j = so[jj];
            long m = mod(long(R) * e[j] * k, p);
            Exact s = sinq(2 * kPiQ * Exact(m) / Exact(p));
            Const sc = sinC(m, p);
            // The root is c - i s, and -i s (x + i y) = s y - i s x: the real output takes Im d
            // with the sign of s, the imaginary output takes Re d with the opposite sign.
            pr.push_back(scaled(d[j].im, sc, signOf(s)));
            qr.push_back(scaled(d[j].re, sc, -signOf(s)));
        }
        Cplx T{cosineSum(tr, u[0].re), cosineSum(ti, u[0].im)};
        Real P = sumFromFirstPositive(pr), Q = sumFromFirstPositive(qr);
        Y[k] = {T.re + P, T.im + Q};
        Y[p - k] = {T.re - P, T.im - Q};
    }
    return Y;
}

Cplx twiddle(Cplx z, long m, long N) {
    m = mod(m, N);
    // Quarter turns leave first, so neither the cosine nor the sine below can vanish and both
    // signs are meaningful.
    if (m == 0) return z;
    if (2 * m == N) return -z;
    if (4 * m == N) return mulMinusI(z);
    if (4 * m == 3 * N) return mulPlusI(z);
    Exact gamma = cosq(2 * kPiQ * Exact(m) / Exact(N));
    Exact sigma = sinq(2 * kPiQ * Exact(m) / Exact(N));
    int sg = signOf(gamma), ss = signOf(sigma);
    // Here |cos| = |sin|, so each part is multiplied once and used twice. For m = 3, N = 8 the
    // cosine is negative and the sine positive: re = -p + q, im = -q - p.
    if ((8 * m) % N == 0 && ((8 * m) / N) % 2 == 1) {
        Const h = sqrtHalf();
        Real p = z.re * h, q = z.im * h;
        Real re = sumFromFirstPositive({sg > 0 ? p : -p, ss > 0 ? q : -q});
        Real im = sumFromFirstPositive({sg > 0 ? q : -q, ss > 0 ? -p : p});
        return {re, im};
    }
    Const cg = cosC(m, N), cs = sinC(m, N);
    Real re = sumFromFirstPositive({scaled(z.re, cg, sg), scaled(z.im, cs, ss)});
    Real im = sumFromFirstPositive({scaled(z.im, cg, sg), scaled(z.re, cs, -ss)});
    return {re, im};
}

// With n = b*n1 + n2 and k = k1 + a*k2, the product n*k contains a*b*n1*k2, which is a multiple of
// N and drops out. What remains is an a-point root, the twiddle in n2*k1 and a b-point root, so
// the twiddles must come between the two passes.
CVec cooleyTukey(const CVec& u, int a, int b, int R, Stage stage, const Transform& fa, const Transform& fb) {
    const int N = a * b;
    if (static_cast<int>(u.size()) != N) throw std::logic_error("CT step of the wrong length");
    std::vector<CVec> Z(b);
    for (int n2 = 0; n2 < b; ++n2) {
        CVec col(a);
        for (int n1 = 0; n1 < a; ++n1) col[n1] = u[b * n1 + n2];
        Z[n2] = fa(col, static_cast<int>(mod(R, a)), stage);
        for (int k1 = 0; k1 < a; ++k1) Z[n2][k1] = twiddle(Z[n2][k1], mod(long(R) * n2 * k1, N), N);
    }
    CVec X(N);
    for (int k1 = 0; k1 < a; ++k1) {
        CVec row(b);
        for (int n2 = 0; n2 < b; ++n2) row[n2] = Z[n2][k1];
        CVec Y = fb(row, static_cast<int>(mod(R, b)), Stage::Later);
        for (int k2 = 0; k2 < b; ++k2) X[k1 + a * k2] = Y[k2];
    }
    return X;
}

// Modulo N the cross terms of n*k are multiples of n1*n2 and vanish, leaving n2^2*j1*k1 +
// n1^2*j2*k2; hence no twiddles, but changed roots. For 3x5 with R = 1, f1 gets 5 mod 3 = 2 and f2
// gets 3 mod 5 = 3. The lengths must be coprime, or the index map would repeat some entries and
// miss others.
CVec goodThomas(const CVec& u, int n1, int n2, int R, Stage stage, const Transform& f1, const Transform& f2) {
    const int N = n1 * n2;
    if (static_cast<int>(u.size()) != N) throw std::logic_error("GT step of the wrong length");
    std::vector<CVec> Z(n2);
    for (int j2 = 0; j2 < n2; ++j2) {
        CVec col(n1);
        for (int j1 = 0; j1 < n1; ++j1) col[j1] = u[(n2 * j1 + n1 * j2) % N];
        Z[j2] = f1(col, static_cast<int>(mod(long(R) * n2, n1)), stage);
    }
    CVec X(N);
    for (int k1 = 0; k1 < n1; ++k1) {
        CVec row(n2);
        for (int j2 = 0; j2 < n2; ++j2) row[j2] = Z[j2][k1];
        CVec Y = f2(row, static_cast<int>(mod(long(R) * n1, n2)), Stage::Later);
        for (int k2 = 0; k2 < n2; ++k2) X[(n2 * k1 + n1 * k2) % N] = Y[k2];
    }
    return X;
}

Transform bf() {
    return [](const CVec& u, int, Stage) { return butterfly(u); };
}
Transform dp(DirectPrimeOptions opt) {
    return [opt](const CVec& u, int R, Stage s) { return directPrime(u, R, s, opt); };
}
Transform ct(int a, int b, Transform fa, Transform fb) {
    // Captures by value, so the nested transforms live on in the returned function after the
    // plan's temporaries are gone.
    return [=](const CVec& u, int R, Stage s) { return cooleyTukey(u, a, b, R, s, fa, fb); };
}
Transform gt(int n1, int n2, Transform f1, Transform f2) {
    return [=](const CVec& u, int R, Stage s) { return goodThomas(u, n1, n2, R, s, f1, f2); };
}

// ---------------------------------------------------------------------------
std::vector<ExactComplex> raderSpectrum(int p, int r) {
    const int M = p - 1;
    const long g = primitiveRoot(p), ginv = modInverse(g, p);
    std::vector<ExactComplex> B(M);
    for (int k = 0; k < M; ++k) {
        Exact re = 0, im = 0;
        for (int m = 0; m < M; ++m) {
            long x = mod(long(r) * powMod(ginv, m, p), p);
            // w_p^x * e^(-2 pi i m k / M)
            Exact ang = -2 * kPiQ * (Exact(x) / Exact(p) + Exact(long(m) * k % M) / Exact(M));
            re += cosq(ang);
            im += sinq(ang);
        }
        // The 1/M of the inverse transform is already included here, so the second inner transform
        // runs unscaled.
        B[k] = {re / M, im / M};
    }
    return B;
}

namespace {
std::string spectrumName(int p, int r, int k) {
    return "B_" + std::to_string(p) + (r == 1 ? "" : "^" + std::to_string(r)) + "[" + std::to_string(k) + "]";
}
}  // namespace

Const raderInvM(int p) { return exactC(1 / Exact(p - 1), "1/" + std::to_string(p - 1)); }
Const raderSqrtP(int p) {
    return exactC(sqrtq(Exact(p)) / Exact(p - 1), "sqrt(" + std::to_string(p) + ")/" + std::to_string(p - 1));
}
// The factor 2 stands for the conjugate half of the spectrum that is never stored. The sign is
// dropped here and put back by raderProducts.
Const raderRe2(int p, int r, int k) {
    Exact v = raderSpectrum(p, r).at(k).re;
    return exactC(2 * (v < 0 ? -v : v), "2|Re " + spectrumName(p, r, k) + "|");
}
Const raderIm2(int p, int r, int k) {
    Exact v = raderSpectrum(p, r).at(k).im;
    return exactC(2 * (v < 0 ? -v : v), "2|Im " + spectrumName(p, r, k) + "|");
}
// sqrt(3) is 2 sin(pi/3): the usual doubling and the fold in one constant.
Const raderRe3(int p, int r, int k) {
    Exact v = raderSpectrum(p, r).at(k).re;
    return exactC(sqrtq(Exact(3.0)) * (v < 0 ? -v : v), "sqrt(3)|Re " + spectrumName(p, r, k) + "|");
}
Const raderIm3(int p, int r, int k) {
    Exact v = raderSpectrum(p, r).at(k).im;
    return exactC(sqrtq(Exact(3.0)) * (v < 0 ? -v : v), "sqrt(3)|Im " + spectrumName(p, r, k) + "|");
}

RaderProducts raderProducts(const CVec& P, const CVec& Q, Cplx y0, int p, int r, const RaderOptions& opt) {
    const int M = p - 1, L = M / 2;
    if (static_cast<int>(P.size()) != L + 1 || static_cast<int>(Q.size()) != L + 1)
        throw std::logic_error("Rader half spectra of the wrong length");
    auto B = raderSpectrum(p, r);
    RaderProducts out;
    out.E.assign(L + 1, Cplx{});
    out.F.assign(L + 1, Cplx{});
    out.folded.re.assign(L + 1, false);
    out.folded.im.assign(L + 1, false);
    Const invM = raderInvM(p);
    // B[0] is the sum of all p-th roots but 1, divided by M, thus -1/M. Adding y0 to entry 0 alone
    // adds it to every output of the inverse.
    out.E[0] = realC(y0.re - P[0].re * invM);
    out.F[0] = realC(y0.im - Q[0].re * invM);
    for (int k = 1; k < L; ++k) {
        if (isZero(B[k].re) || isZero(B[k].im)) throw std::logic_error("Rader spectrum with a vanishing part");
        const int sig = signOf(B[k].re), tau = signOf(B[k].im);
        // At these two harmonics the sines of the second transform are 0 or +-sin(pi/3), so one
        // factor can move into the product. For p = 13, M = 12 and k is 2 or 4.
        const bool foldHere = opt.fold && M % 6 == 0 && (k == M / 6 || k == M / 3);
        Const c = raderRe2(p, r, k), d = raderIm2(p, r, k);
        Const cRe = c, dRe = d, cIm = c, dIm = d;
        if (foldHere) {
            Const c3 = raderRe3(p, r, k), d3 = raderIm3(p, r, k);
            // For odd k the parts of X * B change places in E and F (below), so
            // the part to fold comes from the other formula.
            if (opt.foldIm == (k % 2 == 1)) {
                cRe = c3;
                dRe = d3;
            } else {
                cIm = c3;
                dIm = d3;
            }
            (opt.foldIm ? out.folded.im : out.folded.re)[k] = true;
        }
        // Doubled parts of X * B with X = (x, y): re = sig*c*x - tau*d*y, im = tau*d*x + sig*c*y.
        auto reOf = [&](Cplx X) { return sumFromFirstPositive({scaled(X.re, cRe, sig), scaled(X.im, dRe, -tau)}); };
        auto imOf = [&](Cplx X) { return sumFromFirstPositive({scaled(X.re, dIm, tau), scaled(X.im, cIm, sig)}); };
        // Since g^L = -1, the root sequence turns into its conjugate after half a period. Its real
        // part therefore has only even harmonics and its imaginary part only odd ones, which
        // couple the real outputs to Q and the imaginary ones to P.
        if (k % 2 == 0) {
            out.E[k] = {reOf(P[k]), imOf(P[k])};
            out.F[k] = {reOf(Q[k]), imOf(Q[k])};
        } else {
            // E = i*Q*B, F = -i*P*B.
            out.E[k] = {-imOf(Q[k]), reOf(Q[k])};
            out.F[k] = {imOf(P[k]), -reOf(P[k])};
        }
    }
    // Euler's criterion: r^L is 1 exactly when r is a square mod p. For p = 7, r = 3 gives 27 mod
    // 7 = 6, so chi is -1.
    const int chi = powMod(r, L, p) == 1 ? 1 : -1;
    Const sq = raderSqrtP(p);
    // B[L] is a Gauss sum over M: real for p = 1 mod 4, where L is even, and -i times a real for p
    // = 3 mod 4, where L is odd. Both cases follow the parity rule above, but undoubled, as entry
    // L occurs once.
    if (p % 4 == 1) {
        out.E[L] = realC(scaled(P[L].re, sq, chi));
        out.F[L] = realC(scaled(Q[L].re, sq, chi));
    } else {
        out.E[L] = realC(scaled(Q[L].re, sq, chi));
        out.F[L] = realC(scaled(P[L].re, sq, -chi));
    }
    return out;
}

CVec raderStep(const CVec& y, int r, const RealForward& first, const RealOutputInverse& second,
               const RaderOptions& opt) {
    const int p = static_cast<int>(y.size());
    const int M = p - 1, L = M / 2;
    const long g = primitiveRoot(p), ginv = modInverse(g, p);
    RVec re(M), im(M);
    for (int m = 0; m < M; ++m) {
        // Powers of g visit 1..p-1 once each; for p = 7 the order is 1, 3, 2, 6, 4, 5. This turns
        // the transform into a cyclic convolution of length M.
        Cplx a = y[powMod(g, m, p)];
        re[m] = a.re;
        im[m] = a.im;
    }
    CVec P = first(re), Q = first(im);
    CVec Y(p);
    Y[0] = {P[0].re + y[0].re, Q[0].re + y[0].im};
    RaderProducts pr = raderProducts(P, Q, y[0], p, r, opt);
    // Conjugating a half spectrum reverses its real sequence, so the output index below must
    // switch from g^-l to g^l with it. Only signs change, so the fold flags stay valid, and
    // entries 0 and L are real already.
    if (opt.conjugatedReading)
        for (int k = 1; k < L; ++k) {
            pr.E[k] = conj(pr.E[k]);
            pr.F[k] = conj(pr.F[k]);
        }
    RVec yE = second(pr.E, pr.folded), yF = second(pr.F, pr.folded);
    if (static_cast<int>(yE.size()) != M || static_cast<int>(yF.size()) != M)
        throw std::logic_error("Rader second transform of the wrong length");
    for (int l = 0; l < M; ++l) {
        long idx = opt.conjugatedReading ? powMod(g, l, p) : powMod(ginv, l, p);
        Y[idx] = {yE[l], yF[l]};
    }
    return Y;
}

}  // namespace zdt::gen
