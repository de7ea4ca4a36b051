// Running a compiled expression: a small stack machine over Numbers, and a
// plot's preparation, which reduces the program for one table of names to the
// steps that depend on the plotted variable, for the same machine to run.
#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/cost.h"
#include "calc/expression.h"

namespace calc {

using cost::WorkMeter;

// The values of one evaluation, by stack position. A double is kept unboxed;
// any other value is a Number in place (a constant, a bound value) or one
// computed at that position, so pushing never copies an integer. Sized once
// per evaluation or plot and reused for every sample; `run` keeps the top of
// the stack in a local.
struct Expression::StackSlot {
    const Number* number;  // nullptr: the double `real`
    double real;
};

class Expression::ValueStack {
public:
    using Slot = StackSlot;

    explicit ValueStack(std::size_t capacity)
        : slots_(capacity), owned_(capacity, Number(0.0)), pointers_(capacity) {}

    Slot* slots() { return slots_.data(); }

    static Slot slot_of(const Number& value) {
        return value.is_double() ? Slot{nullptr, value.real()} : Slot{&value, 0.0};
    }

    // The `count` values from `first` on as Numbers, bottom to top: a double
    // is boxed in its position's own storage, which no other position uses.
    const Number* const* numbers(std::size_t first, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Slot& slot = slots_[first + i];
            if (slot.number == nullptr) {
                owned_[first + i] = Number(slot.real);
                pointers_[i] = &owned_[first + i];
            } else {
                pointers_[i] = slot.number;
            }
        }
        return pointers_.data();
    }

    // A computed value at `position`.
    void store(std::size_t position, Number&& value) {
        if (value.is_double()) {
            slots_[position] = {nullptr, value.real()};
        } else {
            owned_[position] = std::move(value);
            slots_[position] = {&owned_[position], 0.0};
        }
    }

private:
    std::vector<Slot> slots_;
    std::vector<Number> owned_;
    std::vector<const Number*> pointers_;
};

// ---------------------------------------------------------------------------
// The table of operations. Each is described once, in its row: what it takes
// from the stack and, for the sign and each operator, its rule for Numbers,
// its rule for doubles (the one the Number rule applies once its operands are
// doubles, arithmetic.h) and its cost, charged before the Number rule runs.
// Every switch over Op lists every operation, so the compiler names each place
// that a new one needs.

struct Expression::Operation {
    enum class Takes : std::uint8_t {
        nothing,    // a push or a jump: the machine's own steps
        one,        // the sign
        two,        // an operator; one from the stack when the other is a constant
        arguments,  // a call: Instruction::count arguments
    };
    struct Sign {
        Result (*numbers)(const Number&);
        bool (*doubles)(double, double&);
        std::uint64_t (*cost)(const Number&);
    };
    struct Operator {
        Result (*numbers)(const Number&, const Number&);
        bool (*doubles)(double, double, double&);
        std::uint64_t (*cost)(const Number&, const Number&);
    };
    Takes takes = Takes::nothing;
    Sign sign = {};
    Operator binary = {};
};

constexpr Expression::Operation Expression::operation(Op op) {
    using Takes = Operation::Takes;
    switch (op) {
        case Op::push_constant:
        case Op::push_name:
        case Op::jump:
            return {Takes::nothing};
        case Op::call:
            return {Takes::arguments};
        case Op::negate:
            return {
                Takes::one,
                {[](const Number& a) { return Result(negate(a)); }, negate_double, cost::integer}};
        case Op::add:
            return {Takes::two, {}, {add, add_doubles, cost::sum}};
        case Op::subtract:
            return {Takes::two, {}, {subtract, subtract_doubles, cost::sum}};
        case Op::multiply:
            return {Takes::two, {}, {multiply, multiply_doubles, cost::product}};
        case Op::true_divide:
            return {Takes::two, {}, {true_divide, true_divide_doubles, cost::true_quotient}};
        case Op::floor_divide:
            return {Takes::two, {}, {floor_divide, floor_divide_doubles, cost::floor_division}};
        case Op::modulo:
            return {Takes::two, {}, {modulo, modulo_doubles, cost::floor_division}};
        case Op::power:
            return {Takes::two, {}, {power, power_doubles, cost::power}};
    }
    return {};  // not an Op
}

