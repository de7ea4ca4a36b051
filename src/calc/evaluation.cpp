// Running a compiled expression: a small stack machine over Numbers, and the
// plotter's plan that computes once what does not depend on the plotted variable.
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/expression.h"

namespace calc {

namespace {

// ---------------------------------------------------------------------------
// What integer operations cost, in the units of MAX_EVALUATION_WORK (about a
// nanosecond). Fitted to the evaluator's own times for random operands of 1 to
// 8000 limbs (64 bits each): up to 4300 digits (224 limbs) the fit is within
// about a fifth of the measured time, and above that it errs on the high side.

constexpr double OPERATION_COST = 20;  // allocation and dispatch of an integer result

double limbs_of(const mpz_class& z) {
    return static_cast<double>(mpz_size(z.get_mpz_t()));
}

double linear_cost(double limbs) {
    return OPERATION_COST + 0.35 * limbs;
}

// n by m limbs: schoolbook, then Toom, then FFT; an unbalanced product as
// n / m balanced ones of the smaller size.
double product_cost(double n, double m) {
    if (m > n) std::swap(n, m);
    if (m < 1) return OPERATION_COST;
    double balanced;
    if (m <= 32) {
        balanced = 0.7 * m * m;
    } else if (m <= 256) {
        balanced = 716.8 * std::pow(m / 32, 1.55);
    } else {
        balanced = 18000 * std::pow(m / 256, 1.4);
    }
    return OPERATION_COST + balanced * (n / m);
}

// A quotient or remainder of n limbs by m limbs: under two products of the
// quotient by the divisor.
double division_cost(double n, double m) {
    if (n < m) return linear_cost(n + m);
    return 1.8 * product_cost(n - m + 1, m) + 2 * n;
}

// base ** exponent for integers, exponent >= 0, by repeated squaring: about a
// third of a product of the result's size.
double power_cost(const mpz_class& base, const mpz_class& exponent) {
    if (sgn(exponent) == 0 || mpz_cmpabs_ui(base.get_mpz_t(), 1) <= 0) return OPERATION_COST;
    long base_exponent = 0;
    const double mantissa = mpz_get_d_2exp(&base_exponent, base.get_mpz_t());
    const double log2_base = static_cast<double>(base_exponent) + std::log2(std::fabs(mantissa));
    const double e = exponent.get_d();
    const double result_limbs = std::max(1.0, log2_base * e / GMP_NUMB_BITS);
    // Beyond MAX_INTEGER_BITS the power fails before it runs.
    if (!(result_limbs <= 2.0 * MAX_INTEGER_BITS / GMP_NUMB_BITS)) return OPERATION_COST;
    // GMP takes the base's factors of two out first: only its odd part is
    // squared, and 2**1000000 is a shift.
    const double twos = static_cast<double>(mpz_scan1(base.get_mpz_t(), 0));
    const double odd_limbs = std::max(1.0, (log2_base - twos) * e / GMP_NUMB_BITS);
    return 100 + 0.3 * product_cost(odd_limbs, odd_limbs) + 2 * result_limbs;
}

// A double operand makes the operation a double one; converting an integer
// that fits a double is cheap, and a larger one fails on its size alone.
bool both_integers(const Number& a, const Number& b) {
    return a.is_integer() && b.is_integer();
}

std::uint64_t to_units(double cost) {
    constexpr double LIMIT = 1e18;
    return cost < LIMIT ? static_cast<std::uint64_t>(cost) : static_cast<std::uint64_t>(LIMIT);
}

std::uint64_t integer_cost(const Number& value) {
    return value.is_integer() ? to_units(linear_cost(limbs_of(value.integer()))) : 0;
}

}  // namespace

// Counts the integer work of one evaluation; see MAX_EVALUATION_WORK. Every
// charge depends only on the operation and its operands, so the total does not
// depend on the order of the operations: a plot that computes part of a text
// once and the rest per sample reaches the bound exactly when evaluating the
// sample alone would.
class Expression::WorkMeter {
public:
    explicit WorkMeter(std::uint64_t used = 0) : used_(used) {}

    // False once the evaluation has done more than its share.
    [[nodiscard]] bool charge(std::uint64_t units) {
        used_ = units > MAX_EVALUATION_WORK ? MAX_EVALUATION_WORK + 1 : used_ + units;
        return used_ <= MAX_EVALUATION_WORK;
    }
    std::uint64_t used() const { return used_; }

