// The double functions the core computes with, in one place: the core calls these, never
// <cmath>'s. Each gives the correctly rounded double (the nearest to the exact value, ties to
// even), so every system gives the same doubles: C libraries are not correctly rounded, and
// differ from one another, and glibc's even from one processor to another (it picks an FMA
// variant where the processor has one).
#pragma once

namespace calc::real {

double sin(double x);
double cos(double x);
double tan(double x);
double log(double x);
double log10(double x);
double log2(double x);
// C's pow, special cases included (pow(-8, 1/3.) is NaN, pow(0, -1) infinity).
double pow(double x, double y);

}  // namespace calc::real
