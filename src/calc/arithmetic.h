// The arithmetic of the expression language's operators. Two integers stay
// exact (except under "/" and "**" with a negative exponent); any double
// operand makes the operation a double one.
#pragma once

#include "calc/number.h"

namespace calc {

Result add(const Number& a, const Number& b);           // a + b
Result subtract(const Number& a, const Number& b);      // a - b
Result multiply(const Number& a, const Number& b);      // a * b
Result true_divide(const Number& a, const Number& b);   // a / b, always a double
Result floor_divide(const Number& a, const Number& b);  // a // b, rounds toward -infinity
Result modulo(const Number& a, const Number& b);        // a % b, sign of b
Result power(const Number& a, const Number& b);         // a ** b
Number negate(const Number& a);                         // -a, never fails

}  // namespace calc