std::size_t Expression::operand_count(const Instruction& instruction) {
    using Takes = Operation::Takes;
    switch (operation(instruction.op).takes) {
        case Takes::nothing:
            return 0;
        case Takes::one:
            return 1;
        case Takes::arguments:
            return instruction.count;
        case Takes::two:
            return instruction.operands == Operands::stack ||
                           instruction.operands == Operands::swapped
                       ? 2
                       : 1;
    }
    return 0;
}

Result Expression::operate(const Instruction& instruction, const Number* const* operands,
                           const Bound* bound, WorkMeter& work) const {
    using Takes = Operation::Takes;
    const Operation row = operation(instruction.op);
    switch (row.takes) {
        case Takes::nothing:
            return EvalError{};  // pushes and jumps compute nothing
        case Takes::one:
            // Charged first, so that work beyond the bound never reaches GMP.
            if (!work.charge(row.sign.cost(*operands[0]))) return EvalError{};
            return row.sign.numbers(*operands[0]);
        case Takes::arguments: {
            // A function reads each integer argument once (a logarithm splits
            // it) and may give an integer.
            const Function& function = *bound[instruction.arg].function;
            std::uint64_t units = 0;
            for (std::size_t i = 0; i < instruction.count; ++i) {
                units += cost::integer(*operands[i]);
            }
            if (!work.charge(units)) return EvalError{};
            Result value = EvalError{};
            if (instruction.count == 1) {
                value = function.apply({operands[0], 1});
            } else {
                std::vector<Number> arguments;
                arguments.reserve(instruction.count);
                for (std::size_t i = 0; i < instruction.count; ++i) {
                    arguments.push_back(*operands[i]);
                }
                value = function.apply(arguments);
            }
            if (!value || !work.charge(cost::integer(*value))) return EvalError{};
            return value;
        }
        case Takes::two:
            break;
    }
    const Number* left = operands[0];
    const Number* right = operands[0];
    switch (instruction.operands) {
        case Operands::stack:
            right = operands[1];
            break;
        case Operands::swapped:
            left = operands[1];
            break;
        case Operands::constant_right:
            right = &constants_[instruction.arg].value;
            break;
        case Operands::constant_left:
            left = &constants_[instruction.arg].value;
            break;
    }
    if (!work.charge(row.binary.cost(*left, *right))) return EvalError{};
    return row.binary.numbers(*left, *right);
}

// Each case calls its row's double rule itself, so that the rule is inlined
// into the evaluator's loop.
inline bool Expression::apply_doubles(Op op, double a, double b, double& value) {
    switch (op) {
        case Op::add:
            return operation(Op::add).binary.doubles(a, b, value);
        case Op::subtract:
            return operation(Op::subtract).binary.doubles(a, b, value);
        case Op::multiply:
            return operation(Op::multiply).binary.doubles(a, b, value);
        case Op::true_divide:
            return operation(Op::true_divide).binary.doubles(a, b, value);
        case Op::floor_divide:
            return operation(Op::floor_divide).binary.doubles(a, b, value);
        case Op::modulo:
            return operation(Op::modulo).binary.doubles(a, b, value);
        case Op::power:
            return operation(Op::power).binary.doubles(a, b, value);
        case Op::push_constant:
        case Op::push_name:
        case Op::jump:
        case Op::negate:
        case Op::call:
            return false;  // not an operator
    }
    return false;
}

std::optional<std::vector<Expression::Bound>> Expression::bind(const NameTable& extra_vars,
                                                               std::string_view variable) const {
    // The variable fits wherever a value does; the caller points it at each sample.
    static const Number placeholder(0.0);
    std::vector<Bound> bound(names_.size());
    const NameTable& standard = standard_bindings();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (!variable.empty() && names_[i] == variable) {
            bound[i].value = &placeholder;
            continue;
        }
        const Binding* binding = extra_vars.find(names_[i]);
        if (binding == nullptr) binding = standard.find(names_[i]);
        if (binding == nullptr) continue;
        bound[i].value = std::get_if<Number>(binding);
        bound[i].function = std::get_if<Function>(binding);
    }
    for (const Instruction& instruction : code_) {
        if (instruction.op == Op::push_name) {
            if (bound[instruction.arg].value == nullptr) return std::nullopt;
        } else if (instruction.op == Op::call) {
            const Function* function = bound[instruction.arg].function;
            const auto count = static_cast<int>(instruction.count);
            if (function == nullptr || count < function->min_args || count > function->max_args) {
                return std::nullopt;
            }
        }
    }
    return bound;
}

