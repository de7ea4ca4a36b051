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

// The rules for doubles, each written once: the operations above apply them
// once the operands are doubles (after the divisor's zero test), and the
// evaluator calls them on the doubles it keeps unboxed. False where the
// operation fails. The result goes out through a reference: an optional double
// comes back through memory, and reading it stalls the per-sample path.
inline bool add_doubles(double a, double b, double& result) {
    result = a + b;
    return true;
}
inline bool subtract_doubles(double a, double b, double& result) {
    result = a - b;
    return true;
}
inline bool multiply_doubles(double a, double b, double& result) {
    result = a * b;
    return true;
}
inline bool negate_double(double a, double& result) {
    result = -a;  // 0.0 gives -0.0, NaN stays NaN
    return true;
}
bool true_divide_doubles(double a, double b, double& result);
bool floor_divide_doubles(double a, double b, double& result);
bool modulo_doubles(double a, double b, double& result);
bool power_doubles(double a, double b, double& result);

}  // namespace calc
