/*
 * Builds the value graph through overloaded arithmetic on signed references. Operators and
 * constant helpers forward to the current graph, which must be set first; it looks up each
 * operation by its operands and adds a node only when none exists. Operand nodes therefore always
 * have smaller ids than the node using them. Signs stay on the references and never enter the
 * lookup keys. Index misuse throws, while faults in a plan's content are recorded as errors so
 * that building can go on.
 */
#include "graph.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace zdt::gen {

namespace {
// Not owned: whoever sets it keeps the graph alive while plans use it.
Graph* gCurrent = nullptr;

const Exact kPiQ = acosq(Exact(-1));

Exact absQ(Exact v) { return v < 0 ? -v : v; }
}  // namespace

std::string exactText(Exact v, int digits) {
    char buf[128];
    quadmath_snprintf(buf, sizeof buf, "%.*Qg", digits, v);
    return buf;
}

Graph::Graph(int length) : length_(length), outputs_(length), outputSet_(length, false) {}

Graph& Graph::current() {
    if (!gCurrent) throw std::logic_error("no plan is being built");
    return *gCurrent;
}
void Graph::setCurrent(Graph* g) { gCurrent = g; }

Cplx Graph::input(int n) {
    if (n < 0 || n >= length_) throw std::logic_error("input index out of range");
    Cplx c;
    for (int part = 0; part < 2; ++part) {
        int in = 2 * n + part;
        auto key = std::make_tuple(int(Op::Load), in, -1, -1);
        auto it = index_.find(key);
        int id;
        if (it != index_.end()) {
            id = it->second;
        } else {
            Node nd{Op::Load};
            nd.input = in;
            id = static_cast<int>(nodes_.size());
            nodes_.push_back(nd);
            index_[key] = id;
        }
        (part ? c.im : c.re) = Real{id, false};
    }
    return c;
}

void Graph::setOutput(int k, Cplx v) {
    if (k < 0 || k >= length_) throw std::logic_error("output index out of range");
    // The second value still replaces the first; the recorded error is what marks the plan as bad.
    if (outputSet_[k]) error("output " + std::to_string(k) + " set twice");
    outputs_[k] = v;
    outputSet_[k] = true;
}

Real Graph::add(Real a, Real b, bool subtract) {
    if (subtract) b = -b;
    // Tested after b's sign is turned, so 0 - b comes back as -b without a node.
    if (a.zero()) return b;
    if (b.zero()) return a;
    // a + b with signed operands: x + y, x - y, y - x, or -(x + y).
    bool outNeg = false;
    Op op;
    // With a = -n5 and b = +n3 the operands are swapped to give n3 - n5; with both negative the
    // node is n3 + n5 and the returned reference is negative.
    int x = a.node, y = b.node;
    if (!a.neg && !b.neg) {
        op = Op::Add;
    } else if (!a.neg && b.neg) {
        op = Op::Sub;
    } else if (a.neg && !b.neg) {
        op = Op::Sub;
        std::swap(x, y);
    } else {
        op = Op::Add;
        outNeg = true;
    }
    // Sorting by id lets a + b and b + a share one key. A difference must keep its order, since
    // swapping it changes the sign.
    if (op == Op::Add && x > y) std::swap(x, y);  // operand order of a sum is free
    auto key = std::make_tuple(int(op), x, y, -1);
    auto it = index_.find(key);
    if (it != index_.end()) return Real{it->second, outNeg};
    if (op == Op::Sub) {
        // The reversed difference already formed: use it with the sign turned.
        auto rev = index_.find(std::make_tuple(int(Op::Sub), y, x, -1));
        if (rev != index_.end()) return Real{rev->second, !outNeg};
    }
    Node nd{op};
    nd.a = x;
    nd.b = y;
    int id = static_cast<int>(nodes_.size());
    nodes_.push_back(nd);
    index_[key] = id;
    return Real{id, outNeg};
}

Real Graph::mul(Real a, Const c) {
    if (!c.valid() || c.id >= static_cast<int>(consts_.size())) throw std::logic_error("invalid constant");
    if (a.zero()) return a;
    auto key = std::make_tuple(int(Op::Mul), a.node, -1, c.id);
    auto it = index_.find(key);
    // The sign is not part of the key, so a * c and (-a) * c share one node and differ only in the
    // reference.
    if (it != index_.end()) return Real{it->second, a.neg};
    Node nd{Op::Mul};
    nd.a = a.node;
    nd.konst = c.id;
    int id = static_cast<int>(nodes_.size());
    nodes_.push_back(nd);
    index_[key] = id;
    return Real{id, a.neg};
}

Const Graph::constant(Exact value, const std::string& what, bool aboveOne) {
    // Written as !(value > 0) so that a NaN is refused too. Exactly 1 is refused unless aboveOne
    // is set.
    if (!(value > 0) || (!aboveOne && !(value < 1))) {
        error("constant " + what + " = " + exactText(value) + " is not a magnitude between 0 and 1");
        if (!(value > 0)) value = Exact(0.5);  // keep building; the plan is refused anyway
    }
    // The match is relative, so a value reached by two routes, such as |cos(2pi/8)| and sqrt(1/2),
    // becomes one constant despite rounding in the last quad digits. The description given first
    // is kept.
    for (size_t i = 0; i < consts_.size(); ++i)
        if (absQ(consts_[i].exact - value) <= Exact(1e-30) * value) return Const{static_cast<int>(i)};
    ConstInfo ci;
    ci.exact = value;
    ci.what = what;
    consts_.push_back(ci);
    return Const{static_cast<int>(consts_.size() - 1)};
}

