// Running a compiled expression: a small stack machine over Numbers.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/expression.h"

namespace calc {

namespace {

// Integer work allowed in one evaluation. Each operand and result costs its
// bits times (1 + bits / WORK_SCALE_BITS), since GMP's time grows faster than
// the size. Each operation is bounded by MAX_INTEGER_BITS; this bounds how much
// one text may ask for in all, so even a megabyte of huge powers fails within
// a fraction of a second instead of running for seconds and filling memory,
// while thousands of operations on 4300-digit integers still go through.
constexpr std::size_t WORK_SCALE_BITS = 16 * 1024;
constexpr std::size_t MAX_EVALUATION_WORK = std::size_t{1} << 29;

// Counts the integer bits that an evaluation handles; see MAX_EVALUATION_WORK.
class WorkMeter {
public:
    // False once the evaluation has done more than its share.
    [[nodiscard]] bool charge(const Number& n) {
        if (n.is_integer()) {
            // Whole limbs are precise enough here, and cheaper to read than bits.
            const std::size_t bits = mpz_size(n.integer().get_mpz_t()) * GMP_NUMB_BITS;
            used_ += bits * (1 + bits / WORK_SCALE_BITS);
        }
        return used_ <= MAX_EVALUATION_WORK;
    }

private:
    std::size_t used_ = 0;
};

// The bindings of a program's names in one table, looked up once; `override`
// (when named) takes the place of the table's binding for its name.
class ResolvedNames {
public:
    ResolvedNames(const std::vector<std::string>& names, const NameTable& extra_vars,
                  std::string_view override_name = {}, const Binding* override = nullptr) {
        if (names.size() > INLINE) {
            heap_.resize(names.size());
            data_ = heap_.data();
        }
        const NameTable& standard = standard_bindings();
        for (std::size_t i = 0; i < names.size(); ++i) {
            const Binding* binding = nullptr;
            if (override != nullptr && names[i] == override_name) binding = override;
            if (binding == nullptr) binding = extra_vars.find(names[i]);
            if (binding == nullptr) binding = standard.find(names[i]);
            if (binding == nullptr) complete_ = false;
            data_[i] = binding;
        }
    }
    ResolvedNames(const ResolvedNames&) = delete;
    ResolvedNames& operator=(const ResolvedNames&) = delete;

    // False when a name is bound nowhere: every evaluation then fails.
    bool complete() const { return complete_; }
    const Binding* const* data() const { return data_; }

private:
    static constexpr std::size_t INLINE = 8;
    std::array<const Binding*, INLINE> inline_{};
    std::vector<const Binding*> heap_;
    const Binding** data_ = inline_.data();
    bool complete_ = true;
};

}  // namespace

// The values of one evaluation, by stack position. A position refers to a
// constant or a bound value in place, and owns a value only once one has been
// computed there: pushing never copies an integer. Sized once per evaluate or
// evaluate_for_each call and reused for every sample.
class Expression::ValueStack {
public:
    explicit ValueStack(std::size_t capacity) : refs_(capacity), values_(capacity, Number(0.0)) {}

    void clear() { size_ = 0; }

    const Number& top() const { return *refs_[size_ - 1]; }
    const Number& below_top() const { return *refs_[size_ - 2]; }

    void push_ref(const Number* value) { refs_[size_++] = value; }

    // Replaces the top `count` values by `value`.
    void replace_top(std::size_t count, Number&& value) {
        size_ -= count;
        values_[size_] = std::move(value);
        refs_[size_] = &values_[size_];
        ++size_;
    }

    // The top `count` values side by side, as a function call takes them.
    std::span<const Number> top_values(std::size_t count) {
        if (count == 1) return {refs_[size_ - 1], 1};
        arguments_.clear();
        for (std::size_t i = size_ - count; i < size_; ++i) arguments_.push_back(*refs_[i]);
        return arguments_;
    }

private:
    std::vector<const Number*> refs_;
    std::vector<Number> values_;
    std::vector<Number> arguments_;
    std::size_t size_ = 0;
};

Result Expression::evaluate(const NameTable& extra_vars) const {
    const ResolvedNames names(names_, extra_vars);
    if (!names.complete()) return EvalError{};
    ValueStack stack(max_stack_);
    return run(names.data(), stack);
}

std::vector<Result> Expression::evaluate_for_each(const NameTable& extra_vars,
                                                  std::string_view variable,
                                                  std::span<const Number> values) const {
    Binding value = Number(0.0);
    const ResolvedNames names(names_, extra_vars, variable, &value);
    if (!names.complete()) return std::vector<Result>(values.size(), EvalError{});
    std::vector<Result> results;
    results.reserve(values.size());
    ValueStack stack(max_stack_);
    for (const Number& x : values) {
        std::get<Number>(value) = x;
        results.push_back(run(names.data(), stack));
    }
    return results;
}

Result Expression::run(const Binding* const* bindings, ValueStack& stack) const {
    stack.clear();
    WorkMeter work;
    for (const Instruction& instruction : code_) {
        switch (instruction.op) {
            case Op::push_constant:
                stack.push_ref(&constants_[instruction.arg].value);
                break;
            case Op::push_name: {
                const auto* value = std::get_if<Number>(bindings[instruction.arg]);
                if (value == nullptr) return EvalError{};  // a function used as a value
                stack.push_ref(value);
                break;
            }
            case Op::negate:
                if (!work.charge(stack.top())) return EvalError{};
                stack.replace_top(1, negate(stack.top()));
                break;
            case Op::call: {
                const auto* function = std::get_if<Function>(bindings[instruction.arg]);
                const auto count = static_cast<int>(instruction.count);
                if (function == nullptr || count < function->min_args ||
                    count > function->max_args) {
                    return EvalError{};
                }
                Result result = function->apply(stack.top_values(instruction.count));
                if (!result || !work.charge(*result)) return EvalError{};
                stack.replace_top(instruction.count, *std::move(result));
                break;
            }
            default: {
                const bool constant_right = instruction.constant_right;
                const Number& left = constant_right ? stack.top() : stack.below_top();
                const Number& right =
                    constant_right ? constants_[instruction.arg].value : stack.top();
                if (!work.charge(left) || !work.charge(right)) return EvalError{};
                const std::optional<double>* as_double =
                    constant_right ? &constants_[instruction.arg].as_double : nullptr;
                Result result = as_double && *as_double && left.is_double()
                                    ? apply_binary(instruction.op, left, **as_double)
                                    : apply_binary(instruction.op, left, right);
                if (!result || !work.charge(*result)) return EvalError{};
                stack.replace_top(constant_right ? 1 : 2, *std::move(result));
                break;
            }
        }
    }
    return stack.top();
}

Result Expression::apply_binary(Op op, const Number& a, const Number& b) {
    switch (op) {
        case Op::add:
            return add(a, b);
        case Op::subtract:
            return subtract(a, b);
        case Op::multiply:
            return multiply(a, b);
        case Op::true_divide:
            return true_divide(a, b);
        case Op::floor_divide:
            return floor_divide(a, b);
        case Op::modulo:
            return modulo(a, b);
        case Op::power:
            return power(a, b);
        default:
            return EvalError{};
    }
}

}  // namespace calc
