#include "calc/real_functions.h"

#include "calc/real_fast.h"
#include "calc/real_mpfr.h"

namespace calc::real {

// Each function: its fast path where that is sure of the rounding, else the slow one.
double sin(double x) {
    if (const auto r = fast::sin(x)) return *r;
    return mpfr::sin(x);
}
double cos(double x) {
    if (const auto r = fast::cos(x)) return *r;
    return mpfr::cos(x);
}
double tan(double x) {
    if (const auto r = fast::tan(x)) return *r;
    return mpfr::tan(x);
}
double log(double x) {
    if (const auto r = fast::log(x)) return *r;
    return mpfr::log(x);
}
double log10(double x) {
    if (const auto r = fast::log10(x)) return *r;
    return mpfr::log10(x);
}
double log2(double x) {
    if (const auto r = fast::log2(x)) return *r;
    return mpfr::log2(x);
}
double pow(double x, double y) {
    if (const auto r = fast::pow(x, y)) return *r;
    return mpfr::pow(x, y);
}

}  // namespace calc::real
