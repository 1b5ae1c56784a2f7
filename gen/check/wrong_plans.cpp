// zdtgen_check: the generator's checks accept every registered plan and
// refuse deliberately wrong ones.  Exit status 0 when both hold.
#include <iostream>
#include <string>

#include "plan.h"

using namespace zdt::gen;

namespace {

struct WrongPlan {
    const char* what;
    const char* reason;  // a piece of the refusal message
    PlanEntry entry;
};

// The length-3 transform with its 0.5*a - x0 held negated, so that Im X1
// comes out as -(Im tn + Re u): a value the kernel could store only negated.
void negatedOutput() {
    CVec x = inputs();
    Cplx a = x[1] + x[2], b = x[1] - x[2];
    Cplx tn = a * cosC(1, 3) - x[0];
    Cplx u = b * sinC(1, 3);
    setOutput(0, a + x[0]);
    setOutput(1, {-tn.re + u.im, -tn.im - u.re});
    setOutput(2, {-tn.re - u.im, -tn.im + u.re});
}

}  // namespace

int main() {
    int failures = 0;
    for (const PlanEntry& e : complexPlans()) {
        PlanCheck c = checkPlan(e);
        if (!c.ok()) {
            ++failures;
            std::cout << "FAIL: registered plan of length " << e.length << " refused:\n";
            for (const auto& err : c.errors) std::cout << "    " << err << "\n";
        }
    }
    const WrongPlan wrong[] = {
        {"length 8 with the twiddles of the rotated root w8^3", "differs from the direct transform",
         {8, "CT 2x4, wrong root", {4, 52, 1},
          [] { setOutputs(cooleyTukey(inputs(), 2, 4, 3, Stage::First, bf(), ct(2, 2, bf(), bf()))); }}},
        {"length 5 with its outputs in the order of root w5^2", "differs from the direct transform",
         {5, "Direct(5), wrong root", {16, 32, 4}, [] { setOutputs(directPrime(inputs(), 2, Stage::First)); }}},
        {"length 9 stated with one multiplication too few", "figures",
         {9, "CT 3x3, wrong figures", {39, 80, 8},
          [] { setOutputs(cooleyTukey(inputs(), 3, 3, 1, Stage::First, dp(), dp())); }}},
        {"length 3 with sin(2pi/3) listed three units in the last place off", "two units in the last place",
         {3, "Direct(3), bad literal", {4, 12, 2},
          [] {
              literal(sinC(1, 3), "0.8660254037844389");
              setOutputs(directPrime(inputs(), 1, Stage::First));
          }}},
        {"length 3 whose Im X1 would have to be negated", "negation", {3, "Direct(3), negated", {4, 12, 2}, negatedOutput}},
        {"length 4 with an output left unset", "not set",
         {4, "CT 2x2, output missing", {0, 16, 0},
          [] {
              CVec X = cooleyTukey(inputs(), 2, 2, 1, Stage::First, bf(), bf());
              for (int k = 0; k < 3; ++k) setOutput(k, X[k]);
          }}},
    };
    for (const WrongPlan& w : wrong) {
        PlanCheck c = checkPlan(w.entry);
        bool found = false;
        for (const auto& err : c.errors)
            if (err.find(w.reason) != std::string::npos) found = true;
        if (c.ok() || !found) {
            ++failures;
            std::cout << "FAIL: " << w.what << " was " << (c.ok() ? "accepted" : "refused for another reason") << "\n";
            for (const auto& err : c.errors) std::cout << "    " << err << "\n";
        } else {
            std::cout << "refused as it must be: " << w.what << " (" << c.errors.front() << ")\n";
        }
    }
    std::cout << (failures ? "zdtgen_check: FAILED\n" : "zdtgen_check: all plans checked, all wrong plans refused\n");
    return failures ? 1 : 0;
}