    static std::uint64_t binary(Op op, const Number& a, const Number& b) {
        if (!both_integers(a, b)) return 0;
        const double n = limbs_of(a.integer());
        const double m = limbs_of(b.integer());
        switch (op) {
            case Op::add:
            case Op::subtract:
                return to_units(linear_cost(std::max(n, m)));
            case Op::multiply:
                return to_units(product_cost(n, m));
            case Op::true_divide:
                return to_units(3 * linear_cost(n + m));
            case Op::floor_divide:
            case Op::modulo:
                return to_units(division_cost(n, m));
            case Op::power:
                return sgn(b.integer()) < 0 ? 0 : to_units(power_cost(a.integer(), b.integer()));
            default:
                return 0;
        }
    }
    static std::uint64_t negation(const Number& a) { return integer_cost(a); }
    // A function reads each integer argument once (a logarithm splits it) and
    // may give an integer.
    static std::uint64_t call(std::span<const Number> arguments) {
        std::uint64_t units = 0;
        for (const Number& argument : arguments) units += integer_cost(argument);
        return units;
    }
    static std::uint64_t result(const Number& value) { return integer_cost(value); }

    // The operations as every interpreter of the code runs them: charged first,
    // so that work beyond the bound never reaches GMP.
    Result negated(const Number& a) {
        if (!charge(negation(a))) return EvalError{};
        return negate(a);
    }
    Result called(const Function& function, std::span<const Number> arguments) {
        if (!charge(call(arguments))) return EvalError{};
        Result value = function.apply(arguments);
        if (!value || !charge(result(*value))) return EvalError{};
        return value;
    }
    Result applied(Op op, const Number& a, const Number& b) {
        if (!charge(binary(op, a, b))) return EvalError{};
        return apply_binary(op, a, b);
    }

private:
    std::uint64_t used_ = 0;
};

// The values of one evaluation, by stack position. A position refers to a
// constant or a bound value in place, and owns a value only once one has been
// computed there: pushing never copies an integer. Sized once per evaluate or
// evaluate_for_each call and reused for every sample.
class Expression::ValueStack {
public:
    explicit ValueStack(std::size_t capacity) : refs_(capacity), values_(capacity, Number(0.0)) {}

    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }

    const Number& top() const { return *refs_[size_ - 1]; }
    const Number& below_top() const { return *refs_[size_ - 2]; }
    const Number& at(std::size_t position) const { return *refs_[position]; }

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

namespace {

// The bindings of a program's names in one table, looked up once; `override`
// (when named) takes the place of the table's binding for its name.
std::vector<const Binding*> resolve(const std::vector<std::string>& names,
                                    const NameTable& extra_vars,
                                    std::string_view override_name = {},
                                    const Binding* override = nullptr) {
    std::vector<const Binding*> bindings(names.size());
    const NameTable& standard = standard_bindings();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Binding* binding = nullptr;
        if (override != nullptr && names[i] == override_name) binding = override;
        if (binding == nullptr) binding = extra_vars.find(names[i]);
        if (binding == nullptr) binding = standard.find(names[i]);
        bindings[i] = binding;
    }
    return bindings;
}

// A result that is double on both sides when one operand is a double and the
// other a constant known as a double: the conversion is done once for all.
template <typename Apply>
Result with_known_double(const Number& other, const std::optional<double>& known, bool known_left,
                         const Number& known_value, Apply apply) {
    if (known && other.is_double()) {
        const Number converted(*known);
        return known_left ? apply(converted, other) : apply(other, converted);
    }
    return known_left ? apply(known_value, other) : apply(other, known_value);
}

}  // namespace

bool Expression::bindings_fit(const Binding* const* bindings) const {
    for (const Instruction& instruction : code_) {
        if (instruction.op == Op::push_name) {
            const Binding* binding = bindings[instruction.arg];
            if (binding == nullptr || !std::holds_alternative<Number>(*binding)) return false;
        } else if (instruction.op == Op::call) {
            const Binding* binding = bindings[instruction.arg];
            const auto* function = binding ? std::get_if<Function>(binding) : nullptr;
            const auto count = static_cast<int>(instruction.count);
            if (function == nullptr || count < function->min_args || count > function->max_args) {
                return false;
            }
        }
    }
    return true;
}

