// Length 37: RaderStep, p = 37, g = 2, r = 1 (M = 36, L = 18).
// The arrangement of the step: rader_37.h.
#include "plan.h"
#include "rader_37.h"

namespace zdt::gen {

namespace {

// One row of the spectrum table: the decimal strings of the real and imaginary magnitudes at one
// k.
struct Pair {
    // True lists the imaginary magnitude ahead of the real one; the strings themselves stay in re,
    // im order either way.
    bool imFirst;
    const char *re64, *re32, *im64, *im32;
};

}  // namespace

// The 46 literals are 7 basic constants, 34 spectrum values, sqrt(37)/36 and 4 folded products.
ZDT_PLAN(Complex, 37, "Rader(37), g = 2; inner DFT 36 = GT 9x4 (9 = CT 3x3, root w9^4) forward, "
                     "GT 4x9 inverse with folded twiddles",
                 444, 864, 46) {
    // These constants are magnitudes: cos(2pi/3) = -0.5 is listed as 0.5, so its sign has to come
    // from the arithmetic.
    const Const half = cosC(1, 3), s3 = sinC(1, 3);  // 1/2, sin(pi/3)
    const Const c4 = cosC(4, 9), s4 = sinC(4, 9);    // |cos(8pi/9)|, sin(8pi/9)
    const Const c1 = cosC(1, 9), s1 = sinC(1, 9);    // cos(2pi/9), sin(2pi/9)
    literal(half, "0.5");
    literal(s3, "0.8660254037844386");
    literal(c4, "0.9396926207859084");
    literal(s4, "0.3420201433256687");
    literal(c1, "0.766044443118978", "0.7660444431189781");
    literal(s1, "0.6427876096865394", "0.6427876096865393");
    // Magnitude of the spectrum at k = 0: the 36 nontrivial powers of w37 sum to -1, divided by M
    // = 36.
    literal(raderInvM(37), "0.027777777777777776");  // 1/36
    // 2|Re B[k]| and 2|Im B[k]|, k = 1..17, each pair in its block order.
    static const Pair pairs[17] = {
        {true, "0.2901947258762823", nullptr, "0.1731604803001738", nullptr},
        {true, "0.19211188317920547", nullptr, "0.27801178968802176", nullptr},
        {false, "0.3200973041246296", nullptr, "0.10832934393017396", nullptr},
        {true, "0.3103516055691282", nullptr, "0.13371391769319224", nullptr},
        {false, "0.2428863539037016", nullptr, "0.2349547827807796", nullptr},
        {true, "0.07684148255397624", nullptr, "0.3290788923998385", nullptr},
        {false, "0.25364370716273305", nullptr, "0.22329890434335598", nullptr},
        {true, "0.24397448521981976", nullptr, "0.2338246809597342", nullptr},
        {false, "0.21843027770589768", nullptr, "0.2578482977363278", nullptr},
        {true, "0.22496483527968195", nullptr, "0.25216731301218065", nullptr},
        {false, "0.1782451073659696", nullptr, "0.2870996561549517", nullptr},
        {true, "0.12424540759822991", nullptr, "0.31426200781346003", nullptr},
        {false, "0.3301590368394409", nullptr, "0.0720592898761167", nullptr},
        {true, "0.17138312220807392", nullptr, "0.2912479292396942", nullptr},
        {false, "0.15947907926271018", nullptr, "0.29793280138601", nullptr},
        {true, "0.10416787634306993", nullptr, "0.32147563578344845", nullptr},
        {false, "0.33687558817523006", nullptr, "0.02669024083425076", "0.02669024083425077"},
    };
    // Row k - 1 holds frequency k. The squares of a row add up to 4*37/36^2, about 0.1142: for k =
    // 1, 0.2902^2 + 0.1732^2. A mistyped digit shows up there.
    for (int k = 1; k <= 17; ++k) {
        const Pair& q = pairs[k - 1];
        if (q.imFirst) literal(raderIm2(37, 1, k), q.im64, q.im32);
        literal(raderRe2(37, 1, k), q.re64, q.re32);
        if (!q.imFirst) literal(raderIm2(37, 1, k), q.im64, q.im32);
    }
    // k = 18 = M/2 is its own conjugate partner, so its magnitude stands alone, without the factor
    // 2 of the pairs.
    literal(raderSqrtP(37), "0.1689656258416172", "0.16896562584161723");  // sqrt(37)/36
    // Each folded constant is sin(pi/3) times a twiddle part, here 0.8660 * 0.3420 = 0.2962, so
    // one multiplication does the work of two.
    literal(foldedC(s3, s4), "0.2961981327260238");
    literal(foldedC(s3, c4), "0.8137976813493737");
    literal(foldedC(s3, s1), "0.5566703992264194", "0.5566703992264193");
    literal(foldedC(s3, c1), "0.6634139481689384");
    // The 1 is r, and must match the r given to raderRe2 and raderIm2 above.
    setOutputs(raderThirtySeven(inputs(), 1));
}

}  // namespace zdt::gen
