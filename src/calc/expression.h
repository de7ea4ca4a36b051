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

// A function that a name table binds: it takes between min_args and max_args
// Numbers (1 and 1, or 1 and 2) and gives a Number or EvalError.
struct Function {
    int min_args = 1;
    int max_args = 1;
    std::function<Result(std::span<const Number>)> apply;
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
    Result evaluate(const NameTable& extra_vars = {}) const;

    // The same with `variable` bound to each of `values` in turn, and every
    // name looked up once for all of them: a plot's samples.
    std::vector<Result> evaluate_for_each(const NameTable& extra_vars, std::string_view variable,
                                          std::span<const Number> values) const;

private:
    friend class Parser;

    // The program is postfix code for a small stack machine, so evaluating
    // never recurses, however deeply the text nests signs and powers.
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
    };
    struct Instruction {
        Op op;
        std::uint32_t arg = 0;
        std::uint32_t count = 0;
        // A binary operator whose right operand is a constant uses it in place
        // (no copy of an integer per evaluation).
        bool constant_right = false;
    };

    class ValueStack;
    static Result apply_binary(Op op, const Number& a, const Number& b);
    // Runs the program with names_[i] bound to *bindings[i].
    Result run(const Binding* const* bindings, ValueStack& stack) const;

    std::vector<Instruction> code_;
    // A literal's value, and an integer literal also as a double where it
    // converts: a double operand would convert it anyway, and the plotter
    // should not pay for that 401 times.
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
