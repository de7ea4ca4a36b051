// Double-double arithmetic for the fast paths of the double functions (real_fast.h): a value
// hi + lo carried in two doubles, about 106 bits, with plain IEEE operations only, so that
// every system computes the same bits (the core is built with -ffp-contract=off: no fused
// multiply-add where the source has none).
#pragma once

#include <cfloat>
#include <cmath>
#include <optional>

namespace calc::real {

// A double holding an extended value exactly needs a double's arithmetic to be exactly
// binary64 (not x87's extended precision).
inline constexpr bool EXACT_DOUBLES = FLT_EVAL_METHOD == 0;

struct DoubleDouble {
    double hi = 0.0;
    double lo = 0.0;  // |lo| <= half an ulp of hi
};

// a + b exactly.
inline DoubleDouble two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, for |a| >= |b| (or a == 0).
inline DoubleDouble fast_two_sum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a * b exactly (Dekker), for |a|, |b| below 2**995 and a product away from underflow.
inline DoubleDouble two_product(double a, double b) {
    constexpr double splitter = 134217729.0;  // 2**27 + 1
    const double p = a * b;
    const double ta = splitter * a;
    const double ah = ta - (ta - a);
    const double al = a - ah;
    const double tb = splitter * b;
    const double bh = tb - (tb - b);
    const double bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

inline DoubleDouble add(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble s = two_sum(a.hi, b.hi);
    const DoubleDouble t = two_sum(a.lo, b.lo);
    const DoubleDouble u = fast_two_sum(s.hi, s.lo + t.hi);
    return fast_two_sum(u.hi, u.lo + t.lo);
}

inline DoubleDouble add(DoubleDouble a, double b) {
    const DoubleDouble s = two_sum(a.hi, b);
    return fast_two_sum(s.hi, s.lo + a.lo);
}

inline DoubleDouble multiply(DoubleDouble a, DoubleDouble b) {
    const DoubleDouble p = two_product(a.hi, b.hi);
    return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

inline DoubleDouble multiply(DoubleDouble a, double b) {
    const DoubleDouble p = two_product(a.hi, b);
    return fast_two_sum(p.hi, p.lo + a.lo * b);
}

inline DoubleDouble divide(DoubleDouble a, DoubleDouble b) {
    const double q1 = a.hi / b.hi;
    const DoubleDouble r = add(a, multiply(b, -q1));
    const double q2 = r.hi / b.hi;
    return fast_two_sum(q1, q2);
}

// The double nearest to the value that y approximates, when y is within `relative_error` of
// it (|exact - (y.hi + y.lo)| <= relative_error * |y.hi|) and every value so near rounds to
// the same double; nothing when the bound cannot decide. The bound must also cover 2**-104,
// the rounding of the test itself. Results near underflow or overflow are left undecided:
// there the rounding is the slow path's.
inline std::optional<double> rounded(DoubleDouble y, double relative_error) {
    const double magnitude = std::fabs(y.hi);
    if (!(magnitude > 0x1p-1000 && magnitude < 0x1p1000)) return std::nullopt;
    const double margin = relative_error * magnitude;
    const double below = y.hi + (y.lo - margin);
    const double above = y.hi + (y.lo + margin);
    if (below != above) return std::nullopt;
    return below;
}

}  // namespace calc::real