void Graph::setLiteral(Const c, const char* l64, const char* l32) {
    ConstInfo& ci = consts_.at(c.id);
    if (!ci.lit64.empty() && ci.lit64 != l64) {
        error("constant " + ci.what + " listed twice with different values");
        return;
    }
    ci.lit64 = l64 ? l64 : "";
    ci.lit32 = l32 ? l32 : "";
    // Listing the same literal again keeps the first position.
    if (ci.listOrder < 0) ci.listOrder = listed_++;
}

// ---------------------------------------------------------------------------
Real operator+(Real a, Real b) { return Graph::current().add(a, b, false); }
Real operator-(Real a, Real b) { return Graph::current().add(a, b, true); }
Real operator*(Real a, Const c) { return Graph::current().mul(a, c); }

// For the terms -a, b, -c the result is (b - a) - c: b starts the sum and the others follow in
// their order. For -a, -b it is -(a + b).
Real sumFromFirstPositive(const std::vector<Real>& terms) {
    std::vector<Real> t;
    for (Real r : terms)
        if (!r.zero()) t.push_back(r);
    if (t.empty()) return zeroR();
    size_t first = t.size();
    for (size_t i = 0; i < t.size(); ++i)
        if (!t[i].neg) {
            first = i;
            break;
        }
    if (first == t.size()) {  // all negative: the positive sum, negated
        Real s = -t[0];
        for (size_t i = 1; i < t.size(); ++i) s = s + (-t[i]);
        return -s;
    }
    Real s = t[first];
    for (size_t i = 0; i < t.size(); ++i)
        if (i != first) s = s + t[i];
    return s;
}

Real sumInOrder(const std::vector<Real>& terms) {
    // Starting from the exact zero adds no node, because add returns the other operand.
    Real s = zeroR();
    for (Real r : terms) s = s + r;
    return s;
}

// ---------------------------------------------------------------------------
Const cosC(long m, long n) {
    m %= n;
    // C++ % keeps the sign of m, so m = -1 with n = 8 gives -1 and is moved to 7.
    if (m < 0) m += n;
    Exact v = cosq(2 * kPiQ * Exact(m) / Exact(n));
    // Only the magnitude is stored; where the cosine is negative, the plan has to carry the sign
    // itself, for example through scaled().
    return Graph::current().constant(absQ(v), "|cos(2pi*" + std::to_string(m) + "/" + std::to_string(n) + ")|");
}

Const sinC(long m, long n) {
    m %= n;
    if (m < 0) m += n;
    Exact v = sinq(2 * kPiQ * Exact(m) / Exact(n));
    return Graph::current().constant(absQ(v), "|sin(2pi*" + std::to_string(m) + "/" + std::to_string(n) + ")|");
}

Const sqrtHalf() { return Graph::current().constant(sqrtq(Exact(0.5)), "sqrt(1/2)"); }

Const exactC(Exact value, const std::string& what) { return Graph::current().constant(value, what); }

Const exactAboveOneC(Exact value, const std::string& what) { return Graph::current().constant(value, what, true); }

Const foldedC(Const a, Const b) {
    Graph& g = Graph::current();
    const auto& ca = g.constants().at(a.id);
    const auto& cb = g.constants().at(b.id);
    std::string what = "(" + ca.what + ")*(" + cb.what + ")";
    // Copied before g.constant() runs, because that call may grow the pool and leave ca and cb
    // dangling.
    const Exact fa = ca.exact, fb = cb.exact;
    Const c = g.constant(fa * fb, what);
    markFolded(c, fa, fb);
    return c;
}

void markFolded(Const c, Exact factorA, Exact factorB) {
    ConstInfo& ci = Graph::current().constantInfo(c);
    // The first marking wins; a factorA of 0 means the constant is not yet folded.
    if (ci.factorA == 0) ci.factorA = factorA, ci.factorB = factorB;
}

double storedDouble(const Graph& g, int id) {
    const ConstInfo& ci = g.constants().at(id);
    if (!ci.lit64.empty()) {
        char* end = nullptr;
        double v = std::strtod(ci.lit64.c_str(), &end);
        // The literal counts only if strtod consumed all of it; otherwise the rounded exact value
        // is returned.
        if (end && *end == '\0') return v;
    }
    return static_cast<double>(ci.exact);
}

double storedFoldedProduct(const Graph& g, int id) {
    const ConstInfo& ci = g.constants().at(id);
    auto stored = [&](Exact f) {
        const auto& cs = g.constants();
        // Factors are kept as exact values, not ids, so each is found again with the same
        // tolerance the pool uses for merging. This way a listed literal of the factor enters the
        // product.
        for (size_t i = 0; i < cs.size(); ++i)
            if (absQ(cs[i].exact - f) <= Exact(1e-30) * f) return storedDouble(g, static_cast<int>(i));
        return static_cast<double>(f);
    };
    // volatile forces both factors and the product through stored doubles, so no wider
    // intermediate is carried into the result.
    volatile double a = stored(ci.factorA), b = stored(ci.factorB);
    volatile double product = a * b;
    return product;
}

void literal(Const c, const char* literal64, const char* literal32) {
    Graph::current().setLiteral(c, literal64, literal32);
}

Exact exactValue(Const c) { return Graph::current().constants().at(c.id).exact; }

}  // namespace zdt::gen
