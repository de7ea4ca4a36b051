// The slow path of the double functions (real_functions.h): correctly rounded through MPFR,
// for any argument, special cases as C's. A microsecond or more a call.
#pragma once

namespace calc::real::mpfr {

double sin(double x);
double cos(double x);
double tan(double x);
double log(double x);
double log10(double x);
double log2(double x);
double pow(double x, double y);

}  // namespace calc::real::mpfr
