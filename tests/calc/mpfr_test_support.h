// An MPFR number for the double functions' tests, which check the fast paths' tables and
// constants against values computed well beyond a double.
#pragma once

#include <mpfr.h>

namespace calc_test {

// A number of `bits` bits, freed with its scope.
template <mpfr_prec_t bits>
struct Big {
    mpfr_t v;
    Big() { mpfr_init2(v, bits); }
    ~Big() { mpfr_clear(v); }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
};

}  // namespace calc_test
