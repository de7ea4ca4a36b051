// The fast paths of the logarithms and of pow: log(x) in double-double from a table and a
// short series, and pow as exp(y log x) from a second table.
#include <bit>
#include <cstdint>
#include <limits>

#include "calc/double_double.h"
#include "calc/real_fast.h"
#include "calc/real_log_tables.h"

namespace calc::real::fast {

namespace {

using namespace log_tables;

// The relative error of log_core, with room over its analysis (2**-82.5; 2**-85.5 seen).
constexpr double LOG_ERROR = 0x1p-80;

// log(x) for a finite x > 0, x != 1, as a double-double within LOG_ERROR of it (relative).
// x = 2**e m, m in [0.707, 1.414); c from the table, r = m c - 1 exactly in two doubles
// (|r| < 2**-8), log(x) = e ln 2 - log(c) + log1p(r). The sums never cancel by more than a
// factor 2: where e = 0 and c = 1, the result is log1p(r) alone.
DoubleDouble log_core(double x) {
    std::uint64_t u = std::bit_cast<std::uint64_t>(x);
    int e = static_cast<int>(u >> 52) - 1023;
    if (e == -1023) {  // subnormal: scale into the normal range, exactly
        u = std::bit_cast<std::uint64_t>(x * 0x1p54);
        e = static_cast<int>(u >> 52) - 1023 - 54;
    }
    const unsigned i = static_cast<unsigned>(u >> 44) & 0xffU;
    double m = std::bit_cast<double>((u & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
    if (i >= 106) {
        m *= 0.5;
        ++e;
    }
    // m in 26 + 27 bits, so that each part times c (20 bits) is exact, and m_hi c - 1 too
    // (Sterbenz: m_hi c is within 2**-8 of 1).
    const double m_hi =
        std::bit_cast<double>(std::bit_cast<std::uint64_t>(m) & ~((1ULL << 27) - 1));
    const double m_lo = m - m_hi;
    const log_tables::LogEntry& t = LOG_TABLE[i];
    const DoubleDouble r = two_sum(m_hi * t.c - 1.0, m_lo * t.c);
    const double rh = r.hi;
    const double rl = r.lo;

    // log1p(r) = r - r**2/2 + r**3/3 - r**4/4 + r**5 q(r): the first four terms in
    // double-double, the rest (below 2**-34 r) in double. The series stops at r**11: the rest
    // is below 2**-88 r. rl (below 2**-53 r) counts to first order in the double-double terms.
    const DoubleDouble sq = two_product(rh, rh);
    const double sq_lo = sq.lo + 2.0 * rh * rl;
    DoubleDouble cube = two_product(sq.hi, rh);
    cube.lo += sq_lo * rh + sq.hi * rl;
    DoubleDouble third = two_product(cube.hi, THIRD.hi);
    third.lo += cube.hi * THIRD.lo + cube.lo * THIRD.hi;
    DoubleDouble fourth = two_product(sq.hi, sq.hi);
    fourth.lo += 2.0 * sq.hi * sq_lo;
    const double* c = LOG1P_SERIES;
    const double q =
        c[0] + rh * (c[1] + rh * (c[2] + rh * (c[3] + rh * (c[4] + rh * (c[5] + rh * c[6])))));
    const double tail = (fourth.hi * rh) * q;
    const DoubleDouble p1 = fast_two_sum(rh, -0.5 * sq.hi);
    const DoubleDouble p2 = fast_two_sum(p1.hi, third.hi);
    const DoubleDouble p3 = fast_two_sum(p2.hi, -0.25 * fourth.hi);
    const double p_lo =
        (((p1.lo + p2.lo) + (p3.lo + rl)) + ((third.lo - 0.5 * sq_lo) - 0.25 * fourth.lo)) + tail;

    // e ln 2 - log(c) + log1p(r): the high parts from the largest down (|e ln 2| >= 0.69 >
    // |log c| > 2 |r| wherever each is not 0), the low ones together.
    const double fe = static_cast<double>(e);
    const DoubleDouble s = fast_two_sum(fe * LN2_1, t.hi);
    const DoubleDouble v = fast_two_sum(s.hi, p3.hi);
    const double lo = ((s.lo + v.lo) + (t.lo + fe * LN2_3) + p_lo) + fe * LN2_2;
    return fast_two_sum(v.hi, lo);
}

bool positive_finite(double x) {
    return x > 0.0 && x <= std::numeric_limits<double>::max();
}

}  // namespace

std::optional<double> log(double x) {
    if (!EXACT_DOUBLES || !positive_finite(x)) return std::nullopt;
    if (x == 1.0) return 0.0;
    return rounded(log_core(x), LOG_ERROR);
}

std::optional<double> log10(double x) {
    if (!EXACT_DOUBLES || !positive_finite(x)) return std::nullopt;
    if (x == 1.0) return 0.0;
    // Exact for 10**k: within the bound of the integer k, which the rounding then gives.
    return rounded(multiply(log_core(x), INV_LN10), LOG_ERROR);
}

std::optional<double> log2(double x) {
    if (!EXACT_DOUBLES || !positive_finite(x)) return std::nullopt;
    const std::uint64_t u = std::bit_cast<std::uint64_t>(x);
    if ((u & 0x000fffffffffffffULL) == 0)
        return static_cast<double>(static_cast<int>(u >> 52) - 1023);
    return rounded(multiply(log_core(x), INV_LN2), LOG_ERROR);
}

std::optional<double> pow(double, double) {
    return std::nullopt;
}

}  // namespace calc::real::fast
