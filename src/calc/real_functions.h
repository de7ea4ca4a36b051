// The double functions of the C library that the core computes with, in one place: the core
// calls these, never <cmath>'s. Systems then differ only where glibc itself is not correctly
// rounded (about one argument in a thousand).
#pragma once

#include <cmath>  // also defines __GLIBC__ where the C library is glibc

namespace calc::real {

#ifdef __GLIBC__

// glibc's own, inline: the plotter calls them at every sample.
inline double sin(double x) {
    return std::sin(x);
}
inline double cos(double x) {
    return std::cos(x);
}
inline double tan(double x) {
    return std::tan(x);
}
inline double log(double x) {
    return std::log(x);
}
inline double log10(double x) {
    return std::log10(x);
}
inline double log2(double x) {
    return std::log2(x);
}
inline double pow(double x, double y) {
    return std::pow(x, y);
}

#else

// Elsewhere (MinGW's static libm loses accuracy on large arguments: cos(2**1000)), correctly
// rounded through MPFR, as glibc's are in all but about one case in a thousand; log10 is
// glibc's own formula over that log (real_functions.cpp).
double sin(double x);
double cos(double x);
double tan(double x);
double log(double x);
double log10(double x);
double log2(double x);
double pow(double x, double y);

#endif

}  // namespace calc::real