std::size_t Expression::stack_depth() const {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    for (std::size_t pc = 0; pc < code_.size();) {
        const Instruction& instruction = code_[pc++];
        if (instruction.op == Op::jump) {
            pc = instruction.arg;
            continue;
        }
        depth = depth - operand_count(instruction) + 1;
        deepest = std::max(deepest, depth);
    }
    return deepest;
}

Result Expression::evaluate(const NameTable& extra_vars) const {
    const std::optional<std::vector<Bound>> bound = bind(extra_vars);
    if (!bound) return EvalError{};
    ValueStack stack(max_stack_);
    WorkMeter work;
    return run(bound->data(), stack, work);
}

Result Expression::run(const Bound* bound, ValueStack& stack, WorkMeter& work) const {
    const StackSlot* top = execute(bound, stack, work);
    if (top == nullptr) return EvalError{};
    if (top->number == nullptr) return top->real;
    return *top->number;
}

const Expression::StackSlot* Expression::execute(const Bound* bound, ValueStack& stack,
                                                 WorkMeter& work) const {
    using Slot = ValueStack::Slot;
    Slot* const base = stack.slots();
    Slot* end = base;  // one past the top
    const Instruction* const code = code_.data();
    const Instruction* pc = code;
    const Instruction* const stop = code + code_.size();
    while (pc != stop) {
        const Instruction& instruction = *pc++;
        switch (instruction.op) {
            case Op::push_constant:
                *end++ = ValueStack::slot_of(constants_[instruction.arg].value);
                continue;
            case Op::push_name:
                *end++ = ValueStack::slot_of(*bound[instruction.arg].value);
                continue;
            case Op::jump:
                pc = code + instruction.arg;
                continue;
            case Op::negate:
                if (end[-1].number == nullptr) {
                    operation(Op::negate).sign.doubles(end[-1].real, end[-1].real);
                    continue;
                }
                break;
            case Op::call:
                // One double argument to a function that takes it unboxed.
                if (end[-1].number == nullptr && instruction.count == 1) {
                    if (const auto on_double = bound[instruction.arg].function->on_double) {
                        if (!on_double(end[-1].real, end[-1].real)) return nullptr;
                        continue;
                    }
                }
                break;
            case Op::add:
            case Op::subtract:
            case Op::multiply:
            case Op::true_divide:
            case Op::floor_divide:
            case Op::modulo:
            case Op::power: {
                // Two doubles, or a double and a constant that converts: the
                // double rule at once, without boxing either.
                double a = 0.0;
                double b = 0.0;
                bool doubles = false;
                Slot* result_at = end - 1;
                switch (instruction.operands) {
                    case Operands::stack:
                    case Operands::swapped: {
                        doubles = end[-1].number == nullptr && end[-2].number == nullptr;
                        const bool swapped = instruction.operands == Operands::swapped;
                        a = swapped ? end[-1].real : end[-2].real;
                        b = swapped ? end[-2].real : end[-1].real;
                        result_at = end - 2;
                        break;
                    }
                    case Operands::constant_right:
                    case Operands::constant_left: {
                        const Constant& constant = constants_[instruction.arg];
                        doubles = end[-1].number == nullptr && constant.as_double.has_value();
                        const double known = constant.as_double.value_or(0.0);
                        const bool left = instruction.operands == Operands::constant_left;
                        a = left ? known : end[-1].real;
                        b = left ? end[-1].real : known;
                        break;
                    }
                }
                if (!doubles) break;
                double value = 0.0;
                if (!apply_doubles(instruction.op, a, b, value)) return nullptr;
                *result_at = {nullptr, value};
                end = result_at + 1;
                continue;
            }
        }
        // Everything else, as the operation itself defines it.
        const std::size_t count = operand_count(instruction);
        const auto first = static_cast<std::size_t>(end - base) - count;
        Result result = operate(instruction, stack.numbers(first, count), bound, work);
        if (!result) return nullptr;
        stack.store(first, *std::move(result));
        end = base + first + 1;
    }
    return end - 1;
}

// ---------------------------------------------------------------------------
// A plot's preparation: the program run once, for one table of names, on
// values that are either known or depend on the plotted variable. Every
// operation on known values is computed here, by the same `operate` and with
// the same charge of work as when evaluating, and its result becomes a
// constant; every other one is written to a reduced program, straight-line
// code that the same `run` executes per sample. Each operation of one
// evaluation thus runs either here or in the reduced program, with the same
// operands, so each sample gives exactly what evaluating it alone gives. An
// operation that fails here fails every sample, as it would fail each of them.

