// The fast paths of the double functions (real_functions.h): each gives the correctly rounded
// double, or nothing where its own error bound cannot tell which double that is (about one
// argument in several thousand, and arguments outside the range it handles); the slow path
// (real_mpfr.h) then decides. Kept apart so that tests can check each path alone.
#pragma once

#include <optional>

namespace calc::real::fast {

std::optional<double> sin(double x);
std::optional<double> cos(double x);
std::optional<double> tan(double x);
std::optional<double> log(double x);
std::optional<double> log10(double x);
std::optional<double> log2(double x);
std::optional<double> pow(double x, double y);

}  // namespace calc::real::fast
