// The value graph of one kernel plan, and the constant pool.
//
// A plan is built as a graph of real values: loads of the input parts,
// additions, subtractions and multiplications by a stored constant.  A value
// reference (`Real`) carries a sign, so a negative coefficient becomes a
// subtraction in the consumer and no value is ever negated on its own.  An
// exact zero is a reference to no node: operations on it cost nothing, which
// is how the real-input and real-output forms of a block drop the arithmetic
// on parts known to vanish.  Identical operations on identical operands are
// one node: a value formed once and used twice is counted once.
//
// The generator never reassociates: every operation in the graph is exactly
// one operation of the emitted kernel, with the operands the plan gave it.
// The only liberties taken are the exact ones: operand order of an addition
// (a + b is b + a), the orientation of a difference (b - a is -(a - b)), and
// where a sign is carried.
//
// All operations act on the graph that is being built (Graph::current()); the
// generator sets it before it calls a plan's build function.
#pragma once

#include <quadmath.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace zdt::gen {

using Exact = __float128;  // extended precision for constant values and checks

// ---------------------------------------------------------------------------
// Constants.  A `Const` is a handle into the pool of the plan being built.
// The pool knows each constant's exact value from what it is; a plan may
// give the stored literal (checked by the analysis against the tolerance
// table, gen/core/analysis.cpp).  Constants with the same exact value are one
// constant.
struct Const {
    int id = -1;
    bool valid() const { return id >= 0; }
};

// |cos(2*pi*m/n)|, |sin(2*pi*m/n)| (m reduced modulo n; must not vanish).
Const cosC(long m, long n);
Const sinC(long m, long n);
// sqrt(1/2), the constant of the twiddles (+-1 +- i)/sqrt(2).
Const sqrtHalf();
// A constant of any other kind, from its exact (positive) value; `what`
// describes it for messages and for the comment in the emitted block.
Const exactC(Exact value, const std::string& what);
// A constant above one (a doubling folded into a product, e.g. sqrt(3)).
Const exactAboveOneC(Exact value, const std::string& what);
// The product of two constants (a FoldedConstant).  A listed literal of it
// is checked against the product of the two stored doubles rounded once,
// fl(a*b), not against the exact value.
Const foldedC(Const a, Const b);
// Marks c as the FoldedConstant of two factors given by their exact values
// (for a constant made from its exact value, such as sqrt(3)|Re B[k]|, that is
// sin(pi/3) times the stored 2|Re B[k]|).
void markFolded(Const c, Exact factorA, Exact factorB);

// The stored double of a constant: `literal64` is the value held by the
// double-precision kernel, `literal32` (optional) the copy held by the
// single-precision kernel where it differs.  Listing literals also fixes the
// order of the constant block (listed constants first, in listing order).
void literal(Const c, const char* literal64, const char* literal32 = nullptr);
// The exact value of a constant (for blocks that need its sign elsewhere).
Exact exactValue(Const c);

// ---------------------------------------------------------------------------
// Values.
struct Real {
    int node = -1;     // -1: the exact zero
    bool neg = false;  // the value is the negative of the node's value
    bool zero() const { return node < 0; }
};
inline Real operator-(Real a) {
    if (!a.zero()) a.neg = !a.neg;
    return a;
}
Real operator+(Real a, Real b);
Real operator-(Real a, Real b);
Real operator*(Real a, Const c);
inline Real operator*(Const c, Real a) { return a * c; }
inline Real& operator+=(Real& a, Real b) { return a = a + b; }
inline Real& operator-=(Real& a, Real b) { return a = a - b; }
inline Real zeroR() { return Real{}; }
// Multiplication by a signed coefficient: sign * c * a (sign is +1 or -1).
inline Real scaled(Real a, Const c, int sign) { return sign < 0 ? -(a * c) : a * c; }