class Expression::Plan {
public:
    // More than `max_steps` steps fail the plan: the plot's backstop, checked
    // while the program is reduced, before a long text is read to the end.
    Plan(const Expression& program, const Bound* bound, std::uint32_t variable,
         std::size_t max_steps)
        : program_(program), bound_(bound), max_steps_(max_steps) {
        reduce(variable);
    }

    // When every sample fails: an operation without the variable failed, or
    // (out_of_work) the reduced program would exceed the plot's backstop.
    bool fails() const { return fails_; }
    bool out_of_work() const { return out_of_work_; }
    const Expression& reduced() const { return reduced_; }
    std::uint64_t invariant_work() const { return work_.used(); }

private:
    // A value while reducing: known (a constant, a bound value, or one
    // computed here and owned by its position) or depending on the variable.
    // A known value's push is in the reduced code at `pushed_at`, its constant
    // still to be given, and is dropped again when an operation here uses it.
    struct Slot {
        const Number* value = nullptr;  // nullptr: depends on the variable
        bool owned = false;
        std::size_t pushed_at = 0;
    };

    // Integers kept as constants, in all; beyond it the plot fails at once.
    static constexpr std::size_t MAX_KEPT_LIMBS = std::size_t{1} << 23;  // 64 MiB

    void emit(const Instruction& instruction) {
        code_.push_back(instruction);
        live_.push_back(true);
        ++steps_;
    }
    void drop(const Slot& slot) {
        live_[slot.pushed_at] = false;
        --steps_;
    }
    void push_known(const Number* value, bool owned) {
        slots_[size_++] = {value, owned, code_.size()};
        emit({Op::push_constant});
    }

    // A known value as a constant of the reduced program; one computed here
    // moves there, its position being reused.
    std::uint32_t constant_of(const Slot& slot) {
        Number value = slot.owned
                           ? std::move(owned_[static_cast<std::size_t>(slot.value - owned_.data())])
                           : *slot.value;
        if (value.is_integer()) kept_limbs_ += mpz_size(value.integer().get_mpz_t());
        const std::optional<double> as_double = to_double(value);
        reduced_.constants_.push_back({std::move(value), as_double});
        return static_cast<std::uint32_t>(reduced_.constants_.size() - 1);
    }

    void reduce(std::uint32_t variable) {
        const std::vector<Instruction>& code = program_.code_;
        slots_.resize(program_.max_stack_);
        owned_.assign(program_.max_stack_, Number(0.0));
        std::vector<const Number*> operands(program_.max_stack_);
        for (std::size_t pc = 0; pc < code.size() && !fails_;) {
            const Instruction& instruction = code[pc++];
            switch (instruction.op) {
                case Op::push_constant:
                    push_known(&program_.constants_[instruction.arg].value, false);
                    continue;
                case Op::push_name:
                    if (instruction.arg == variable) {
                        slots_[size_++] = {};
                        emit(instruction);
                    } else {
                        push_known(bound_[instruction.arg].value, false);
                    }
                    break;
                case Op::jump:
                    pc = instruction.arg;
                    continue;
                case Op::negate:
                case Op::call:
                case Op::add:
                case Op::subtract:
                case Op::multiply:
                case Op::true_divide:
                case Op::floor_divide:
                case Op::modulo:
                case Op::power:
                    apply(instruction, operands);
                    break;
            }
            if (kept_limbs_ > MAX_KEPT_LIMBS || steps_ > max_steps_) {
                fails_ = out_of_work_ = true;
            }
        }
        if (fails_) return;
        // The result, known or not, is the reduced program's only value left.
        if (slots_[0].value != nullptr) code_[slots_[0].pushed_at].arg = constant_of(slots_[0]);
        for (std::size_t i = 0; i < code_.size(); ++i) {
            if (live_[i]) reduced_.code_.push_back(code_[i]);
        }
        reduced_.max_stack_ = reduced_.stack_depth();
    }

