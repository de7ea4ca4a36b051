// The cost model never charges more than the fuzzers' value oracle counts: the
// oracle weighs each integer operation by simple bounds of its own, and tells a
// failure of the evaluator's bound on work from a wrong failure by them.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "calc/cost.h"
#include "calc/number.h"
#include "calc_test_support.h"
#include "value_oracle.h"

namespace {

using calc::Number;

// An integer of `limbs` limbs (zero for none), all of its bits set when `full`.
Number of_limbs(std::size_t limbs, bool full) {
    if (limbs == 0) return Number(0);
    mpz_class value = calc_test::pow2(64 * limbs - 1);
    if (full) value = 2 * value - 1;
    return Number(value);
}

std::size_t limbs(const Number& n) {
    return mpz_size(n.integer().get_mpz_t());
}

// Sizes from 0 to beyond MAX_INTEGER_BITS (16,384 limbs), densely where the
// cost model changes curve.
std::vector<std::size_t> sizes() {
    std::vector<std::size_t> all;
    for (std::size_t n = 0; n <= 40; ++n) all.push_back(n);
    for (std::size_t n = 48; n <= 20000; n = n * 5 / 4) all.push_back(n);
    for (const std::size_t n : {224, 255, 256, 257, 16384, 16385, 32768}) all.push_back(n);
    return all;
}

TEST(CostModel, ChargesStayWithinTheOraclesBounds) {
    namespace bounds = oracle::bounds;
    const std::vector<std::size_t> all = sizes();
    std::vector<Number> full;
    std::vector<Number> sparse;
    for (const std::size_t n : all) {
        full.push_back(of_limbs(n, true));
        sparse.push_back(of_limbs(n, false));
    }
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::size_t n = all[i];
        const Number& a = full[i];
        EXPECT_LE(calc::cost::integer(a), bounds::integer(n)) << n;
        for (std::size_t j = 0; j < all.size(); ++j) {
            const std::size_t m = all[j];
            SCOPED_TRACE(testing::Message() << n << " and " << m << " limbs");
            const Number& b = j % 2 == 0 ? full[j] : sparse[j];
            EXPECT_LE(calc::cost::sum(a, b), bounds::sum(n, m));
            EXPECT_LE(calc::cost::product(a, b), bounds::product(n, m));
            EXPECT_LE(calc::cost::true_quotient(a, b), bounds::true_quotient(n, m));
            EXPECT_LE(calc::cost::floor_division(a, b), bounds::floor_division(n, m));
        }
    }
}

TEST(CostModel, PowerChargesStayWithinTheOraclesBounds) {
    // Bases with and without factors of two, up to results of MAX_INTEGER_BITS.
    const struct {
        mpz_class base;
        std::vector<unsigned long> exponents;
    } powers[] = {
        {2, {0, 1, 64, 1000, 1048576}},
        {3, {1, 2, 40, 41, 1000, 4500, 30000, 330000, 661000}},
        {-7, {3, 2540, 5080, 100000}},
        {6, {10, 1000, 100000, 400000}},
        {calc_test::pow10(300), {1, 2, 14, 100, 1000}},
        {calc_test::pow2(5000) * 3, {1, 2, 100, 200}},
        {calc_test::pow2(64 * 16384) - 1, {1}},
    };
    for (const auto& [base, exponents] : powers) {
        for (const unsigned long exponent : exponents) {
            SCOPED_TRACE(testing::Message() << base.get_str().substr(0, 20) << "**" << exponent);
            mpz_class result;
            mpz_pow_ui(result.get_mpz_t(), base.get_mpz_t(), exponent);
            EXPECT_LE(calc::cost::power(Number(base), Number(mpz_class(exponent))),
                      oracle::bounds::power(limbs(Number(result))));
        }
    }
    // A power too large to compute is charged as one that fails at once.
    EXPECT_LE(calc::cost::power(Number(3), Number(700000)), oracle::bounds::power(0));
    EXPECT_LE(calc::cost::power(Number(3), Number(calc_test::pow10(30))), oracle::bounds::power(0));
}

}  // namespace