std::size_t Expression::stack_depth() const {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    for (std::size_t pc = 0; pc < code_.size();) {
        const Instruction& instruction = code_[pc++];
        switch (instruction.op) {
            case Op::push_constant:
            case Op::push_name:
                ++depth;
                break;
            case Op::negate:
                break;
            case Op::call:
                depth = depth - instruction.count + 1;
                break;
            case Op::jump:
                pc = instruction.arg;
                break;
            default:
                if (instruction.operands == Operands::stack ||
                    instruction.operands == Operands::swapped) {
                    --depth;
                }
                break;
        }
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

Result Expression::evaluate(const NameTable& extra_vars) const {
    const std::vector<const Binding*> bindings = resolve(names_, extra_vars);
    if (!bindings_fit(bindings.data())) return EvalError{};
    ValueStack stack(max_stack_);
    WorkMeter work;
    return run(bindings.data(), stack, work);
}

Result Expression::run(const Binding* const* bindings, ValueStack& stack, WorkMeter& work) const {
    stack.clear();
    for (std::size_t pc = 0; pc < code_.size();) {
        const Instruction& instruction = code_[pc++];
        switch (instruction.op) {
            case Op::push_constant:
                stack.push_ref(&constants_[instruction.arg].value);
                break;
            case Op::push_name:
                stack.push_ref(&std::get<Number>(*bindings[instruction.arg]));
                break;
            case Op::jump:
                pc = instruction.arg;
                break;
            case Op::negate: {
                Result result = work.negated(stack.top());
                if (!result) return EvalError{};
                stack.replace_top(1, *std::move(result));
                break;
            }
            case Op::call: {
                const Function& function = std::get<Function>(*bindings[instruction.arg]);
                Result result = work.called(function, stack.top_values(instruction.count));
                if (!result) return EvalError{};
                stack.replace_top(instruction.count, *std::move(result));
                break;
            }
            default: {
                const auto apply = [&](const Number& a, const Number& b) {
                    return work.applied(instruction.op, a, b);
                };
                Result result = EvalError{};
                std::size_t popped = 1;
                switch (instruction.operands) {
                    case Operands::stack:
                        result = apply(stack.below_top(), stack.top());
                        popped = 2;
                        break;
                    case Operands::swapped:
                        result = apply(stack.top(), stack.below_top());
                        popped = 2;
                        break;
                    case Operands::constant_right:
                    case Operands::constant_left: {
                        const Constant& constant = constants_[instruction.arg];
                        result = with_known_double(stack.top(), constant.as_double,
                                                   instruction.operands == Operands::constant_left,
                                                   constant.value, apply);
                        break;
                    }
                }
                if (!result) return EvalError{};
                stack.replace_top(popped, *std::move(result));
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

// ---------------------------------------------------------------------------
// A plot: the program split, for one table of names, into what does not
// depend on the plotted variable, computed here once, and the steps that do,
// run per sample. The split follows the program in the order it runs, so every
// operation that runs in one evaluation runs either here or in the steps, with
// the same operands and the same charge of work.

class Expression::Plan {
public:
    // More than `max_steps` steps fail the plan: the plot's backstop, checked
    // before a long text is split to the end.
    Plan(const Expression& program, const Binding* const* bindings, std::uint32_t variable,
         std::size_t max_steps)
        : max_steps_(max_steps), stack_(program.max_stack_) {
        split(program, bindings, variable);
    }

    // When every sample fails: the part without the variable failed, or the
    // steps alone exceed the backstop.
    bool fails() const { return fails_; }
    std::size_t steps() const { return steps_.size(); }
    std::uint64_t invariant_work() const { return invariant_work_.used(); }

    // One sample: the steps with the variable bound to `x`; `work` starts from
    // the invariant part's work and ends with this sample's.
    Result run(const Number& x, WorkMeter& work) {
        if (!depends_) return *invariant_;
        ValueStack& stack = stack_;
        stack.clear();
        for (const Step& step : steps_) {
            switch (step.op) {
                case Op::push_name:
                    stack.push_ref(&x);
                    break;
                case Op::negate: {
                    Result result = work.negated(stack.top());
                    if (!result) return EvalError{};
                    stack.replace_top(1, *std::move(result));
                    break;
                }
                case Op::call: {
                    Result result = work.called(*step.function, call_arguments(step, stack));
                    if (!result) return EvalError{};
                    stack.replace_top(step.popped, *std::move(result));
                    break;
                }
                default: {
                    const auto apply = [&](const Number& a, const Number& b) {
                        return work.applied(step.op, a, b);
                    };
                    Result result = step.fixed != nullptr
                                        ? with_known_double(stack.top(), step.fixed_as_double,
                                                            step.fixed_left, *step.fixed, apply)
                                    : step.fixed_left ? apply(stack.top(), stack.below_top())
                                                      : apply(stack.below_top(), stack.top());
                    if (!result) return EvalError{};
                    stack.replace_top(step.popped, *std::move(result));
                    break;
                }
            }
        }
        return stack.top();
    }

private:
    // One operation on values that depend on the variable. An operand that
    // does not is `fixed` (binary operators) or in fixed_arguments_ (calls).
    struct Step {
        Step(Op op_, std::size_t popped_) : op(op_), popped(popped_) {}
        Op op;
        std::size_t popped;  // values taken from the stack
        const Number* fixed = nullptr;
        std::optional<double> fixed_as_double;
        // For two values from the stack: the left one is on top. With a fixed
        // operand: the fixed one is the left one.
        bool fixed_left = false;
        const Function* function = nullptr;
        std::size_t arguments_at = 0;  // calls: first of their fixed_arguments_
        std::size_t arguments = 0;
    };

    // A value while splitting: computed here (owned by the position), or a
    // constant or binding in place, or one that depends on the variable.
    struct Slot {
        const Number* value = nullptr;  // nullptr: depends on the variable
        bool owned = false;
    };

    // Integers kept for the steps, in all; beyond it the plot fails at once.
    static constexpr std::size_t MAX_KEPT_LIMBS = std::size_t{1} << 23;  // 64 MiB

    void split(const Expression& program, const Binding* const* bindings, std::uint32_t variable) {
        std::vector<Slot> slots(program.max_stack_);
        std::vector<Number> owned(program.max_stack_, Number(0.0));
        std::size_t size = 0;
        const auto fail = [&] { fails_ = true; };
        // An invariant result replaces the top `count` slots.
        const auto store = [&](std::size_t count, Number&& value) {
            size -= count;
            owned[size] = std::move(value);
            slots[size] = {&owned[size], true};
            ++size;
        };
        // A step replaces the top `count` slots with a value that depends on x.
        const auto add_step = [&](Step step, std::size_t count) {
            steps_.push_back(step);
            size -= count;
            slots[size] = {};
            ++size;
        };
        // A fixed operand kept for the steps; one computed here moves out of
        // its position, which is reused.
        const auto keep = [&](const Slot& slot) -> const Number* {
            if (!slot.owned) return slot.value;
            Number& value = owned[static_cast<std::size_t>(slot.value - owned.data())];
            if (value.is_integer()) kept_limbs_ += mpz_size(value.integer().get_mpz_t());
            kept_.push_back(std::move(value));
            return &kept_.back();
        };

        for (std::size_t pc = 0; pc < program.code_.size() && !fails_;) {
            const Instruction& instruction = program.code_[pc++];
            switch (instruction.op) {
                case Op::push_constant:
                    slots[size++] = {&program.constants_[instruction.arg].value, false};
                    break;
                case Op::push_name:
                    if (instruction.arg == variable) {
                        steps_.push_back(Step(Op::push_name, 0));
                        slots[size++] = {};
                    } else {
                        slots[size++] = {&std::get<Number>(*bindings[instruction.arg]), false};
                    }
                    break;
                case Op::jump:
                    pc = instruction.arg;
                    break;
                case Op::negate: {
                    const Slot top = slots[size - 1];
                    if (top.value == nullptr) {
                        add_step(Step(Op::negate, 1), 1);
                    } else if (Result result = invariant_work_.negated(*top.value); !result) {
                        fail();
                    } else {
                        store(1, *std::move(result));
                    }
                    break;
                }
                case Op::call: {
                    const Function& function = std::get<Function>(*bindings[instruction.arg]);
                    const std::size_t count = instruction.count;
                    const std::size_t first = size - count;
                    bool dependent = false;
                    for (std::size_t i = first; i < size; ++i) {
                        dependent = dependent || slots[i].value == nullptr;
                    }
                    if (dependent) {
                        Step step(Op::call, 0);
                        step.function = &function;
                        step.arguments_at = fixed_arguments_.size();
                        step.arguments = count;
                        for (std::size_t i = first; i < size; ++i) {
                            const bool on_stack = slots[i].value == nullptr;
                            fixed_arguments_.push_back(on_stack ? nullptr : keep(slots[i]));
                            step.popped += on_stack ? 1 : 0;
                        }
                        add_step(step, count);
                        break;
                    }
                    std::vector<Number> arguments;
                    for (std::size_t i = first; i < size; ++i) arguments.push_back(*slots[i].value);
                    Result result = invariant_work_.called(function, arguments);
                    if (!result) {
                        fail();
                    } else {
                        store(count, *std::move(result));
                    }
                    break;
                }
                default: {
                    // The operands as left and right, and how many are on the stack.
                    Slot left, right;
                    std::size_t count = 2;
                    const Slot top = slots[size - 1];
                    switch (instruction.operands) {
                        case Operands::stack:
                            left = slots[size - 2];
                            right = top;
                            break;
                        case Operands::swapped:
                            left = top;
                            right = slots[size - 2];
                            break;
                        case Operands::constant_right:
                            left = top;
                            right = {&program.constants_[instruction.arg].value, false};
                            count = 1;
                            break;
                        case Operands::constant_left:
                            left = {&program.constants_[instruction.arg].value, false};
                            right = top;
                            count = 1;
                            break;
                    }
                    if (left.value != nullptr && right.value != nullptr) {
                        const Number& a = *left.value;
                        const Number& b = *right.value;
                        Result result = invariant_work_.applied(instruction.op, a, b);
                        if (!result) {
                            fail();
                        } else {
                            store(count, *std::move(result));
                        }
                        break;
                    }
                    Step step(instruction.op, 0);
                    if (left.value == nullptr && right.value == nullptr) {
                        step.popped = 2;
                        step.fixed_left = instruction.operands == Operands::swapped;
                    } else {
                        step.popped = 1;
                        step.fixed_left = left.value != nullptr;
                        step.fixed = keep(step.fixed_left ? left : right);
                        if (step.fixed->is_integer()) {
                            step.fixed_as_double = integer_to_double(step.fixed->integer());
                        }
                    }
                    add_step(step, count);
                    break;
                }
            }
            if (kept_limbs_ > MAX_KEPT_LIMBS || steps_.size() > max_steps_) fail();
        }
        if (fails_) return;
        depends_ = slots[0].value == nullptr;
        if (!depends_) invariant_ = *slots[0].value;
    }

    // A call's arguments in order: fixed ones in place, the others from the stack.
    std::span<const Number> call_arguments(const Step& step, const ValueStack& stack) {
        if (step.arguments == 1) return {&stack.top(), 1};
        arguments_.clear();
        std::size_t from_stack = stack.size() - step.popped;
        for (std::size_t i = 0; i < step.arguments; ++i) {
            const Number* fixed = fixed_arguments_[step.arguments_at + i];
            arguments_.push_back(fixed != nullptr ? *fixed : stack.at(from_stack++));
        }
        return arguments_;
    }

    std::size_t max_steps_;
    std::vector<Step> steps_;
    std::vector<const Number*> fixed_arguments_;
    std::deque<Number> kept_;  // stable addresses for the steps
    std::size_t kept_limbs_ = 0;
    WorkMeter invariant_work_;
    bool fails_ = false;
    bool depends_ = false;
    std::optional<Number> invariant_;  // the result, when nothing depends on x
    ValueStack stack_;
    std::vector<Number> arguments_;
};

std::vector<Result> Expression::evaluate_for_each(const NameTable& extra_vars,
                                                  std::string_view variable,
                                                  std::span<const Number> values) const {
    const Binding placeholder = Number(0.0);
    const std::vector<const Binding*> bindings =
        resolve(names_, extra_vars, variable, &placeholder);
    if (!bindings_fit(bindings.data())) return std::vector<Result>(values.size(), EvalError{});
    std::uint32_t variable_index = std::numeric_limits<std::uint32_t>::max();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == variable) variable_index = static_cast<std::uint32_t>(i);
    }

    // The backstop counts every step of every sample, besides integer work.
    const std::size_t max_steps =
        values.empty() ? code_.size() : MAX_PLOT_WORK / PLOT_STEP_WORK / values.size();
    Plan plan(*this, bindings.data(), variable_index, max_steps);
    if (plan.fails()) return std::vector<Result>(values.size(), EvalError{});
    const std::uint64_t per_sample = PLOT_STEP_WORK * plan.steps();
    std::uint64_t plot_work = 0;  // the invariant part is bounded as one evaluation
    std::vector<Result> results;
    results.reserve(values.size());
    for (const Number& x : values) {
        if (plot_work > MAX_PLOT_WORK) {
            results.emplace_back(EvalError{});
            continue;
        }
        WorkMeter work = WorkMeter(plan.invariant_work());
        results.push_back(plan.run(x, work));
        plot_work += per_sample + (work.used() - plan.invariant_work());
    }
    return results;
}

}  // namespace calc
