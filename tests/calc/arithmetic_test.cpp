// The operators on Numbers: exact integers, IEEE doubles, and the rules that
// decide every mixed, signed-zero, infinite and NaN case.
#include "calc/arithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <span>

#include "calc_test_support.h"

namespace {

using calc::Number;
using calc_test::big;
using calc_test::BinaryRow;
using calc_test::check;
using calc_test::FAILS;
using calc_test::INF;
using calc_test::N;
using calc_test::NaN;
using calc_test::NAN_;
using calc_test::Outcome;
using calc_test::pow10;
using calc_test::pow2;
using calc_test::same_outcome;

// The literal decides the kind of each operand: 2 builds an integer, 3.0 a double. Outcomes are
// compared by kind as well as value, so 2*3.0 has to give the double 6.0, and an integer 6 would
// fail the row.
TEST(Arithmetic, IntegersStayExactAndDoublesWin) {
    using namespace calc;
    // 2**53+1 is 9007199254740993, halfway between two doubles, so converting it rounds to the
    // even neighbour 9007199254740992 before 0.0 is added. 10**400 lies beyond the largest double,
    // about 1.8e308, so its conversion fails and the other operand no longer matters, not even in
    // a product with 0.0. In "0 + -0.0" the integer becomes 0.0, and zeros of opposite sign add up
    // to 0.0.
    const BinaryRow rows[] = {
        {"2+3", add, 2, 3, Number(5)},
        {"2+0.5", add, 2, 0.5, Number(2.5)},
        {"0.5-2", subtract, 0.5, 2, Number(-1.5)},
        {"2*3.0", multiply, 2, 3.0, Number(6.0)},
        {"10**30 * 10**30", multiply, N(pow10(30)), N(pow10(30)), N(pow10(60))},
        {"10**400 - 10**400", subtract, N(pow10(400)), N(pow10(400)), Number(0)},
        // The integer is converted before the double addition.
        {"(2**53+1) + 0.0", add, N(pow2(53) + 1), 0.0, Number(9007199254740992.0)},
        {"(2**53+1) * 1.0", multiply, N(pow2(53) + 1), 1.0, Number(9007199254740992.0)},
        {"10**400 + 1.0", add, N(pow10(400)), 1.0, FAILS},
        {"1.0 - 10**400", subtract, 1.0, N(pow10(400)), FAILS},
        {"10**400 * 0.0", multiply, N(pow10(400)), 0.0, FAILS},
        // Double overflow is a value, not a failure.
        {"1e308 + 1e308", add, 1e308, 1e308, Number(INF)},
        {"1e308 * 10", multiply, 1e308, 10, Number(INF)},
        {"inf - inf", subtract, INF, INF, NaN},
        {"0 * inf", multiply, 0, INF, NaN},
        {"nan + 1", add, NaN, 1, NaN},
        {"-0.0 + -0.0", add, -0.0, -0.0, Number(-0.0)},
        {"0.0 + -0.0", add, 0.0, -0.0, Number(0.0)},
        {"0 + -0.0", add, 0, -0.0, Number(0.0)},
        {"-1 * 0.0", multiply, -1, 0.0, Number(-0.0)},
        {"0.1 + 0.2", add, 0.1, 0.2, Number(0.30000000000000004)},
    };
    check(rows);
}

TEST(Arithmetic, Signs) {
    // Integers have a single zero, so the result must be the integer 0 and not the double -0.0.
    EXPECT_TRUE(same_outcome(calc::negate(0), Number(0)));
    EXPECT_TRUE(same_outcome(calc::negate(5), Number(-5)));
    EXPECT_TRUE(same_outcome(calc::negate(N(pow10(400))), N(-pow10(400))));
    // Computing 0.0 - x would give 0.0 here; the sign itself has to be flipped to reach -0.0.
    EXPECT_TRUE(same_outcome(calc::negate(0.0), Number(-0.0)));
    EXPECT_TRUE(same_outcome(calc::negate(-0.0), Number(0.0)));
    EXPECT_TRUE(same_outcome(calc::negate(INF), Number(-INF)));
    // Any NaN satisfies this line, so it does not pin the sign of the result.
    EXPECT_TRUE(same_outcome(calc::negate(NaN), NaN));
}

// Two integers divide exactly and round once; converting each operand first
// would round twice.
TEST(Arithmetic, TrueDivisionIsCorrectlyRounded) {
    using calc::true_divide;
    // DBL_MIN is 2**-1022, or 2**52 steps of the subnormal spacing 2**-1074. The quotient
    // (2**53-1)/2**1075 is 2**52 - 0.5 such steps, a tie that goes to the even count 2**52 and so
    // leaves the subnormals. (2**53-3)/2**1075 is 2**52 - 1.5 steps, and its even neighbour is
    // 2**52 - 2 = 4503599627370494, the count given to ldexp below.
    const double min_normal = DBL_MIN;
    const BinaryRow rows[] = {
        {"4/2", true_divide, 4, 2, Number(2.0)},
        {"10/4", true_divide, 10, 4, Number(2.5)},
        {"1/3", true_divide, 1, 3, Number(1.0 / 3.0)},
        {"-1/3", true_divide, -1, 3, Number(-1.0 / 3.0)},
        {"7/-2", true_divide, 7, -2, Number(-3.5)},
        {"(2**53+1)/1, a tie", true_divide, N(pow2(53) + 1), 1, Number(9007199254740992.0)},
        {"1698108225013510759/1627 (rounding twice gives ...652.5)", true_divide,
         big("1698108225013510759"), 1627, Number(1043705116787652.625)},
        {"10**400/10**399", true_divide, N(pow10(400)), N(pow10(399)), Number(10.0)},
        {"(10**400+1)/10**400", true_divide, N(pow10(400) + 1), N(pow10(400)), Number(1.0)},
        {"10**309/10", true_divide, N(pow10(309)), 10, Number(1e308)},
        {"10**400/1", true_divide, N(pow10(400)), 1, FAILS},
        {"10**400/-1", true_divide, N(pow10(400)), -1, FAILS},
        {"(2**1024-2**971)/1", true_divide, N(pow2(1024) - pow2(971)), 1, Number(DBL_MAX)},
        {"(2**1025-2**971)/2, ties up past the largest double", true_divide,
         N(pow2(1025) - pow2(971)), 2, FAILS},
        {"(2**1025-2**971-1)/2", true_divide, N(pow2(1025) - pow2(971) - 1), 2, Number(DBL_MAX)},
        // Subnormal quotients round once, at the subnormal spacing.
        {"1/2**1074", true_divide, 1, N(pow2(1074)), Number(5e-324)},
        {"-1/2**1074", true_divide, -1, N(pow2(1074)), Number(-5e-324)},
        {"1/2**1075, a tie, to even zero", true_divide, 1, N(pow2(1075)), Number(0.0)},
        {"1/-(2**1075)", true_divide, 1, N(-pow2(1075)), Number(-0.0)},
        {"3/2**1075, a tie, to even 2*5e-324", true_divide, 3, N(pow2(1075)), Number(1e-323)},
        {"-3/-(2**1075)", true_divide, -3, N(-pow2(1075)), Number(1e-323)},
        {"(2**100+1)/2**1175, just above the tie", true_divide, N(pow2(100) + 1), N(pow2(1175)),
         Number(5e-324)},
        {"2**2000/2**3074", true_divide, N(pow2(2000)), N(pow2(3074)), Number(5e-324)},
        {"(2**53-1)/2**1075, ties up to the smallest normal", true_divide, N(pow2(53) - 1),
         N(pow2(1075)), Number(min_normal)},
        {"(2**53-3)/2**1075, ties down", true_divide, N(pow2(53) - 3), N(pow2(1075)),
         Number(std::ldexp(4503599627370494.0, -1074))},
        {"1/10**400, far below the subnormals", true_divide, 1, N(pow10(400)), Number(0.0)},
        {"-1/10**400", true_divide, -1, N(pow10(400)), Number(-0.0)},
        {"0/5", true_divide, 0, 5, Number(0.0)},
        {"0/-5", true_divide, 0, -5, Number(-0.0)},
        {"0/-(10**400)", true_divide, 0, N(-pow10(400)), Number(-0.0)},
        // Any zero divisor fails, whatever the dividend.
        {"1/0", true_divide, 1, 0, FAILS},
        {"0/0", true_divide, 0, 0, FAILS},
        {"10**400/0", true_divide, N(pow10(400)), 0, FAILS},
        {"1.0/0", true_divide, 1.0, 0, FAILS},
        {"1/0.0", true_divide, 1, 0.0, FAILS},
        {"1/-0.0", true_divide, 1, -0.0, FAILS},
        {"inf/0.0", true_divide, INF, 0.0, FAILS},
        {"nan/0.0", true_divide, NaN, 0.0, FAILS},
        {"1.0/inf", true_divide, 1.0, INF, Number(0.0)},
        {"-1/inf", true_divide, -1, INF, Number(-0.0)},
        {"1e308/1e-10 overflows to inf", true_divide, 1e308, 1e-10, Number(INF)},
        {"inf/inf", true_divide, INF, INF, NaN},
        {"10**400/1.0", true_divide, N(pow10(400)), 1.0, FAILS},
        {"1.0/10**400", true_divide, 1.0, N(pow10(400)), FAILS},
    };
    // The quotient by 1627 ends in 652.587, and doubles of that size are 0.125 apart, so one
    // rounding gives 652.625. Converting the dividend first would lower it by 103, making the
    // quotient end in 652.524, which rounds to 652.5. Kinds matter too: 1/10**400 is an exact
    // integer division that rounds to 0.0, while 1.0/10**400 must convert its divisor and fails.
    check(rows);
}

// The quotient rounds toward minus infinity and the remainder takes the divisor's sign, so that a
// = q*b + r holds. For 7 and -3 the quotient is -3 and the remainder 7 - 9 = -2; truncation would
// give -2 and 1.
TEST(Arithmetic, IntegerFloorDivisionAndModuloRoundDown) {
    using calc::floor_divide;
    using calc::modulo;
    // 10**50 leaves 2 when divided by 7, so -(10**50) leaves 5. Subtracting that 5 first makes the
    // expected quotient an exact division, which matters because the / of mpz_class truncates
    // toward zero instead of flooring.
    const BinaryRow rows[] = {
        {"5//2", floor_divide, 5, 2, Number(2)},
        {"-7//2", floor_divide, -7, 2, Number(-4)},
        {"7//-2", floor_divide, 7, -2, Number(-4)},
        {"-7//-2", floor_divide, -7, -2, Number(3)},
        {"-7%3", modulo, -7, 3, Number(2)},
        {"7%-3", modulo, 7, -3, Number(-2)},
        {"-7%-3", modulo, -7, -3, Number(-1)},
        {"6%-3", modulo, 6, -3, Number(0)},
        {"0//-5", floor_divide, 0, -5, Number(0)},
        {"-(10**50) % 7", modulo, N(-pow10(50)), 7, Number(5)},
        {"-(10**50) // 7", floor_divide, N(-pow10(50)), 7, N((-pow10(50) - 5) / 7)},
        {"2**20000//2**19990", floor_divide, N(pow2(20000)), N(pow2(19990)), Number(1024)},
        {"(10**400+3) % 10**400", modulo, N(pow10(400) + 3), N(pow10(400)), Number(3)},
        {"5//0", floor_divide, 5, 0, FAILS},
        {"5%0", modulo, 5, 0, FAILS},
        {"10**400//0", floor_divide, N(pow10(400)), 0, FAILS},
    };
    // GMP's division functions raise an arithmetic exception on a zero divisor, so the last three
    // rows can yield EvalError only if the zero is caught before GMP divides.
    check(rows);
}

// fmod, then the quotient from it, then a correction toward minus infinity.
// 1//0.1 is 9.0 although 1/0.1 is exactly 10.0 in doubles.
TEST(Arithmetic, DoubleFloorDivisionAndModulo) {
    using calc::floor_divide;
    using calc::modulo;
    // For -7.5 and 2, fmod gives -1.5 and the quotient (-7.5+1.5)/2 = -3; the remainder's sign
    // differs from the divisor's, so 2 is added to it and 1 taken from the quotient, giving 0.5
    // and -4. The same step turns -1%inf into -1+inf = inf. For 2.3 and 0.7 the quotient comes out
    // just below 3, so it has to be rounded to the nearest whole number: a plain floor would give
    // 2.
    const BinaryRow rows[] = {
        {"7.5//2", floor_divide, 7.5, 2, Number(3.0)},
        {"7.5%2", modulo, 7.5, 2, Number(1.5)},
        {"-7.5//2", floor_divide, -7.5, 2, Number(-4.0)},
        {"-7.5%2", modulo, -7.5, 2, Number(0.5)},
        {"9//0.5", floor_divide, 9, 0.5, Number(18.0)},
        {"9%0.5", modulo, 9, 0.5, Number(0.0)},
        {"-7//2.0", floor_divide, -7, 2.0, Number(-4.0)},
        {"-7%2.0", modulo, -7, 2.0, Number(1.0)},
        {"7//-2.0", floor_divide, 7, -2.0, Number(-4.0)},
        {"7%-2.0", modulo, 7, -2.0, Number(-1.0)},
        {"1//0.1", floor_divide, 1, 0.1, Number(9.0)},
        {"1%0.1", modulo, 1, 0.1, Number(0.09999999999999995)},
        {"3//0.1", floor_divide, 3, 0.1, Number(29.0)},
        {"2.3//0.7, quotient just below 3", floor_divide, 2.3, 0.7, Number(3.0)},
        {"2.3%0.7", modulo, 2.3, 0.7, Number(0.19999999999999996)},
        // Zeros take their sign from the rules, not from the operands' order.
        {"0.0//-1", floor_divide, 0.0, -1, Number(-0.0)},
        {"0.0%-1", modulo, 0.0, -1, Number(-0.0)},
        {"6%-3.0", modulo, 6, -3.0, Number(-0.0)},
        {"6//-3.0", floor_divide, 6, -3.0, Number(-2.0)},
        {"-6%3.0", modulo, -6, 3.0, Number(0.0)},
        {"-0.0//5", floor_divide, -0.0, 5, Number(-0.0)},
        {"-0.0%5", modulo, -0.0, 5, Number(0.0)},
        // Infinite divisors.
        {"1//inf", floor_divide, 1, INF, Number(0.0)},
        {"1%inf", modulo, 1, INF, Number(1.0)},
        {"-1//inf", floor_divide, -1, INF, Number(-1.0)},
        {"-1%inf", modulo, -1, INF, Number(INF)},
        {"1//-inf", floor_divide, 1, -INF, Number(-1.0)},
        {"1%-inf", modulo, 1, -INF, Number(-INF)},
        {"inf//1", floor_divide, INF, 1, NaN},
        {"inf%1", modulo, INF, 1, NaN},
        {"nan//1", floor_divide, NaN, 1, NaN},
        {"1%nan", modulo, 1, NaN, NaN},
        // Zero divisors and unconvertible integers fail.
        {"5.0//0.0", floor_divide, 5.0, 0.0, FAILS},
        {"5%0.0", modulo, 5, 0.0, FAILS},
        {"5.0//-0.0", floor_divide, 5.0, -0.0, FAILS},
        {"inf%0", modulo, INF, 0, FAILS},
        {"nan//0.0", floor_divide, NaN, 0.0, FAILS},
        {"10**400//1.0", floor_divide, N(pow10(400)), 1.0, FAILS},
        {"10**400%2.0", modulo, N(pow10(400)), 2.0, FAILS},
    };
    // A zero remainder takes the divisor's sign: fmod(-6, 3) is -0.0, yet the row expects 0.0. A
    // zero quotient takes the sign of the true quotient, so 0.0//-1 is -0.0. The zero divisor is
    // tested before NaN or infinity can spread, which is why nan//0.0 fails while nan//1 is NaN.
    check(rows);
}

// Two integers give an exact integer as long as the exponent is not negative. A negative exponent
// changes the kind of the result, so 1**-1 is the double 1.0 and not the integer 1.
TEST(Arithmetic, IntegerPower) {
    using calc::power;
    // With a negative exponent both operands must fit a double. (10**400)**-1 therefore fails on
    // converting its base, although the true value would round to 0.0, whereas 2**-2000 converts
    // and simply underflows.
    const BinaryRow rows[] = {
        {"2**100", power, 2, 100, N(pow2(100))},
        {"0**0", power, 0, 0, Number(1)},
        {"(-2)**3", power, -2, 3, Number(-8)},
        {"(-2)**2", power, -2, 2, Number(4)},
        {"(10**400)**0", power, N(pow10(400)), 0, Number(1)},
        {"(10**400)**1", power, N(pow10(400)), 1, N(pow10(400))},
        // A negative exponent makes it a double power.
        {"2**-1", power, 2, -1, Number(0.5)},
        {"10**-1", power, 10, -1, Number(0.1)},
        {"(-8)**-1", power, -8, -1, Number(-0.125)},
        {"1**-1", power, 1, -1, Number(1.0)},
        {"0**-1", power, 0, -1, FAILS},
        {"2**-2000 underflows to zero", power, 2, -2000, Number(0.0)},
        {"(10**400)**-1", power, N(pow10(400)), -1, FAILS},
    };
    check(rows);
}

// One block per rule, in the order in which the rules are tried.
TEST(Arithmetic, DoublePowerRules) {
    using calc::power;
    // Several rows match more than one rule, and the earlier rule has to win. 0.0**-inf is inf by
    // rule 4, though rule 6 would fail a zero base with a negative exponent. (-inf)**0.5 is inf by
    // rule 5, though rule 7 refuses fractional exponents of negative bases. Moving a rule changes
    // such results.
    const BinaryRow rows[] = {
        // 1. A zero exponent gives 1.0, even for NaN and zero.
        {"nan**0.0", power, NaN, 0.0, Number(1.0)},
        {"nan**0", power, NaN, 0, Number(1.0)},
        {"0.0**-0.0", power, 0.0, -0.0, Number(1.0)},
        {"inf**0", power, INF, 0, Number(1.0)},
        // 2. A NaN base.
        {"nan**1", power, NaN, 1, NaN},
        {"nan**nan", power, NaN, NaN, NaN},
        // 3. A NaN exponent: only 1.0 survives it.
        {"1.0**nan", power, 1.0, NaN, Number(1.0)},
        {"1**nan", power, 1, NaN, Number(1.0)},
        {"-1.0**nan", power, -1.0, NaN, NaN},
        {"0.0**nan", power, 0.0, NaN, NaN},
        // 4. An infinite exponent, checked before a zero base can fail.
        {"(-1.0)**inf", power, -1.0, INF, Number(1.0)},
        {"1.0**-inf", power, 1.0, -INF, Number(1.0)},
        {"2.0**inf", power, 2.0, INF, Number(INF)},
        {"0.5**inf", power, 0.5, INF, Number(0.0)},
        {"2**-inf", power, 2, -INF, Number(0.0)},
        {"0.5**-inf", power, 0.5, -INF, Number(INF)},
        {"0.0**-inf", power, 0.0, -INF, Number(INF)},
        {"(-0.0)**inf", power, -0.0, INF, Number(0.0)},
        {"(-2.0)**inf", power, -2.0, INF, Number(INF)},
        {"(-0.5)**inf", power, -0.5, INF, Number(0.0)},
        {"(-inf)**-inf", power, -INF, -INF, Number(0.0)},
        // 5. An infinite base.
        {"inf**3", power, INF, 3, Number(INF)},
        {"(-inf)**3", power, -INF, 3, Number(-INF)},
        {"(-inf)**2", power, -INF, 2, Number(INF)},
        {"(-inf)**0.5", power, -INF, 0.5, Number(INF)},
        {"(-inf)**1e300", power, -INF, 1e300, Number(INF)},
        {"(-inf)**-3", power, -INF, -3, Number(-0.0)},
        {"(-inf)**-2", power, -INF, -2, Number(0.0)},
        {"(-inf)**-0.5", power, -INF, -0.5, Number(0.0)},
        {"inf**-1", power, INF, -1, Number(0.0)},
        // 6. A zero base.
        {"0.0**-1", power, 0.0, -1, FAILS},
        {"(-0.0)**-2", power, -0.0, -2, FAILS},
        {"0.0**-0.5", power, 0.0, -0.5, FAILS},
        {"0**-1.5", power, 0, -1.5, FAILS},
        {"(-0.0)**3", power, -0.0, 3, Number(-0.0)},
        {"(-0.0)**2", power, -0.0, 2, Number(0.0)},
        {"(-0.0)**0.5", power, -0.0, 0.5, Number(0.0)},
        {"0.0**5", power, 0.0, 5, Number(0.0)},
        // 7. A negative base: whole exponents only, sign from oddness.
        {"(-2.0)**3", power, -2.0, 3, Number(-8.0)},
        {"(-2.0)**-3", power, -2.0, -3, Number(-0.125)},
        {"(-2.0)**-2", power, -2.0, -2, Number(0.25)},
        {"(-2)**0.5", power, -2, 0.5, FAILS},
        {"(-8)**(1/3)", power, -8, 1.0 / 3.0, FAILS},
        {"(-1.0)**0.5, before the 1.0 rule", power, -1.0, 0.5, FAILS},
        {"(-1.0)**(10**30)", power, -1.0, N(pow10(30)), Number(1.0)},
        {"(-1.0)**(2**53+1), an even double", power, -1.0, N(pow2(53) + 1), Number(1.0)},
        {"(-2.0)**-2001 underflows to -0.0", power, -2.0, -2001, Number(-0.0)},
        {"(-0.5)**1e300", power, -0.5, 1e300, Number(0.0)},
        {"(-2.0)**1025 overflows", power, -2.0, 1025, FAILS},
        // 8. A base of 1.0.
        {"1.0**1e308", power, 1.0, 1e308, Number(1.0)},
        {"1**0.5", power, 1, 0.5, Number(1.0)},
        {"(-1.0)**3", power, -1.0, 3, Number(-1.0)},
        {"(-1.0)**2.0", power, -1.0, 2.0, Number(1.0)},
        // 9. The library's pow; an infinite result fails, underflow does not.
        {"4**0.5", power, 4, 0.5, Number(2.0)},
        {"2.0**0.5", power, 2.0, 0.5, Number(1.4142135623730951)},
        {"0.5**-1", power, 0.5, -1, Number(2.0)},
        {"2.0**1023", power, 2.0, 1023, Number(std::ldexp(1.0, 1023))},
        {"2.0**-1074", power, 2.0, -1074, Number(5e-324)},
        {"2.0**1024", power, 2.0, 1024, FAILS},
        {"10.0**400", power, 10.0, 400, FAILS},
        {"1e308**2", power, 1e308, 2, FAILS},
        {"1.5**1e10", power, 1.5, 1e10, FAILS},
        {"0.5**1e10", power, 0.5, 1e10, Number(0.0)},
        {"10.0**-400", power, 10.0, -400, Number(0.0)},
        {"2**1024.0, an integer base", power, 2, 1024.0, FAILS},
        // The integer operand is converted before any rule applies.
        {"(10**400)**0.5", power, N(pow10(400)), 0.5, FAILS},
        {"(10**400)**0.0", power, N(pow10(400)), 0.0, FAILS},
        {"1.0**(10**400)", power, 1.0, N(pow10(400)), FAILS},
        {"nan**(10**400)", power, NaN, N(pow10(400)), FAILS},
        {"2**-(10**400)", power, 2, N(-pow10(400)), FAILS},
    };
    // Oddness is judged on the converted exponent. Doubles from 2**53 upward are whole and even,
    // so 2**53+1 becomes 2**53 and (-1.0)**(2**53+1) is 1.0, and 1e300 counts as even as well.
    // Unlike add and multiply, which return inf on double overflow, power fails when finite
    // operands overflow, as in 2.0**1024.
    check(rows);
}

// Integer results are sized before GMP runs, so these fail at once instead of
// allocating gigabytes; results of ordinary size stay exact.
TEST(Arithmetic, IntegerSizeBound) {
    using calc::power;
    // Each factor is 2**(MAX_INTEGER_BITS/2 + 1), itself well inside the bound, but their product
    // is about 2**(MAX_INTEGER_BITS + 2). The row therefore tests the size check of multiply and
    // not the size of its operands.
    const mpz_class half_bound = pow2(calc::MAX_INTEGER_BITS / 2 + 1);
    const BinaryRow rows[] = {
        {"9**(9**9)", power, 9, 387420489, FAILS},
        {"10**(10**10)", power, 10, N(pow10(10)), FAILS},
        {"2**(2**40)", power, 2, N(pow2(40)), FAILS},
        {"(-2)**(2**40)", power, -2, N(pow2(40)), FAILS},
        {"(10**4000)**(10**4000)", power, N(pow10(4000)), N(pow10(4000)), FAILS},
        {"2**(2*MAX_INTEGER_BITS)", power, 2, static_cast<int>(2 * calc::MAX_INTEGER_BITS), FAILS},
        {"a product past the bound", calc::multiply, N(half_bound), N(half_bound), FAILS},
        // Bases 0, 1 and -1 stay small whatever the exponent.
        {"1**(10**100)", power, 1, N(pow10(100)), Number(1)},
        {"0**(10**100)", power, 0, N(pow10(100)), Number(0)},
        {"(-1)**(10**100)", power, -1, N(pow10(100)), Number(1)},
        {"(-1)**(10**100+1)", power, -1, N(pow10(100) + 1), Number(-1)},
        // Far beyond the text limit, still exact.
        {"2**100000", power, 2, 100000, N(pow2(100000))},
        {"(10**4300)**2", power, N(pow10(4300)), 2, N(pow10(8600))},
    };
    // 10**100 fits no machine word, so the rows with bases 0, 1 and -1 need an answer from the
    // base and the exponent's parity alone: 10**100 is even and gives 1, one more is odd and gives
    // -1. (10**4300)**2 has 8601 digits, too long to show as text, but only about 28,600 bits.
    check(rows);
}

}  // namespace
