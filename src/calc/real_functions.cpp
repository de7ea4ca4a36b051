#include "calc/real_functions.h"

#ifndef __GLIBC__
#include <mpfr.h>

#include <bit>
#include <cstdint>
#endif

namespace calc::real {

#ifndef __GLIBC__

namespace {

// Operands and result at a double's 53 bits, made once per thread.
struct Scratch {
    mpfr_t x, y, result;
    Scratch() { mpfr_inits2(53, x, y, result, static_cast<mpfr_ptr>(nullptr)); }
    ~Scratch() { mpfr_clears(x, y, result, static_cast<mpfr_ptr>(nullptr)); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

Scratch& scratch() {
    thread_local Scratch s;
    return s;
}

// The double nearest to f's exact value: within a double's exponent range, so that
// subnormal results are rounded once, as an IEEE operation would round them.
template <typename F>
double rounded(F f) {
    Scratch& s = scratch();
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    const int ternary = mpfr_subnormalize(s.result, f(s), MPFR_RNDN);
    static_cast<void>(ternary);
    const double d = mpfr_get_d(s.result, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return d;
}

using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

double unary(Unary f, double x) {
    return rounded([f, x](Scratch& s) {
        mpfr_set_d(s.x, x, MPFR_RNDN);
        return f(s.result, s.x, MPFR_RNDN);
    });
}

}  // namespace

double sin(double x) {
    return unary(mpfr_sin, x);
}
double cos(double x) {
    return unary(mpfr_cos, x);
}
double tan(double x) {
    return unary(mpfr_tan, x);
}
double log(double x) {
    return unary(mpfr_log, x);
}
double log2(double x) {
    return unary(mpfr_log2, x);
}
double pow(double x, double y) {
    return rounded([x, y](Scratch& s) {
        mpfr_set_d(s.x, x, MPFR_RNDN);
        mpfr_set_d(s.y, y, MPFR_RNDN);
        return mpfr_pow(s.result, s.x, s.y, MPFR_RNDN);
    });
}

// glibc's log10 (fdlibm's): x = m * 2**k, log10(x) = k * log10(2) + log(m) / ln(10), with
// log10(2) in two parts; over a correctly rounded log it gives glibc's doubles wherever
// glibc's log is correctly rounded.
double log10(double x) {
    constexpr double two54 = 0x1p54;
    constexpr double ivln10 = 4.34294481903251816668e-01;
    constexpr double log10_2hi = 3.01029995663611771306e-01;
    constexpr double log10_2lo = 3.69423907715893078616e-13;
    const auto high_word = [](double d) {
        return static_cast<std::int32_t>(std::bit_cast<std::uint64_t>(d) >> 32);
    };
    std::int32_t hx = high_word(x);
    const auto lx = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(x));
    std::int32_t k = 0;
    if (hx < 0x00100000) {  // subnormal, zero or negative
        if (((hx & 0x7fffffff) | static_cast<std::int32_t>(lx)) == 0) return -two54 / std::fabs(x);
        if (hx < 0) return (x - x) / (x - x);
        k -= 54;
        x *= two54;
        hx = high_word(x);
    }
    if (hx >= 0x7ff00000) return x + x;
    k += (hx >> 20) - 1023;
    const std::int32_t i = k < 0 ? 1 : 0;
    hx = (hx & 0x000fffff) | ((0x3ff - i) << 20);
    const double y = static_cast<double>(k + i);
    x = std::bit_cast<double>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(hx)) << 32) |
                              (std::bit_cast<std::uint64_t>(x) & 0xffffffffu));
    const double z = y * log10_2lo + ivln10 * log(x);
    return z + y * log10_2hi;
}

#endif

}  // namespace calc::real