    void apply(const Instruction& instruction, std::vector<const Number*>& operands) {
        const std::size_t count = operand_count(instruction);
        const std::size_t first = size_ - count;
        bool known = true;
        for (std::size_t i = 0; i < count; ++i) {
            operands[i] = slots_[first + i].value;
            known = known && operands[i] != nullptr;
        }
        if (known) {
            Result result = program_.operate(instruction, operands.data(), bound_, work_);
            if (!result) {
                fails_ = true;
                return;
            }
            for (std::size_t i = 0; i < count; ++i) drop(slots_[first + i]);
            size_ = first;
            owned_[first] = *std::move(result);
            push_known(&owned_[first], true);
            return;
        }
        Instruction step = instruction;
        const bool binary = operation(instruction.op).takes == Operation::Takes::two;
        if (binary && count == 1) {
            // The program's own constant operand, copied.
            step.arg = constant_of({&program_.constants_[instruction.arg].value, false, 0});
        } else if (binary) {
            // One known operand of two: used in place, like a constant in the text.
            const bool swapped = instruction.operands == Operands::swapped;
            const Slot& lower = slots_[first];
            const Slot& upper = slots_[first + 1];
            if (lower.value != nullptr || upper.value != nullptr) {
                const Slot& fixed = lower.value != nullptr ? lower : upper;
                const bool fixed_left = (&fixed == &lower) != swapped;
                drop(fixed);
                step.operands = fixed_left ? Operands::constant_left : Operands::constant_right;
                step.arg = constant_of(fixed);
            }
        } else {
            for (std::size_t i = first; i < size_; ++i) {
                if (slots_[i].value != nullptr)
                    code_[slots_[i].pushed_at].arg = constant_of(slots_[i]);
            }
        }
        size_ = first;
        slots_[size_++] = {};
        emit(step);
    }

    const Expression& program_;
    const Bound* bound_;
    std::size_t max_steps_;
    std::vector<Slot> slots_;
    std::size_t size_ = 0;
    std::vector<Number> owned_;
    std::vector<Instruction> code_;  // the reduced code, with the pushes dropped since
    std::vector<bool> live_;
    std::size_t steps_ = 0;  // instructions of code_ still live
    std::size_t kept_limbs_ = 0;
    WorkMeter work_;
    bool fails_ = false;
    bool out_of_work_ = false;
    Expression reduced_;
};

Expression::Samples Expression::evaluate_samples(const NameTable& extra_vars,
                                                 std::string_view variable,
                                                 std::span<const Number> values) const {
    Samples samples;
    samples.out_of_work_from = values.size();
    const auto fail_all = [&] { samples.results.assign(values.size(), EvalError{}); };
    std::optional<std::vector<Bound>> bound = bind(extra_vars, variable);
    if (!bound) {
        fail_all();
        return samples;
    }
    std::uint32_t variable_index = std::numeric_limits<std::uint32_t>::max();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == variable) variable_index = static_cast<std::uint32_t>(i);
    }

    // The backstop counts every step of every sample, besides integer work.
    const std::size_t max_steps =
        values.empty() ? code_.size() : MAX_PLOT_WORK / PLOT_STEP_WORK / values.size();
    const Plan plan(*this, bound->data(), variable_index, max_steps);
    if (plan.fails()) {
        fail_all();
        if (plan.out_of_work()) samples.out_of_work_from = 0;
        return samples;
    }
    const Expression& reduced = plan.reduced();
    const std::uint64_t per_sample = PLOT_STEP_WORK * reduced.code_.size();
    const std::uint64_t invariant = plan.invariant_work();
    std::uint64_t plot_work = 0;  // the invariant part is bounded as one evaluation
    ValueStack stack(reduced.max_stack_);
    Bound* const x = variable_index < bound->size() ? &(*bound)[variable_index] : nullptr;
    samples.results.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (plot_work > MAX_PLOT_WORK) {
            samples.out_of_work_from = std::min(samples.out_of_work_from, i);
            samples.results.emplace_back(EvalError{});
            continue;
        }
        if (x != nullptr) x->value = &values[i];
        WorkMeter work(invariant);
        // The result straight from its slot: a Result returned through
        // memory stalled the loop on reading it back.
        const StackSlot* top = reduced.execute(bound->data(), stack, work);
        if (top == nullptr) {
            samples.results.emplace_back(EvalError{});
        } else if (top->number == nullptr) {
            samples.results.emplace_back(top->real);
        } else {
            samples.results.emplace_back(*top->number);
        }
        plot_work += per_sample + (work.used() - invariant);
    }
    return samples;
}

std::vector<Result> Expression::evaluate_for_each(const NameTable& extra_vars,
                                                  std::string_view variable,
                                                  std::span<const Number> values) const {
    return evaluate_samples(extra_vars, variable, values).results;
}

}  // namespace calc
