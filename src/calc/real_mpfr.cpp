#include "calc/real_mpfr.h"

#include <mpfr.h>

namespace calc::real::mpfr {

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
    const int ternary = f(s);
    mpfr_subnormalize(s.result, ternary, MPFR_RNDN);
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
double log10(double x) {
    return unary(mpfr_log10, x);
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

}  // namespace calc::real::mpfr
