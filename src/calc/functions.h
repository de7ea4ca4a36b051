// Mathematical functions of the calculator and the plotter.
#pragma once

#include "calc/number.h"

namespace calc {

// Angles in radians. An infinite argument fails; NaN gives NaN.
Number sine(const Number& x);
Number cosine(const Number& x);
Number tangent(const Number& x);

// Correctly rounded; fails below zero, -0.0 gives -0.0.
Number square_root(const Number& x);

// Logarithms accept integers of any size; zero and below fail.
Number log10_of(const Number& x);
Number natural_log(const Number& x);
Number natural_log(const Number& x, const Number& base);

// Factorial of the value truncated toward zero. Fails for a negative value,
// infinity or NaN, and above MAX_FACTORIAL, whose result would have no text.
inline constexpr unsigned long MAX_FACTORIAL = 1558;
Number factorial(const Number& x);

}  // namespace calc
