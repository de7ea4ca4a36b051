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

// Cody-Waite, for 0 <= x < 2**20 (so |k| < 2**20). x - k*P1 is exact (both multiples of
// ulp(x) once k > 0, their difference below 1), and so are the products and two_sums; the
// roundings left make an error below 2**-103 |r| + 2**-149: within 2**-85 |r| for
// |r| >= 2**-64 (nearer a multiple of pi/2, nothing).
std::optional<Reduced> reduce_small(double x) {
    const double shifted = x * TWO_OVER_PI + ROUNDER;
    const double k = shifted - ROUNDER;
    const auto quadrant = static_cast<unsigned>(std::bit_cast<uint64_t>(shifted) & 3);
    if (k == 0) return Reduced{{x, 0.0}, 0};
    const double a = x - k * P1;
    const DoubleDouble s = two_sum(a, -(k * P2));
    const DoubleDouble p3 = two_product(k, P3);
    const DoubleDouble s2 = two_sum(s.hi, -p3.hi);
    const double lo = ((s.lo + s2.lo) - p3.lo) - k * P4;
    const DoubleDouble r = two_sum(s2.hi, lo);
    if (!(std::fabs(r.hi) >= 0x1p-64)) return std::nullopt;
    return Reduced{r, quadrant};
}

__extension__ typedef unsigned __int128 u128;

// Payne-Hanek, for 2**20 <= x < infinity. With x = m * 2**e (m an integer of 53 bits), the bits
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
    if (x < 0x1p20) return reduce_small(x);
    if (x < INFINITY) return reduce_large(x);
    return std::nullopt;
}

// sin(r) and cos(r) by r = t + u, t = i/256, |u| <= 2**-9 (u exact):
// sin(r) = S + (S (cos u - 1) + C sin u), cos(r) = C + (C (cos u - 1) - S sin u).
struct Parts {
    DoubleDouble s, c;            // sin t, cos t
    DoubleDouble sin_u, cos_u_1;  // sin u, cos u - 1
};

std::optional<Parts> parts(DoubleDouble r) {
    const double shifted = r.hi * 256.0 + ROUNDER;
    const double index = shifted - ROUNDER;
    const int i = static_cast<int>(index);
    const int a = i < 0 ? -i : i;
    if (a > TABLE_LAST) return std::nullopt;
    const SinCos& entry = TABLE[a];
    Parts out;
    out.s = i < 0 ? DoubleDouble{-entry.sin_hi, -entry.sin_lo}
                  : DoubleDouble{entry.sin_hi, entry.sin_lo};
    out.c = {entry.cos_hi, entry.cos_lo};
    // r.hi - t is exact: both multiples of ulp(r.hi), the difference below 2**-9.
    const DoubleDouble u = fast_two_sum(r.hi - index * 0x1p-8, r.lo);
    const double z = u.hi * u.hi;
    // sin u = u + u * (-u**2/6 + u**4/120 - u**6/5040), within 2**-71.2 |u|.
    const double sp =
        z * (-0x1.5555555555555p-3 + z * (0x1.1111111111111p-7 + z * -0x1.a01a01a01a01ap-13));
    out.sin_u = add(u, u.hi * sp);
    // cos u - 1 = -u**2/2 + u**4/24 - u**6/720 + u**8/40320, within 2**-85.
    const DoubleDouble square = two_product(u.hi, u.hi);
    const double rest =
        z * z * (0x1.5555555555555p-5 + z * (-0x1.6c16c16c16c17p-10 + z * 0x1.a01a01a01a01ap-16));
    out.cos_u_1 = fast_two_sum(-0.5 * square.hi, (-0.5 * square.lo - u.hi * u.lo) + rest);
    return out;
}

DoubleDouble negate(DoubleDouble y) {
    return {-y.hi, -y.lo};
}

// Within 2**-71.1 |sin r| plus r's error.
DoubleDouble sin_of(const Parts& p) {
    return add(p.s, add(multiply(p.s, p.cos_u_1), multiply(p.c, p.sin_u)));
}

// Within 2**-79.9 |cos r| plus r's error.
DoubleDouble cos_of(const Parts& p) {
    return add(p.c, add(multiply(p.c, p.cos_u_1), negate(multiply(p.s, p.sin_u))));
}

// Below this, sin x and tan x round to x and cos x to 1 (x**2 < 2**-400); tiny x keeps the
// products of the polynomials away from underflow.
constexpr double TINY = 0x1p-200;

// The bounds: the evaluation's plus r's (at most 2**-85), rounded up; tan's adds both
// evaluations', the division's (2**-100) and r's error times 2r/sin 2r <= pi/2.
constexpr double SIN_ERROR = 0x1p-70;
constexpr double COS_ERROR = 0x1p-78;
constexpr double TAN_ERROR = 0x1.1p-70;

}  // namespace

std::optional<double> sin(double x) {
    if (!EXACT_DOUBLES) return std::nullopt;
    const double ax = std::fabs(x);
    if (ax < TINY) return rounded({x, 0.0}, 0x1p-100);
    const auto reduced = reduce(ax);
    if (!reduced) return std::nullopt;
    const auto p = parts(reduced->r);
    if (!p) return std::nullopt;
    DoubleDouble y = (reduced->quadrant & 1) != 0 ? cos_of(*p) : sin_of(*p);
    if (((reduced->quadrant & 2) != 0) != (x < 0)) y = negate(y);
    return rounded(y, SIN_ERROR);
}

std::optional<double> cos(double x) {
    if (!EXACT_DOUBLES) return std::nullopt;
    const double ax = std::fabs(x);
    if (ax < TINY) return 1.0;
    const auto reduced = reduce(ax);
    if (!reduced) return std::nullopt;
    const auto p = parts(reduced->r);
    if (!p) return std::nullopt;
    const unsigned q = reduced->quadrant;
    DoubleDouble y = (q & 1) != 0 ? sin_of(*p) : cos_of(*p);
    // cos(r + pi/2) = -sin r, cos(r + pi) = -cos r, cos(r + 3pi/2) = sin r.
    if (q == 1 || q == 2) y = negate(y);
    return rounded(y, (q & 1) != 0 ? SIN_ERROR : COS_ERROR);
}

std::optional<double> tan(double x) {
    if (!EXACT_DOUBLES) return std::nullopt;
    const double ax = std::fabs(x);
    if (ax < TINY) return rounded({x, 0.0}, 0x1p-100);
    const auto reduced = reduce(ax);
    if (!reduced) return std::nullopt;
    const auto p = parts(reduced->r);
    if (!p) return std::nullopt;
    const DoubleDouble s = sin_of(*p);
    const DoubleDouble c = cos_of(*p);
    // tan(r + pi/2) = -cos r / sin r.
    DoubleDouble y = (reduced->quadrant & 1) != 0 ? negate(divide(c, s)) : divide(s, c);
    if (x < 0) y = negate(y);
    return rounded(y, TAN_ERROR);
}

}  // namespace calc::real::fast
