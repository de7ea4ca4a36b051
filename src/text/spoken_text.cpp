#include "text/spoken_text.h"

#include <initializer_list>

#include "text/date_text.h"

namespace typed_text {

namespace {

bool is_digit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool is_letter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// Appends `word`, one blank apart from what is already there.
void add_word(QString& out, QStringView word) {
    if (word.isEmpty()) return;
    if (!out.isEmpty() && !out.endsWith(QLatin1Char(' '))) out += QLatin1Char(' ');
    out += word;
}

// The length of the number at `at` (digits, a point and decimals, an exponent), 0
// when none starts there. ".5" and "5." are numbers as typed on the keypad.
qsizetype number_length(QStringView text, qsizetype at) {
    const qsizetype n = text.size();
    qsizetype i = at;
    while (i < n && is_digit(text[i])) ++i;
    const bool whole = i > at;
    if (i < n && text[i] == QLatin1Char('.') && (whole || (i + 1 < n && is_digit(text[i + 1])))) {
        ++i;
        while (i < n && is_digit(text[i])) ++i;
    }
    if (i == at) return 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-'))) ++j;
        if (j < n && is_digit(text[j])) {
            while (j < n && is_digit(text[j])) ++j;
            i = j;
        }
    }
    return i - at;
}

// Says one number of number_length's form.
void add_number(QString& out, QStringView number) {
    qsizetype i = 0;
    while (i < number.size() && is_digit(number[i])) ++i;
    add_word(out, number.first(i));
    if (i < number.size() && number[i] == QLatin1Char('.')) {
        const qsizetype first = ++i;
        while (i < number.size() && is_digit(number[i])) ++i;
        qsizetype last = i;
        while (last > first && number[last - 1] == QLatin1Char('0')) --last;
        // "2.0" is 2; "5." is being typed: its point is said.
        if (last > first || i == first) add_word(out, u"virgule");
        for (qsizetype d = first; d < last; ++d) add_word(out, number.sliced(d, 1));
    }
    if (i < number.size()) {  // the exponent
        ++i;
        add_word(out, u"fois 10 puissance");
        if (number[i] == QLatin1Char('-')) add_word(out, u"moins");
        if (number[i] == QLatin1Char('+') || number[i] == QLatin1Char('-')) ++i;
        while (i + 1 < number.size() && number[i] == QLatin1Char('0')) ++i;
        add_word(out, number.sliced(i));
    }
}

// A whole word of letters at `at` equal to `word`.
bool word_at(QStringView text, qsizetype at, QStringView word) {
    if (!text.sliced(at).startsWith(word)) return false;
    const qsizetype end = at + word.size();
    return (at == 0 || !is_letter(text[at - 1])) && (end == text.size() || !is_letter(text[end]));
}

struct Spoken {
    const char16_t* symbol;
    const char16_t* words;
};

// Says `text`: its numbers, and each symbol of `symbols` (the longer first) in
// words. What is said in words stands a blank apart from its neighbours; other
// characters are kept as they are, runs of blanks made one.
QString speak(QStringView text, std::initializer_list<Spoken> symbols) {
    QString out;
    out.reserve(text.size() * 2);
    bool apart = false;  // the last thing added was said in words
    const auto say = [&](QStringView words) {
        add_word(out, words);
        apart = true;
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView rest = text.sliced(i);
        if (const qsizetype length = number_length(text, i); length > 0) {
            add_number(out, rest.first(length));
            apart = true;
            i += length;
            continue;
        }
        const Spoken* symbol = nullptr;
        for (const Spoken& s : symbols)
            if (rest.startsWith(QStringView(s.symbol))) {
                symbol = &s;
                break;
            }
        if (symbol != nullptr) {
            say(symbol->words);
            i += QStringView(symbol->symbol).size();
        } else if (text[i] == QLatin1Char('-') && i + 1 < text.size() &&
                   (is_digit(text[i + 1]) || text[i + 1] == QLatin1Char('.') ||
                    word_at(text, i + 1, u"inf"))) {
            say(u"moins");
            ++i;
        } else if (word_at(text, i, u"inf")) {
            say(u"infini");
            i += 3;
        } else if (word_at(text, i, u"nan")) {
            say(u"pas un nombre");
            i += 3;
        } else if (text[i] == QLatin1Char(' ')) {
            if (!out.isEmpty() && !out.endsWith(QLatin1Char(' '))) out += QLatin1Char(' ');
            ++i;
        } else {
            if (apart && !out.endsWith(QLatin1Char(' '))) out += QLatin1Char(' ');
            apart = false;
            out += text[i];
            ++i;
        }
    }
    while (out.endsWith(QLatin1Char(' '))) out.chop(1);
    return out;
}

}  // namespace

QString spoken_numbers(QStringView text) {
    return speak(text, {});
}

QString spoken_expression(QStringView text) {
    return speak(text, {{u"**", u"puissance"},
                        {u"*", u"fois"},
                        {u"/", u"divisé par"},
                        {u"+", u"plus"},
                        {u"-", u"moins"},
                        {u"(", u"parenthèse ouvrante"},
                        {u")", u"parenthèse fermante"}});
}

QString spoken_unit(QStringView name) {
    // The unit names lack their accents on screen: "Metre", "Kilometre", "Metre cube".
    return name.toString().replace(QLatin1String("etre"), QStringLiteral("ètre"));
}

QString spoken_conversion(QStringView line) {
    return spoken_unit(speak(line, {{u"=", u"égale"}}));
}

QString spoken_date_difference(QStringView line) {
    if (line == QLatin1String(DATE_FORMAT_ERROR))
        return QStringLiteral("Format de date invalide, jour, mois et année attendus");
    const QLatin1String head(DATE_DIFFERENCE_HEAD);
    const QLatin1String tail(DATE_DIFFERENCE_TAIL);
    if (!line.startsWith(head) || !line.endsWith(tail)) return line.toString();
    const QStringView count = line.sliced(head.size(), line.size() - head.size() - tail.size());
    bool read = false;
    const long long days = count.toLongLong(&read);
    if (!read) return line.toString();
    const bool one = days >= -1 && days <= 1;
    return QStringLiteral("Différence, ") + spoken_numbers(count) +
           (one ? QStringLiteral(" jour") : QStringLiteral(" jours"));
}

QString spoken_integer_form(QStringView form) {
    const bool negative = form.startsWith(QLatin1Char('-'));
    const QStringView unsigned_form = negative ? form.sliced(1) : form;
    int group = 0;
    if (unsigned_form.startsWith(QLatin1String("0b"))) group = 4;
    if (unsigned_form.startsWith(QLatin1String("0o"))) group = 3;
    if (unsigned_form.startsWith(QLatin1String("0x"))) group = 4;
    const QStringView digits = group == 0 ? QStringView() : unsigned_form.sliced(2);
    if (digits.isEmpty()) return form.toString();
    QString out;
    // "moins ", then per digit a digit and a blank, per group a comma.
    out.reserve(6 + digits.size() * 2 + digits.size() / group);
    if (negative) out += QStringLiteral("moins ");
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0) {
            if ((digits.size() - i) % group == 0) out += QLatin1Char(',');
            out += QLatin1Char(' ');
        }
        out += digits[i].toUpper();
    }
    return out;
}

}  // namespace typed_text
