// The fast paths of the logarithms and of pow: log(x) in double-double from a table and a
// short series, and pow as exp(y log x) from a second table.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/double_double.h"
#include "calc/real_fast.h"
#include "calc/real_log_tables.h"

namespace calc::real::fast {

namespace {

using namespace log_tables;

// The relative errors of log_fast and log_accurate, with room over their analysis (2**-70
// and 2**-83; 2**-70.9 and 2**-89 seen over 10**7 arguments).
constexpr double LOG_FAST_ERROR = 0x1p-69;
constexpr double LOG_ACCURATE_ERROR = 0x1p-80;

// log(x) for a finite x > 0, x != 1, is e ln 2 - log(c) + log1p(r): x = 2**e m, m in [0.707,
// 1.414); c from the table, r = m c - 1 exactly in two doubles (|r| <= 2**-9).
struct Reduced {
    int e;
    const LogEntry* t;
    double rh, rl;
};

Reduced reduce(double x) {
    std::uint64_t u = std::bit_cast<std::uint64_t>(x);
    int e = static_cast<int>(u >> 52) - 1023;
    if (e == -1023) {  // subnormal: scale into the normal range, exactly
        u = std::bit_cast<std::uint64_t>(x * 0x1p54);
        e = static_cast<int>(u >> 52) - 1023 - 54;
    }
    const unsigned i = static_cast<unsigned>(u >> 43) & 0x1ffU;
    double m = std::bit_cast<double>((u & 0x000fffffffffffffULL) | 0x3ff0000000000000ULL);
    if (i >= 212) {
        m *= 0.5;
        ++e;
    }
    // m in 26 + 27 bits, so that each part times c (20 bits) is exact, and m_hi c - 1 too
    // (Sterbenz: m_hi c is within 2**-8 of 1).
    const double m_hi =
        std::bit_cast<double>(std::bit_cast<std::uint64_t>(m) & ~((1ULL << 27) - 1));
    const double m_lo = m - m_hi;
    const LogEntry* t = &LOG_TABLE[i];
    const DoubleDouble r = two_sum(m_hi * t->c - 1.0, m_lo * t->c);
    return {e, t, r.hi, r.lo};
}

// e ln 2 - log(c) + log1p(r), log1p(r) given as p_hi + p_lo (|p_lo| < 2**-40 |p_hi|): the
// high parts from the largest down (|e ln 2| >= 0.69 > |log c| > 2 |r| wherever each is not
// 0), the low ones together. The sums never cancel by more than a factor 2: where e = 0 and
// c = 1, the result is log1p(r) alone.
DoubleDouble assemble(const Reduced& x, double p_hi, double p_lo) {
    const double fe = static_cast<double>(x.e);
    const DoubleDouble s = fast_two_sum(fe * LN2_1, x.t->hi);
    const DoubleDouble v = fast_two_sum(s.hi, p_hi);
    const double lo = ((s.lo + v.lo) + (x.t->lo + fe * LN2_3) + p_lo) + fe * LN2_2;
    return fast_two_sum(v.hi, lo);
}

// log(x) within LOG_FAST_ERROR: log1p(r) = r - r**2/2 in double-double, the rest (below
// 2**-19.5 r) in double, up to r**8 (the rest is below 2**-75 r); rl counts in r and, to
// first order, in r**2 and r**3. r**2 from r's leading 26 bits r_hi, whose square is exact,
// and the rest d: r**2/2 = r_hi**2/2 + d (r_hi + d/2). Estrin's scheme for the polynomial:
// its steps are short chains in parallel.
DoubleDouble log_fast(double x) {
    const Reduced a = reduce(x);
    const double rh = a.rh;
    const double* c = LOG1P_SERIES;
    const double r_hi =
        std::bit_cast<double>(std::bit_cast<std::uint64_t>(rh) & ~((1ULL << 27) - 1));
    const double d = (rh - r_hi) + a.rl;
    const double r2 = rh * rh;
    const double q =
        ((c[0] + rh * c[1]) + r2 * (c[2] + rh * c[3])) + (r2 * r2) * (c[4] + rh * c[5]);
    const DoubleDouble p1 = fast_two_sum(rh, -0.5 * (r_hi * r_hi));
    const DoubleDouble p2 = fast_two_sum(p1.hi, (r2 * rh) * q);
    const double p_lo = (p1.lo + p2.lo) + ((a.rl + r2 * a.rl) - d * (r_hi + 0.5 * d));
    return assemble(a, p2.hi, p_lo);
}

// log(x) within LOG_ACCURATE_ERROR, for pow: log1p(r) = r - r**2/2 + r**3/3 - r**4/4 in
// double-double, the rest (below 2**-47 r) in double, up to r**11 (the rest is below
// 2**-100 r). rl (below 2**-53 r) counts to first order in the double-double terms.
DoubleDouble log_accurate(double x) {
    const Reduced a = reduce(x);
    const double rh = a.rh;
    const double rl = a.rl;
    const DoubleDouble sq = two_product(rh, rh);
    const double sq_lo = sq.lo + 2.0 * rh * rl;
    // r**3/3 as (r/3) r**2, r/3 made beside r**2 rather than after it.
    DoubleDouble r3 = two_product(rh, THIRD.hi);
    r3.lo += rh * THIRD.lo + rl * THIRD.hi;
    DoubleDouble third = two_product(sq.hi, r3.hi);
    third.lo += sq.hi * r3.lo + sq_lo * r3.hi;
    DoubleDouble fourth = two_product(sq.hi, sq.hi);
    fourth.lo += 2.0 * sq.hi * sq_lo;
    const double* c = LOG1P_SERIES + 2;
    const double r2 = sq.hi;
    const double q = ((c[0] + rh * c[1]) + r2 * (c[2] + rh * c[3])) +
                     (r2 * r2) * ((c[4] + rh * c[5]) + r2 * c[6]);
    const double tail = (fourth.hi * rh) * q;
    const DoubleDouble p1 = fast_two_sum(rh, -0.5 * sq.hi);
    const DoubleDouble p2 = fast_two_sum(p1.hi, third.hi);
    const DoubleDouble p3 = fast_two_sum(p2.hi, -0.25 * fourth.hi);
    const double p_lo =
        (((p1.lo + p2.lo) + (p3.lo + rl)) + ((third.lo - 0.5 * sq_lo) - 0.25 * fourth.lo)) + tail;
    return assemble(a, p3.hi, p_lo);
}

// The relative error of exp_core, with room over its analysis (2**-78.8).
constexpr double EXP_ERROR = 0x1p-77;

// exp(z) for -665 < z < 693 within EXP_ERROR of it (relative), given z exactly: z = k ln 2/128
// + r, |r| < 2**-8.4; exp(z) = 2**(k/128) exp(r), the first from the table, exp(r) as 1 + r +
// r**2/2 in double-double and the rest (below 2**-27.5) in double; the series stops at r**7.
DoubleDouble exp_core(DoubleDouble z) {
    const double shift = 0x1.8p52;  // rounds to an integer
    const double kf = (z.hi * INV_LN2_128 + shift) - shift;
    const int k = static_cast<int>(kf);
    // kf * LN2_128_1 and kf * LN2_128_2 are exact, and so is z.hi - kf * LN2_128_1 (Sterbenz:
    // LN2_128_1 is below ln 2/128). r = rh + rl, not normalized: |rl| < 2**-43 is all exp
    // needs.
    const double a = z.hi - kf * LN2_128_1;
    const DoubleDouble b = two_sum(a, -kf * LN2_128_2);
    const double rh = b.hi;
    const double rl = b.lo + (z.lo - kf * LN2_128_3);

    // exp(rh) = 1 + rh + rh**2/2 + tail; rh**2/2 from rh's leading 26 bits h, whose square is
    // exact, and the rest d: rh**2/2 = h**2/2 + d (h + d/2). exp(rh + rl) = exp(rh) (1 + rl)
    // to 2**-86. So exp(r) = 1 + p, p as v + p_lo.
    const double h = std::bit_cast<double>(std::bit_cast<std::uint64_t>(rh) & ~((1ULL << 27) - 1));
    const double d = rh - h;
    const double r2 = rh * rh;
    const double* c = EXP_SERIES;
    const double r3 = r2 * rh;
    const double tail = r3 * ((c[0] + rh * c[1]) + r2 * ((c[2] + rh * c[3]) + r2 * c[4]));
    const DoubleDouble u = fast_two_sum(0.5 * (h * h), tail);
    const DoubleDouble v = fast_two_sum(rh, u.hi);
    const double p_lo = (v.lo + u.lo) + (d * (h + 0.5 * d) + rl * (1.0 + v.hi));

    // 2**(k/128) (1 + p), the table's value times p in double-double.
    const Exp2Entry& t = EXP2_TABLE[k & 127];
    DoubleDouble tp = two_product(t.hi, v.hi);
    tp.lo += t.hi * p_lo + t.lo * v.hi;
    const DoubleDouble w = fast_two_sum(t.hi, tp.hi);
    const DoubleDouble e = fast_two_sum(w.hi, (w.lo + t.lo) + tp.lo);
    const double scale = std::bit_cast<double>(static_cast<std::uint64_t>((k >> 7) + 1023) << 52);
    return {e.hi * scale, e.lo * scale};
}

bool positive_finite(double x) {
    return x > 0.0 && x <= std::numeric_limits<double>::max();
}

}  // namespace

std::optional<double> log(double x) {
    if (!EXACT_DOUBLES || !positive_finite(x)) return std::nullopt;
    if (x == 1.0) return 0.0;
    return rounded(log_fast(x), LOG_FAST_ERROR);
}

std::optional<double> log10(double x) {
    if (!EXACT_DOUBLES || !positive_finite(x)) return std::nullopt;
    if (x == 1.0) return 0.0;
    // Exact for 10**k: within the bound of the integer k, which the rounding then gives.
    return rounded(multiply(log_fast(x), INV_LN10), LOG_FAST_ERROR);
}

std::optional<double> log2(double x) {
    if (!EXACT_DOUBLES || !positive_finite(x)) return std::nullopt;
    const std::uint64_t u = std::bit_cast<std::uint64_t>(x);
    if ((u & 0x000fffffffffffffULL) == 0)
        return static_cast<double>(static_cast<int>(u >> 52) - 1023);
    return rounded(multiply(log_fast(x), INV_LN2), LOG_FAST_ERROR);
}

std::optional<double> pow(double x, double y) {
    if (!EXACT_DOUBLES || !positive_finite(x) ||
        !(std::fabs(y) <= std::numeric_limits<double>::max()))
        return std::nullopt;
    if (x == 1.0 || y == 0.0) return 1.0;
    // The plots' usual powers, each one correctly rounded IEEE operation.
    if (y == 1.0) return x;
    if (y == 0.5) return std::sqrt(x);
    if (y == 2.0) {
        const double r = x * x;
        if (r >= 0x1p-1022 && r <= std::numeric_limits<double>::max()) return r;
        return std::nullopt;
    }
    // exp's range, away from the results that rounded() declines (and from subnormal low
    // parts); |y| < 2**63 follows, and y log(x) is a product Dekker's can take.
    const DoubleDouble l = log_fast(x);
    const double estimate = l.hi * y;
    if (!(std::fabs(estimate) > 0x1p-900 && estimate > -665.0 && estimate < 693.0))
        return std::nullopt;
    // z's error is |z| times log's, exp's own EXP_ERROR. The shorter logarithm decides all
    // but about |z| 2**-15 of the arguments; the longer one nearly all of those.
    const DoubleDouble z = multiply(l, y);
    if (const auto r = rounded(exp_core(z), EXP_ERROR + std::fabs(z.hi) * LOG_FAST_ERROR)) return r;
    const DoubleDouble z2 = multiply(log_accurate(x), y);
    return rounded(exp_core(z2), EXP_ERROR + std::fabs(z2.hi) * LOG_ACCURATE_ERROR);
}

}  // namespace calc::real::fast
