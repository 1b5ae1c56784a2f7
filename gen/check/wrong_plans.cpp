// zdtgen_check: the generator's checks accept every registered plan of every
// family and refuse deliberately wrong ones, each for its reason.  Exit
// status 0 when both hold.
#include <iostream>
#include <string>

#include "generator.h"
#include "hartley.h"
#include "plan.h"
#include "real_fwd.h"
#include "real_inv.h"

using namespace zdt::gen;

namespace {

// One deliberately wrong plan and the message it must draw. main hands entry to checkPlan and
// passes the case only if some error contains reason.
struct WrongPlan {
    const char* what;
    // Matched as a plain substring against every error of the plan, so rewording a message in the
    // analysis or in a family module means changing it here too.
    const char* reason;  // a piece of the refusal message
    // Holds family, length, name, stated figures and build function. The figures read
    // multiplications, additions, constants and, for the real inverse, doublings.
    PlanEntry entry;
};

// The length-3 transform with its 0.5*a - x0 held negated, so that Im X1
// comes out as -(Im tn + Re u): a value the kernel could store only negated.
void complexNegatedOutput() {
    CVec x = inputs();
    Cplx a = x[1] + x[2], b = x[1] - x[2];
    // tn feeds both X1 and X2, and the plan forms it as 0.5*a - x0, so the variable holds the
    // negative of the usual term.
    Cplx tn = a * cosC(1, 3) - x[0];
    Cplx u = b * sinC(1, 3);
    setOutput(0, a + x[0]);
    // Re X1 is a difference and can be formed as u.im - tn.re. Im X1 is -(tn.im + u.re): both
    // operands are held with the same sign, so reversing the operands cannot remove the minus.
    setOutput(1, {-tn.re + u.im, -tn.im - u.re});
    setOutput(2, {-tn.re - u.im, -tn.im + u.re});
}

// The real length-3 plan: X0 = a + x0, Re X1 = x0 - 0.5 a, Im X1 = -(sin(2pi/3) b).
void realFwd3(Const half, Const s3) {
    RVec x = realInputs();
    Real a = x[1] + x[2], b = x[1] - x[2];
    setRealOutput(0, realC(a + x[0]));
    // The imaginary part is a negated product, not a difference, so callers state it with
    // negatedAtStore({1}). The function costs 2 multiplications and 4 additions: a, b, a + x0 and
    // x0 - a*half.
    setRealOutput(1, {x[0] - a * half, -(b * s3)});
}

// The Hartley length-3 plan: H0 = a + x0, H1 = t + u, H2 = t - u.
void hartley3(Const half, Const s3, bool negated) {
    RVec x = hartleyInputs();
    Real a = x[1] + x[2], b = x[1] - x[2];
    Real u = b * s3;
    if (negated) {
        // t held negated as tn = 0.5 a - x0: H2 = -(tn + u).
        Real tn = a * half - x[0];
        // H1 is still a difference, u - tn, but H2 is minus a sum whose operands have equal held
        // signs. Only an explicit negation could produce it. The count stays at 2 multiplications
        // and 6 additions, so the figures do not cause the refusal.
        setHartleyOutputs({a + x[0], u - tn, -(tn + u)});
        return;
    }
    // For x = (1, 2, 4): a = 6, b = -2, t = 1 - 3 = -2 and u = -1.732, giving H = (7, -3.732,
    // -0.268).
    Real t = x[0] - a * half;
    setHartleyOutputs({a + x[0], t + u, t - u});
}

// The analysis works in stages and stops after a stage with errors: building and outputs first,
// then reads, literals, figures and family rules together, then the comparison with the reference
// transform, and last the signs. A plan meant to fail at a late stage must therefore be right in
// the earlier ones, including its stated figures.
std::vector<WrongPlan> wrongPlans() {
    using F = PlanFamily;
    std::vector<WrongPlan> w = {
        // The complex family.
        {"complex length 8 with the twiddles of the rotated root w8^3", "differs from the direct transform",
         {F::Complex, 8, "CT 2x4, wrong root", {4, 52, 1},
          [] { setOutputs(cooleyTukey(inputs(), 2, 4, 3, Stage::First, bf(), ct(2, 2, bf(), bf()))); }}},
        {"complex length 5 with its outputs in the order of root w5^2", "differs from the direct transform",
         {F::Complex, 5, "Direct(5), wrong root", {16, 32, 4}, [] { setOutputs(directPrime(inputs(), 2, Stage::First)); }}},
        {"complex length 9 stated with one multiplication too few", "figures",
         {F::Complex, 9, "CT 3x3, wrong figures", {39, 80, 8},
          [] { setOutputs(cooleyTukey(inputs(), 3, 3, 1, Stage::First, dp(), dp())); }}},
        {"complex length 3 with sin(2pi/3) listed three units in the last place off", "two units in the last place",
         {F::Complex, 3, "Direct(3), bad literal", {4, 12, 2},
          [] {
              // The nearest double lies about 2.8e-16 above sin(2pi/3). A unit in the last place
              // is 1.1e-16 here, so the allowance is 2.2e-16 and the literal is refused before any
              // transform is evaluated.
              literal(sinC(1, 3), "0.8660254037844389");
              setOutputs(directPrime(inputs(), 1, Stage::First));
          }}},
        {"complex length 3 whose Im X1 would have to be negated", "negation",
         {F::Complex, 3, "Direct(3), negated", {4, 12, 2}, complexNegatedOutput}},
        {"complex length 4 with an output left unset", "not set",
         {F::Complex, 4, "CT 2x2, output missing", {0, 16, 0},
          [] {
              CVec X = cooleyTukey(inputs(), 2, 2, 1, Stage::First, bf(), bf());
              // The loop stops at 2 on purpose, so X[3] is computed but never stored.
              for (int k = 0; k < 3; ++k) setOutput(k, X[k]);
          }}},

        // The real forward family.
        {"real forward length 5 with the cosines exchanged", "differs from the direct real DFT",
         {F::RealFwd, 5, "wrong", {8, 12, 4},
          [] {
              negatedAtStore({2});
              // Root 2 in place of 1 makes the plan use the angles in another order. The counts do
              // not change, so only the comparison with the reference transform can tell.
              setHalfSpectrum(realDirectPrime(realInputs(), 2));
          }}},
        {"real forward length 3 stated with one addition too many", "figures",
         {F::RealFwd, 3, "wrong", {2, 5, 2},
          [] {
              // The negation is stated correctly here. The one discrepancy is the 5 additions in
              // the entry against the 4 that realFwd3 performs.
              negatedAtStore({1});
              realFwd3(cosC(1, 3), sinC(1, 3));
          }}},
        {"real forward length 3 with sin(2pi/3) listed three units in the last place off",
         "more than two units in the last place",
         {F::RealFwd, 3, "wrong", {2, 4, 2},
          [] {
              // Kept in a variable so that the listed literal and the product in realFwd3 refer to
              // the same constant. A listed constant that no live product uses draws an error of
              // its own.
              const Const s3 = sinC(1, 3);
              literal(s3, "0.8660254037844389");
              negatedAtStore({1});
              realFwd3(cosC(1, 3), s3);
          }}},
        {"real forward length 3 stating Im 0 negated at the store", "is not a computed imaginary part",
         {F::RealFwd, 3, "wrong", {2, 4, 2},
          [] {
              // X0 is set through realC and has no computed imaginary part, so naming index 0 must
              // be refused even though index 1 is right.
              negatedAtStore({0, 1});
              realFwd3(cosC(1, 3), sinC(1, 3));
          }}},
        {"real forward length 3 that does not state its negations at the store", "are not stated",
         {F::RealFwd, 3, "wrong", {2, 4, 2}, [] { realFwd3(cosC(1, 3), sinC(1, 3)); }}},
        {"real forward length 3 with X1 left unset", "not set",
         {F::RealFwd, 3, "wrong", {0, 2, 0},
          [] {
              RVec x = realInputs();
              // An empty list still makes the statement, unlike the entry above, which omits the
              // call. That leaves the unset X1 as the reason for refusal.
              negatedAtStore({});
              setRealOutput(0, realC((x[1] + x[2]) + x[0]));
          }}},

        // The Hartley family.
        {"Hartley length 3 with cos(2pi/3) in place of sin(2pi/3)", "differs from the direct Hartley transform",
         {F::Hartley, 3, "wrong", {2, 6, 1}, [] { hartley3(cosC(1, 3), cosC(1, 3), false); }}},
        {"Hartley length 3 stated with one multiplication too few", "figures",
         {F::Hartley, 3, "wrong", {1, 6, 2}, [] { hartley3(cosC(1, 3), sinC(1, 3), false); }}},
        {"Hartley length 3 with sin(2pi/3) listed three units in the last place off",
         "more than two units in the last place",
         {F::Hartley, 3, "wrong", {2, 6, 2},
          [] {
              const Const s3 = sinC(1, 3);
              literal(s3, "0.8660254037844389");
              hartley3(cosC(1, 3), s3, false);
          }}},
        {"Hartley length 3 with a single-precision copy of sin(2pi/3) twenty units in the last place off",
         "single-precision copy",
         {F::Hartley, 3, "wrong", {2, 6, 2},
          [] {
              const Const s3 = sinC(1, 3);
              // The first text is the 64-bit literal and passes, being 5e-17 off. The second is
              // the single-precision copy, about 2.35e-15 off, beyond the sixteen units (1.8e-15)
              // allowed for it.
              literal(s3, "0.8660254037844386", "0.8660254037844410");
              hartley3(cosC(1, 3), s3, false);
          }}},
        // 1/2 as the FoldedConstant sqrt(1/2) x sqrt(1/2): its stored product is
        // fl(a*b) = 0.5000000000000001.  0.49999999999999983 lies 1.7e-16 below
        // the exact 1/2 (within two units in the last place) but 2.8e-16 below
        // that product (more than two).
        {"Hartley length 3 with a FoldedConstant listed within two units of its exact value but not of fl(a*b)",
         "from the product of its stored factors",
         {F::Hartley, 3, "wrong", {2, 6, 2},
          [] {
              const Const half = foldedC(sqrtHalf(), sqrtHalf());
              // The unit is measured upward from the reference, 1.1e-16 here, so two units are
              // 2.2e-16. Measured from the exact 1/2 this literal would pass, so the refusal shows
              // that the stored product is the reference.
              literal(half, "0.49999999999999983");
              hartley3(half, sinC(1, 3), false);
          }}},
        {"Hartley length 3 whose H2 would have to be negated", "would need a negation",
         {F::Hartley, 3, "wrong", {2, 6, 2}, [] { hartley3(cosC(1, 3), sinC(1, 3), true); }}},
        {"Hartley length 2 with H1 left unset", "not set",
         {F::Hartley, 2, "wrong", {0, 1, 0},
          [] {
              RVec x = hartleyInputs();
              setHartleyOutput(0, x[0] + x[1]);
          }}},
    };
    // The real inverse family.
    w.push_back({"real inverse: cosines of length 5 exchanged", "differs from the direct real inverse",
                 {F::RealInv, 5, "wrong", {8, 12, 4, 4}, [] {
                      // c1 and c2 are exchanged. With only a1 = 1, output 1 becomes 0.809 where
                      // the transform gives 0.309. All counts stay at the stated 8, 12, 4 and 4.
                      const Const c1 = cosC(2, 5), c2 = cosC(1, 5), s1 = sinC(1, 5), s2 = sinC(2, 5);
                      const Real re0 = re0In(), a1 = reD(1), a2 = reD(2), b1 = imD(1), b2 = imD(2);
                      setRealOutput(0, (a1 + a2) + re0);
                      const Real p1 = (a1 * c1 - a2 * c2) + re0, p2 = a2 * c1 + (re0 - a1 * c2);
                      const Real q1 = b1 * s1 + b2 * s2, q2 = b1 * s2 - b2 * s1;
                      setRealOutput(1, p1 - q1);
                      setRealOutput(4, p1 + q1);
                      setRealOutput(2, p2 - q2);
                      setRealOutput(3, p2 + q2);
                  }}});
    w.push_back({"real inverse: a butterfly with stated figures that differ", "figures",
                 {F::RealInv, 2, "wrong", {0, 3, 0, 0}, [] {
                      // The butterfly itself is right. It takes 2 additions, while the entry
                      // states 3.
                      setRealOutput(0, re0In() + reHalfIn());
                      setRealOutput(1, re0In() - reHalfIn());
                  }}});
    w.push_back({"real inverse: a paired real part used undoubled", "is used undoubled",
                 {F::RealInv, 4, "wrong", {0, 6, 0, 1}, [] {
                      const Real u = re0In() + reHalfIn(), v = re0In() - reHalfIn();
                      // Reads the input straight from the graph instead of through reD. Adding r1
                      // twice yields the same value as one doubled load, so the numbers are right
                      // and the check on reads has to object.
                      const Real r1 = Graph::current().input(1).re, b1 = imD(1);
                      setRealOutput(0, (u + r1) + r1);
                      setRealOutput(2, (u - r1) - r1);
                      setRealOutput(1, v - b1);
                      setRealOutput(3, v + b1);
                  }}});
    w.push_back({"real inverse: Im 0 read", "is read although it is taken as zero",
                 {F::RealInv, 2, "wrong", {0, 3, 0, 0}, [] {
                      // Adds Im X0 to an otherwise right butterfly. The extra term brings the
                      // additions to the stated 3, so the figures agree and the read is what gets
                      // refused.
                      setRealOutput(0, (re0In() + reHalfIn()) + Graph::current().input(0).im);
                      setRealOutput(1, re0In() - reHalfIn());
                  }}});
    w.push_back({"real inverse: a folded imaginary part used in two products", "not used in exactly one product",
                 {F::RealInv, 3, "wrong", {3, 5, 2, 1}, [] {
                      // r carries the doubling inside the constant, 2*sin(2pi/3) = 1.732, which is
                      // why imRaw(1) is loaded undoubled. That holds only while the raw part
                      // enters a single product.
                      const Const h = cosC(1, 3), r = sqrt3Folded();
                      const Real re0 = re0In(), a1 = reD(1);
                      setRealOutput(0, a1 + re0);
                      const Real p = re0 - a1 * h;
                      setRealOutput(1, p - imRaw(1) * r);
                      // Multiplies the raw imaginary part by h as well, a constant without the
                      // factor 2, so the load now feeds more than one product.
                      setRealOutput(2, (p + imRaw(1) * h) + (imRaw(1) * h) * r);
                  }}});
    w.push_back({"real inverse: a literal three units in the last place off", "more than two units in the last place",
                 {F::RealInv, 3, "wrong", {2, 4, 2, 1}, [] {
                      const Const h = cosC(1, 3), r = sqrt3Folded();
                      // Lies 3.3e-16 above 1/2, where two units in the last place are 2.2e-16.
                      literal(h, "0.50000000000000033");
                      const Real re0 = re0In(), a1 = reD(1);
                      setRealOutput(0, a1 + re0);
                      const Real p = re0 - a1 * h, q = imRaw(1) * r;
                      setRealOutput(1, p - q);
                      setRealOutput(2, p + q);
                  }}});
    w.push_back({"real inverse: a layout whose constant block differs", "constant block differs",
                 {F::RealInv, 3, "wrong", {2, 4, 2, 1}, [] {
                      const Const h = cosC(1, 3), r = sqrt3Folded();
                      // Asking for the layout makes buildPlan analyse the plan once per variant
                      // and compare the stored constants in order. The literal is accurate, but a
                      // listed constant goes ahead of the unlisted ones, so one layout gets 1.732,
                      // 0.5 and the other 0.5, 1.732.
                      if (realInvLayout() == RealLayout::Perm) literal(r, "1.7320508075688772");
                      const Real re0 = re0In(), a1 = reD(1);
                      setRealOutput(0, a1 + re0);
                      const Real p = re0 - a1 * h, q = imRaw(1) * r;
                      setRealOutput(1, p - q);
                      setRealOutput(2, p + q);
                  }}});
    return w;
}

}  // namespace

