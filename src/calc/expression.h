// The expression language: parse once into a small program, evaluate it as
// often as needed against a table of names.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calc/number.h"

namespace calc {

namespace cost {
class WorkMeter;
}

// A function that a name table binds: it takes between min_args and max_args
// Numbers (1 and 1, or 1 and 2) and gives a Number or EvalError.
struct Function {
    int min_args = 1;
    int max_args = 1;
    std::function<Result(std::span<const Number>)> apply;
    // Optional: what apply gives for one double argument when that is a
    // double too (false for a failure), called on the evaluator's unboxed
    // doubles. Must agree with apply exactly.
    bool (*on_double)(double argument, double& result) = nullptr;
};

using Binding = std::variant<Number, Function>;

// Names bound for one evaluation. Later bindings of a name replace earlier ones.
class NameTable {
public:
    NameTable() = default;
    NameTable(std::initializer_list<std::pair<std::string, Binding>> entries);

    void set(std::string_view name, Binding binding);
    // nullptr when the name is not bound.
    const Binding* find(std::string_view name) const;
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<std::string, Binding>> entries_;
};

// "pi" and "e", present in every evaluation.
const NameTable& standard_bindings();

// A parsed expression. Parsing checks the whole text; names are looked up only
// when evaluating, so one Expression serves any number of name tables.
class Expression {
public:
    // Reads `text` ("^" meaning "**"); empty (the EvalError case) unless it is
    // exactly one expression of the language.
    static std::optional<Expression> compile(std::string_view text);

    // Evaluates with the standard bindings plus `extra_vars`, whose entries
    // replace standard ones of the same name.
    //
    // Integer work is bounded: each operation is weighed by what GMP takes for
    // operands of its size (see MAX_EVALUATION_WORK in number.h), so that one
    // evaluation of any text up to a megabyte ends within about 250 ms, while
    // every text whose integers stay within 4300 digits and that runs within
    // that time is evaluated exactly. Beyond the bound it fails.
    Result evaluate(const NameTable& extra_vars = {}) const;

    // The same with `variable` bound to each of `values` in turn: a plot's
    // samples. Names are looked up once, and every part of the text that does
    // not depend on `variable` is computed once for all samples (a failure
    // there fails them all), so each sample pays only for what depends on it.
    // Each result is exactly what evaluate() gives with `variable` bound to
    // that value, except past MAX_PLOT_WORK for the whole call, where the
    // remaining samples fail.
    struct Samples {
        std::vector<Result> results;
        // The first sample failed because the plot ran out of work: every one
        // from there on fails for that reason. results.size() when none did.
        std::size_t out_of_work_from = 0;
    };
    Samples evaluate_samples(const NameTable& extra_vars, std::string_view variable,
                             std::span<const Number> values) const;
    // The results alone.
    std::vector<Result> evaluate_for_each(const NameTable& extra_vars, std::string_view variable,
                                          std::span<const Number> values) const;

private:
    friend class Parser;

    // The program is postfix code for a small stack machine, so evaluating
    // never recurses, however deeply the text nests signs and powers. What each
    // operation takes and computes is its row of operation() (evaluation.cpp).
    enum class Op : std::uint8_t {
        push_constant,  // arg: constant index
        push_name,      // arg: name index
        negate,
        add,
        subtract,
        multiply,
        true_divide,
        floor_divide,
        modulo,
        power,
        call,  // arg: name index, count: number of arguments
        jump,  // arg: the next instruction to run
    };
    // Where a binary operator finds its operands.
    enum class Operands : std::uint8_t {
        stack,           // left below the top, right on top
        swapped,         // left on top, right below it (chains of powers)
        constant_right,  // left on top, right constants_[arg], used in place
        constant_left,   // left constants_[arg], right on top
    };
    struct Instruction {
        Op op;
        Operands operands = Operands::stack;
        std::uint32_t arg = 0;
        std::uint32_t count = 0;
    };
    // A name's binding, looked up once per evaluation: the value of a name
    // used as a value, the function of a name that is called.
    struct Bound {
        const Number* value = nullptr;
        const Function* function = nullptr;
    };

    // The table of operations: one row of operation() describes each.
    struct Operation;
    static constexpr Operation operation(Op op);

    struct StackSlot;
    class ValueStack;
    class Plan;
    // How many values the instruction takes from the stack (it leaves one,
    // except a jump).
    static std::size_t operand_count(const Instruction& instruction);
    // What the instruction computes from its operands, given bottom to top as
    // the stack holds them, by its row's Number rule; integer work is charged
    // to `work` first, by its row's cost. For evaluating and for a plot's
    // preparation alike.
    Result operate(const Instruction& instruction, const Number* const* operands,
                   const Bound* bound, cost::WorkMeter& work) const;
    // What a binary operation gives for two doubles (false for a failure): its
    // row's double rule, inlined, for the evaluator's unboxed doubles.
    static bool apply_doubles(Op op, double a, double b, double& value);
    // The bindings of names_ in the standard table and `extra_vars`, or empty
    // when they do not fit the program: a value where a value is used, a
    // function taking that many arguments where one is called. When not, every
    // evaluation fails. `variable` (when named) is left for the caller to bind.
    std::optional<std::vector<Bound>> bind(const NameTable& extra_vars,
                                           std::string_view variable = {}) const;
    // Runs the program with names_[i] bound as bound[i].
    Result run(const Bound* bound, ValueStack& stack, cost::WorkMeter& work) const;
    // The same, leaving the result on the stack: its slot, or nullptr for a failure.
    const StackSlot* execute(const Bound* bound, ValueStack& stack, cost::WorkMeter& work) const;
    // The deepest stack the program reaches, following its jumps.
    std::size_t stack_depth() const;

    std::vector<Instruction> code_;
    // A literal's value, and the value as a double where it converts: a double
    // operand would convert it anyway, and the plotter should not pay for that
    // 401 times.
    struct Constant {
        Number value;
        std::optional<double> as_double;
    };
    std::vector<Constant> constants_;
    std::vector<std::string> names_;
    std::size_t max_stack_ = 0;
};

// Compile and evaluate in one step.
Result safe_eval(std::string_view expr, const NameTable& extra_vars = {});

}  // namespace calc
