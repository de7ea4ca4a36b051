// The arithmetic of the expression language's operators. Two integers stay
// exact (except under "/" and "**" with a negative exponent); any double
// operand makes the operation a double one.
#pragma once

#include "calc/number.h"

namespace calc {

Number add(const Number& a, const Number& b);           // a + b
Number subtract(const Number& a, const Number& b);      // a - b
Number multiply(const Number& a, const Number& b);      // a * b
Number true_divide(const Number& a, const Number& b);   // a / b, always a double
Number floor_divide(const Number& a, const Number& b);  // a // b, rounds toward -infinity
Number modulo(const Number& a, const Number& b);        // a % b, sign of b
Number power(const Number& a, const Number& b);         // a ** b
Number negate(const Number& a);                         // -a
Number unary_plus(const Number& a);                     // +a

}  // namespace calc
