// The fast paths of sin, cos and tan.
#include "calc/double_double.h"
#include "calc/real_fast.h"

namespace calc::real::fast {

std::optional<double> sin(double) {
    return std::nullopt;
}
std::optional<double> cos(double) {
    return std::nullopt;
}
std::optional<double> tan(double) {
    return std::nullopt;
}

}  // namespace calc::real::fast
