// The double functions of the C library that the core computes with, in one place, so that
// every system gives the same doubles: the core calls these, never <cmath>'s.
#pragma once

namespace calc::real {

// On glibc they are the C library's own. Elsewhere (MinGW's static libm loses accuracy on
// large arguments: cos(2**1000)) they are correctly rounded through MPFR, which glibc's are
// in all but about one case in a thousand, and log10 is glibc's own formula over that log.
double sin(double x);
double cos(double x);
double tan(double x);
double log(double x);
double log10(double x);
double log2(double x);
double pow(double x, double y);

}  // namespace calc::real
