#include "calc/real_functions.h"

#include "calc/real_fast.h"
#include "calc/real_mpfr.h"

namespace calc::real {

namespace {

// The fast path where it is sure of the rounding, else the slow one.
template <auto fast, auto slow, typename... Args>
double decided(Args... args) {
    if (const auto r = fast(args...)) return *r;
    return slow(args...);
}

}  // namespace

double sin(double x) {
    return decided<fast::sin, mpfr::sin>(x);
}
double cos(double x) {
    return decided<fast::cos, mpfr::cos>(x);
}
double tan(double x) {
    return decided<fast::tan, mpfr::tan>(x);
}
double log(double x) {
    return decided<fast::log, mpfr::log>(x);
}
double log10(double x) {
    return decided<fast::log10, mpfr::log10>(x);
}
double log2(double x) {
    return decided<fast::log2, mpfr::log2>(x);
}
double pow(double x, double y) {
    return decided<fast::pow, mpfr::pow>(x, y);
}

}  // namespace calc::real
