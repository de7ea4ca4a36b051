// sin, cos and tan: the fast path against MPFR's correctly rounded doubles.
#include <gtest/gtest.h>

#include "calc/real_fast.h"
#include "calc/real_functions.h"
#include "calc/real_mpfr.h"