int main() {
    int failures = 0;
    for (const KernelGroup& g : kernelGroups())
        for (const PlanEntry* e : plansOf(g.family)) {
            // An exception derived from std::exception thrown while a plan builds comes back as an
            // error in the result, so the loop goes on to the next plan.
            PlanCheck c = checkPlan(*e);
            if (!c.ok()) {
                ++failures;
                std::cout << "FAIL: registered " << g.name << " plan of length " << e->length << " refused:\n";
                for (const auto& err : c.errors) std::cout << "    " << err << "\n";
            }
        }
    for (const WrongPlan& w : wrongPlans()) {
        PlanCheck c = checkPlan(w.entry);
        bool found = false;
        for (const auto& err : c.errors)
            if (err.find(w.reason) != std::string::npos) found = true;
        // Being refused is not enough: a plan refused only for other reasons counts as a failure,
        // since the check it was written for did not respond.
        if (c.ok() || !found) {
            ++failures;
            std::cout << "FAIL: " << w.what << " was " << (c.ok() ? "accepted" : "refused for another reason") << "\n";
            for (const auto& err : c.errors) std::cout << "    " << err << "\n";
        } else {
            // front() is valid because found implies at least one error. It prints the first
            // message, which need not be the one that matched.
            std::cout << "refused as it must be: " << w.what << " (" << c.errors.front() << ")\n";
        }
    }
    std::cout << (failures ? "zdtgen_check: FAILED\n" : "zdtgen_check: all plans checked, all wrong plans refused\n");
    // Returns 1 rather than the count, because an exit status may be cut to 8 bits and 256
    // failures would then read as success.
    return failures ? 1 : 0;
}
