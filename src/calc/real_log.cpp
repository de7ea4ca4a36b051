// The fast paths of the logarithms and of pow.
#include "calc/double_double.h"
#include "calc/real_fast.h"

namespace calc::real::fast {

std::optional<double> log(double) {
    return std::nullopt;
}
std::optional<double> log10(double) {
    return std::nullopt;
}
std::optional<double> log2(double) {
    return std::nullopt;
}
std::optional<double> pow(double, double) {
    return std::nullopt;
}

}  // namespace calc::real::fast
