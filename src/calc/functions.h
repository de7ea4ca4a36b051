// Mathematical functions of the calculator and the plotter.
#pragma once

#include "calc/expression.h"
#include "calc/number.h"

namespace calc {

// Angles in radians. An infinite argument fails; NaN gives NaN.
Result sine(const Number& x);
Result cosine(const Number& x);
Result tangent(const Number& x);

// Correctly rounded; fails below zero, -0.0 gives -0.0.
Result square_root(const Number& x);

// Logarithms accept integers of any size; zero and below fail.
Result log10_of(const Number& x);
Result natural_log(const Number& x);
// ln(x) / ln(base), by the rule of "/": ln(1000, 10) is 2.9999999999999996.
// Fails for a base of 1 as well.
Result log_to_base(const Number& x, const Number& base);

// Factorial of the value truncated toward zero. Fails for a negative value,
// infinity or NaN, and above MAX_FACTORIAL, whose result would have no text.
inline constexpr unsigned long MAX_FACTORIAL = 1558;
Result factorial(const Number& x);

// The six functions under their expression names: "sin", "cos", "tan",
// "sqrt", "log" and "ln" (one or two arguments), as the plotter binds them.
// Built once: every plot binds the same table.
const NameTable& function_bindings();

}  // namespace calc
