// The fast paths of sin, cos and tan: x = k*pi/2 + r, |r| <= pi/4, r as a double-double, then
// sin and cos of r from a table at multiples of 1/256 and short polynomials. The error bounds
// below are relative and hold for every argument the paths accept.
#include <bit>
#include <cstdint>
#include <iterator>

#include "calc/double_double.h"
#include "calc/real_fast.h"
#include "calc/real_trig_tables.h"

namespace calc::real::fast {

namespace {

using namespace trig;

constexpr int TABLE_LAST = static_cast<int>(std::size(TABLE)) - 1;

// x reduced: x = k*pi/2 + r, with k's low two bits in `quadrant`.
struct Reduced {
    DoubleDouble r;
    unsigned quadrant;
};

double power_of_two(int e) {
    return std::bit_cast<double>(static_cast<uint64_t>(e + 1023) << 52);
}

std::optional<Reduced> reduce_large(double x);

// Cody-Waite, for 0 <= x < 2**20 (so |k| < 2**20). x - k*P1 is exact (both multiples of
// ulp(x) once k > 0, their difference below 1), and so are the products and two_sums; the
// roundings left make an error below 2**-104 |r| + 2**-134.4: within 2**-86 |r| for
// |r| >= 2**-48. Nearer a multiple of pi/2, Payne-Hanek's instead.
std::optional<Reduced> reduce_small(double x) {
    const double shifted = x * TWO_OVER_PI + ROUNDER;
    const double k = shifted - ROUNDER;
    const auto quadrant = static_cast<unsigned>(std::bit_cast<uint64_t>(shifted) & 3);
    const double a = x - k * P1;
    const DoubleDouble s = two_sum(a, -(k * P2));
    const DoubleDouble s2 = two_sum(s.hi, -(k * P3));
    const double lo = (s.lo + s2.lo) - k * P4;
    if (!(std::fabs(s2.hi) >= 0x1p-48) && k != 0) return reduce_large(x);
    return Reduced{fast_two_sum(s2.hi, lo), quadrant};
}

__extension__ typedef unsigned __int128 u128;

// Payne-Hanek, for 2**-10 <= x < infinity. With x = m * 2**e (m an integer of 53 bits), the bits
// of 2/pi before the (e-1)th give multiples of 4 in x * 2/pi: dropped. The next 320 give
// 4 frac(m C) exactly, in P; those left out weigh less than m * 2**-318 < 2**-265. The
// fraction taken to 106 bits (relative error 2**-105) times pi/2 (2**-103 with PI_2's) makes
// r within 2**-102 |r|, whatever |r| (the least over all doubles is near 2**-61; below
// 2**-126, nothing).
std::optional<Reduced> reduce_large(double x) {
    const uint64_t bits = std::bit_cast<uint64_t>(x);
    const int e = static_cast<int>(bits >> 52) - 1075;
    const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int position = e + 62;  // of the (e-1)th bit in TWO_OVER_PI_BITS, from 0
    const int word = position / 64;
    const int offset = position % 64;
    uint64_t chunk[5];
    for (int i = 0; i < 5; ++i) {
        const uint64_t first = TWO_OVER_PI_BITS[word + i];
        chunk[i] = offset == 0
                       ? first
                       : (first << offset) | (TWO_OVER_PI_BITS[word + i + 1] >> (64 - offset));
    }
    // The low 320 bits of m * chunk, p[4] the highest word.
    uint64_t p[5];
    uint64_t carry = 0;
    for (int i = 4; i >= 0; --i) {
        const u128 product = static_cast<u128>(m) * chunk[i] + carry;
        p[4 - i] = static_cast<uint64_t>(product);
        carry = static_cast<uint64_t>(product >> 64);
    }
    // p / 2**318 = x * 2/pi mod 4: the quadrant in its top two bits, rounded to nearest.
    unsigned quadrant = static_cast<unsigned>(p[4] >> 62);
    p[4] &= (uint64_t{1} << 62) - 1;
    const bool negative = (p[4] >> 61) != 0;
    if (negative) {
        // 2**318 - p: the distance up to the next multiple.
        ++quadrant;
        uint64_t borrow = 1;
        for (uint64_t& w : p) {
            const uint64_t inverted = ~w;
            w = inverted + borrow;
            borrow = borrow != 0 && w == 0;
        }
        p[4] &= (uint64_t{1} << 62) - 1;
    }
    // The top 128 bits from the first one, and where they lie.
    int top = 4;
    while (top > 0 && p[top] == 0) --top;
    if (p[top] == 0 || top < 3) return std::nullopt;
    const int lead = std::countl_zero(p[top]);
    const int shift = 64 * top + 63 - lead;  // position of the first one
    u128 z = (static_cast<u128>(p[top]) << 64) | p[top - 1];
    if (lead != 0) z = (z << lead) | (p[top - 2] >> (64 - lead));
    // z * 2**(shift - 127 - 318) is the fraction to 128 bits; split into 53 + 53.
    const double high = static_cast<double>(static_cast<uint64_t>(z >> 75));
    const double middle =
        static_cast<double>(static_cast<uint64_t>(z >> 22) & ((uint64_t{1} << 53) - 1));
    const DoubleDouble fraction = fast_two_sum(high * power_of_two(shift - 127 + 75 - 318),
                                               middle * power_of_two(shift - 127 + 22 - 318));
    DoubleDouble r = multiply(fraction, PI_2);
    if (negative) r = {-r.hi, -r.lo};
    return Reduced{r, quadrant & 3};
}

std::optional<Reduced> reduce(double x) {
    if (x <= 0x1.921fb54442d18p-1) return Reduced{{x, 0.0}, 0};  // pi/4 rounded down
    if (x < 0x1p20) return reduce_small(x);
    if (x < INFINITY) return reduce_large(x);
    return std::nullopt;
}

// sin r and cos r, 0 <= r <= pi/4 + 2**-30, by r = t + u, t = i/512, |u| <= 2**-10:
// sin r = S + C u + S (cos u - 1) + C (sin u - u), cos r = C - S u + C (cos u - 1) - S (sin u - u),
// S = sin t and C = cos t from the table. u = u1 + u2 + ul, u1 of 26 bits, so that C u1 and
// S u1 are exact; the other terms are small corrections in doubles.
struct Local {
    const SinCos* entry;
    double u1, u2, ul;
    double cos_u_1;  // cos u - 1, within 2**-52.9 of itself
    double sin_u_u;  // sin uh - uh, within 2**-51.4 of itself
};

std::optional<Local> local(DoubleDouble r) {
    const double shifted = r.hi * 512.0 + ROUNDER;
    const double index = shifted - ROUNDER;
    const auto i = static_cast<int>(index);
    if (i > TABLE_LAST) return std::nullopt;
    Local l;
    l.entry = &TABLE[i];
    // r.hi - t is exact: both multiples of ulp(r.hi) (r.hi >= 2**-10 once i > 0), the
    // difference at most 2**-10.
    const double uh = r.hi - index * 0x1p-9;
    l.ul = r.lo;
    const double split = 134217729.0 * uh;  // 2**27 + 1
    l.u1 = split - (split - uh);
    l.u2 = uh - l.u1;
    const double z = uh * uh;
    // -u**2/2 + u**4/24 - u**6/720 (the next term is below 2**-95), u1**2 exact, the cross
    // term with ul included: one rounding of note, the last.
    const double square_rest = l.u2 * (l.u1 + uh);
    l.cos_u_1 =
        -0.5 * (l.u1 * l.u1) +
        ((-0.5 * square_rest + z * z * (0x1.5555555555555p-5 + z * -0x1.6c16c16c16c17p-10)) -
         uh * l.ul);
    // -u**3/6 + u**5/120 - u**7/5040.
    l.sin_u_u =
        uh *
        (z * (-0x1.5555555555555p-3 + z * (0x1.1111111111111p-7 + z * -0x1.a01a01a01a01ap-13)));
    return l;
}

// Within 2**-70.5 |sin r|: S (cos u - 1) within 2**-71.4 (S <= 2 sin r), the last addition
// 2**-73, sin u's 2**-74, ul (cos u - 1) left out 2**-73.3, the rest below 2**-75.
DoubleDouble sin_of(const Local& l) {
    const SinCos& e = *l.entry;
    const DoubleDouble lead = fast_two_sum(e.sin1, e.cos1 * l.u1);
    const double c = e.cos1 + e.cos2;
    const double s = e.sin1 + e.sin2;
    double sum = (e.sin3 + lead.lo) + (c * l.ul + e.cos2 * l.u2);
    sum += e.cos1 * l.u2 + e.cos2 * l.u1;
    sum += e.sin2;
    sum += c * l.sin_u_u;
    sum += s * l.cos_u_1;
    return fast_two_sum(lead.hi, sum);
}

// Within 2**-71.8 |cos r| (cos r >= 0.7): C (cos u - 1) within 2**-72.4, the last addition
// 2**-74, the rest below 2**-76.
DoubleDouble cos_of(const Local& l) {
    const SinCos& e = *l.entry;
    const DoubleDouble lead = fast_two_sum(e.cos1, -(e.sin1 * l.u1));
    const double c = e.cos1 + e.cos2;
    const double s = e.sin1 + e.sin2;
    double sum = (e.cos3 + lead.lo) - (s * l.ul + e.sin2 * l.u2);
    sum -= e.sin1 * l.u2 + e.sin2 * l.u1;
    sum += e.cos2;
    sum -= s * l.sin_u_u;
    sum += c * l.cos_u_1;
    return fast_two_sum(lead.hi, sum);
}

DoubleDouble negate(DoubleDouble y) {
    return {-y.hi, -y.lo};
}

// |x| reduced, r made positive (sin is odd, cos even), and its place in the table.
struct Prepared {
    Local local;
    unsigned quadrant;
    bool negative;  // r < 0
};

std::optional<Prepared> prepare(double ax) {
    const auto reduced = reduce(ax);
    if (!reduced) return std::nullopt;
    DoubleDouble r = reduced->r;
    const bool negative = r.hi < 0;
    if (negative) r = negate(r);
    const auto l = local(r);
    if (!l) return std::nullopt;
    return Prepared{*l, reduced->quadrant, negative};
}

// Below this, sin x and tan x round to x and cos x to 1 (x**2 < 2**-400); tiny x keeps the
// products of the polynomials away from underflow.
constexpr double TINY = 0x1p-200;

// The bounds: the evaluation's plus r's (at most 2**-85), rounded up; tan's adds both
// evaluations', the division's (2**-100) and r's error times 2r/sin 2r <= pi/2.
constexpr double SIN_ERROR = 0x1p-70;
constexpr double COS_ERROR = 0x1p-71;
constexpr double TAN_ERROR = 0x1.2p-70;

}  // namespace

std::optional<double> sin(double x) {
    if (!EXACT_DOUBLES) return std::nullopt;
    const double ax = std::fabs(x);
    if (ax < TINY) return rounded({x, 0.0}, 0x1p-100);
    const auto p = prepare(ax);
    if (!p) return std::nullopt;
    // sin(r + pi/2) = cos r, sin(r + pi) = -sin r.
    const bool odd = (p->quadrant & 1) != 0;
    DoubleDouble y = odd ? cos_of(p->local) : sin_of(p->local);
    const bool minus = (((p->quadrant & 2) != 0) != (x < 0)) != (!odd && p->negative);
    if (minus) y = negate(y);
    return rounded(y, odd ? COS_ERROR : SIN_ERROR);
}

std::optional<double> cos(double x) {
    if (!EXACT_DOUBLES) return std::nullopt;
    const double ax = std::fabs(x);
    if (ax < TINY) return 1.0;
    const auto p = prepare(ax);
    if (!p) return std::nullopt;
    // cos(r + pi/2) = -sin r, cos(r + pi) = -cos r.
    const bool odd = (p->quadrant & 1) != 0;
    DoubleDouble y = odd ? sin_of(p->local) : cos_of(p->local);
    const bool minus = (p->quadrant == 1 || p->quadrant == 2) != (odd && p->negative);
    if (minus) y = negate(y);
    return rounded(y, odd ? SIN_ERROR : COS_ERROR);
}

std::optional<double> tan(double x) {
    if (!EXACT_DOUBLES) return std::nullopt;
    const double ax = std::fabs(x);
    if (ax < TINY) return rounded({x, 0.0}, 0x1p-100);
    const auto p = prepare(ax);
    if (!p) return std::nullopt;
    const DoubleDouble s = sin_of(p->local);
    const DoubleDouble c = cos_of(p->local);
    // tan(r + pi/2) = -cos r / sin r.
    DoubleDouble y = (p->quadrant & 1) != 0 ? negate(divide(c, s)) : divide(s, c);
    if ((x < 0) != p->negative) y = negate(y);
    return rounded(y, TAN_ERROR);
}

}  // namespace calc::real::fast
