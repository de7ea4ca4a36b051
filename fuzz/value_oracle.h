// A second, deliberately plain evaluator of the expression language, to check
// the real one against: its own reading of the text (tokens, then a recursive
// descent into a tree) and a recursive evaluation of the tree, over the same
// calc:: arithmetic and functions. It shares no parser, code or stack machine
// with Expression, so a fault in those shows as a different value.
#pragma once

#include <cstdint>
#include <string_view>

#include "calc/expression.h"
#include "calc/number.h"

namespace oracle {

struct Verdict {
    // Whether the oracle could decide. It gives up, and nothing is to be
    // compared, only when the text chains powers beyond its own recursion
    // limit, or when its count of integer work exceeds
    // MAX_EVALUATION_WORK. It counts each operation as the evaluator charges
    // it, and every negation (the evaluator folds a run of signs to one and a
    // negated literal to a constant), so its count is never below the
    // evaluator's: when it decides, the evaluator is within its bound too.
    bool decided = true;
    calc::Result result = calc::EvalError{};
    // The oracle's count of integer work, up to where it stopped.
    std::uint64_t work = 0;
};

// `text` evaluated with the standard bindings plus `names`, as safe_eval does.
Verdict evaluate(std::string_view text, const calc::NameTable& names = {});

}  // namespace oracle