// A sum of several signed terms in the order given, associated from the
// left, starting with the first term that enters with a plus sign (the
// others follow in their order); when every term enters with a minus sign,
// the sum of the magnitudes is formed in order and the result is its
// negative.  Zero terms are skipped.  This is the association rule of every
// sine sum, and of a cosine sum whose first-listed term is negative.
Real sumFromFirstPositive(const std::vector<Real>& terms);
// A sum associated strictly from the left in the order given, whatever the
// signs: ((t0 + t1) + t2) + ...  Zero terms are skipped.
Real sumInOrder(const std::vector<Real>& terms);

// Complex values: pairs of references.
struct Cplx {
    Real re, im;
};
inline Cplx operator+(Cplx a, Cplx b) { return {a.re + b.re, a.im + b.im}; }
inline Cplx operator-(Cplx a, Cplx b) { return {a.re - b.re, a.im - b.im}; }
inline Cplx operator-(Cplx a) { return {-a.re, -a.im}; }
inline Cplx operator*(Cplx a, Const c) { return {a.re * c, a.im * c}; }
inline Cplx operator*(Const c, Cplx a) { return a * c; }
// Multiplication by -i, +i and conjugation: exchanges of parts, no operation.
inline Cplx mulMinusI(Cplx a) { return {a.im, -a.re}; }
inline Cplx mulPlusI(Cplx a) { return {-a.im, a.re}; }
inline Cplx conj(Cplx a) { return {a.re, -a.im}; }
inline Cplx realC(Real r) { return {r, zeroR()}; }
using CVec = std::vector<Cplx>;
using RVec = std::vector<Real>;

// ---------------------------------------------------------------------------
// The graph itself (used by the generator; plans use the operators above).
enum class Op : uint8_t { Load, Add, Sub, Mul };

struct Node {
    Op op;
    int a = -1, b = -1;  // operand nodes (Add: a + b, Sub: a - b, Mul: a * const)
    int konst = -1;      // Mul: constant id
    int input = -1;      // Load: 2*n for Re x[n], 2*n + 1 for Im x[n]
};

struct ConstInfo {
    Exact exact = 0;
    std::string what;
    std::string lit64, lit32;  // listed literals ("" when none)
    int listOrder = -1;        // position in the plan's listing, -1 when not listed
    // A FoldedConstant: the exact values of its two factors (0 when it is none).
    Exact factorA = 0, factorB = 0;
};

class Graph {
public:
    explicit Graph(int length);
    static Graph& current();
    static void setCurrent(Graph* g);

    int length() const { return length_; }
    // The loaded input sample x[n] (real and imaginary part).
    Cplx input(int n);
    // Output k of the plan (before the scale multiplication).
    void setOutput(int k, Cplx v);

    Real add(Real a, Real b, bool subtract);
    Real mul(Real a, Const c);
    Const constant(Exact value, const std::string& what, bool aboveOne = false);
    void setLiteral(Const c, const char* l64, const char* l32);

    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<ConstInfo>& constants() const { return consts_; }
    ConstInfo& constantInfo(Const c) { return consts_.at(c.id); }
    const std::vector<Cplx>& outputs() const { return outputs_; }
    const std::vector<bool>& outputSet() const { return outputSet_; }
    // Errors found while building (a bad literal, a zero constant, ...).
    const std::vector<std::string>& errors() const { return errors_; }
    void error(const std::string& e) { errors_.push_back(e); }

private:
    int length_;
    std::vector<Node> nodes_;
    std::vector<ConstInfo> consts_;
    std::vector<Cplx> outputs_;
    std::vector<bool> outputSet_;
    std::vector<std::string> errors_;
    std::map<std::tuple<int, int, int, int>, int> index_;  // (op, a, b, const) -> node
    int listed_ = 0;
};

// The stored double of constant `id` of a built graph: its listed literal,
// else the double nearest to its exact value.
double storedDouble(const Graph& g, int id);
// The stored product of a FoldedConstant: fl(a * b) of the stored doubles of
// its two factors (a factor not in the pool stores the double nearest to it).
double storedFoldedProduct(const Graph& g, int id);

// Formatting helper: an exact value as decimal text.
std::string exactText(Exact v, int digits = 36);

}  // namespace zdt::gen
