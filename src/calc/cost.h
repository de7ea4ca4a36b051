// What integer operations cost, and the meter that bounds one evaluation's
// integer work (MAX_EVALUATION_WORK). Private to the evaluator.
//
// The cost model. A unit is about a nanosecond of GMP time on a current
// desktop core. Each integer operation is weighed before it runs by what it
// takes for operands of its size: additions, subtractions and negations
// linearly; products along GMP's schoolbook, Toom and FFT curve (n**2 up to 32
// limbs, then n**1.55, then n**1.4); quotients and remainders as 1.8 products
// of the quotient by the divisor; true quotients as three linear passes;
// powers as 0.3 products of the result's size, that size being the power's own
// estimate (power_bits in number.h). The curve was fitted to the evaluator's
// own times for random operands of 1 to 8000 limbs (64 bits each): up to 4300
// digits (224 limbs) it is within about a fifth of the measured time, and above
// that it errs on the high side. So a text whose integers stay within 4300
// digits evaluates exactly when its work fits MAX_EVALUATION_WORK: 10**4299
// followed by 18,683 times "+1" costs under 3 million units.
#pragma once

#include <cstdint>
#include <span>

#include "calc/number.h"

namespace calc::cost {

// Units of MAX_EVALUATION_WORK (about a nanosecond) that each operation takes
// for its operands, before it runs. Only integers cost: an operation with a
// double operand is a double one, and converting an integer that fits a double
// is cheap while a larger one fails on its size alone.
std::uint64_t sum(const Number& a, const Number& b);  // a + b, a - b
std::uint64_t product(const Number& a, const Number& b);
std::uint64_t true_quotient(const Number& a, const Number& b);   // a / b
std::uint64_t floor_division(const Number& a, const Number& b);  // a // b, a % b
std::uint64_t power(const Number& a, const Number& b);
// Reading or writing one integer once: a negation, a function's argument or result.
std::uint64_t integer(const Number& value);

// Counts the integer work of one evaluation. Every charge depends only on the
// operation and its operands, so the total does not depend on the order of the
// operations: a plot that computes part of a text once and the rest per sample
// reaches the bound exactly when evaluating the sample alone would.
class WorkMeter {
public:
    explicit WorkMeter(std::uint64_t used = 0) : used_(used) {}

    // False once the evaluation has done more than its share.
    [[nodiscard]] bool charge(std::uint64_t units) {
        used_ = units > MAX_EVALUATION_WORK ? MAX_EVALUATION_WORK + 1 : used_ + units;
        return used_ <= MAX_EVALUATION_WORK;
    }
    std::uint64_t used() const { return used_; }

private:
    std::uint64_t used_ = 0;
};

}  // namespace calc::cost
