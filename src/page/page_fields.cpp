#include "page_fields.h"

#include "decimal_conversion.h"
#include "figure_characters.h"
#include "figure_reading.h"
#include "loan_model.h"
#include "number_text.h"
#include "page_contract.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>

namespace {

// A figure's shortest form without an exponent where one is short enough
// to read (1e+09 -> 1000000000, 2.5e-05 -> 0.000025), as the address holds
// it.
std::string plain_form(double value)
{
    std::string text = shortest_text(value);
    const std::size_t e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    const long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
    if (exponent < -20 || exponent > 20) {
        return text;
    }
    const std::size_t sign = text[0] == '-' ? 1 : 0;
    std::string digits;
    long point = 0; // digits before the decimal point
    bool after_point = false;
    for (std::size_t i = sign; i < e; ++i) {
        if (text[i] == '.') {
            after_point = true;
            continue;
        }
        digits += text[i];
        point += after_point ? 0 : 1;
    }
    point += exponent;
    std::string plain = text.substr(0, sign);
    if (point <= 0) {
        plain +=
            "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (static_cast<std::size_t>(point) >= digits.size()) {
        plain +=
            digits +
            std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    } else {
        plain += digits.substr(0, static_cast<std::size_t>(point)) + "." +
                 digits.substr(static_cast<std::size_t>(point));
    }
    return plain;
}

// The fields' places in the contract, for the texts and the bits of
// from_address.
constexpr std::size_t rate_field = field_index("rate");
constexpr std::size_t loan_field = field_index("loan");
constexpr std::size_t payment_field = field_index("payment");
constexpr std::size_t clear_in_field = field_index("clear_in");
constexpr std::size_t start_field = field_index("start");
constexpr std::size_t rate_b_field = field_index("rate_b");
constexpr std::size_t loan_b_field = field_index("loan_b");
constexpr std::size_t payment_b_field = field_index("payment_b");
constexpr std::size_t rise_field = field_index("rise");
constexpr std::size_t extra_field = field_index("extra");
constexpr std::size_t rise_b_field = field_index("rise_b");
constexpr std::size_t extra_b_field = field_index("extra_b");

constexpr auto clear_in_low =
    static_cast<int>(page_field_table[clear_in_field].low);
constexpr auto clear_in_high =
    static_cast<int>(page_field_table[clear_in_field].high);
static_assert(is_clearing_years(clear_in_low) &&
                  is_clearing_years(clear_in_high) &&
                  !is_clearing_years(clear_in_low - 1) &&
                  !is_clearing_years(clear_in_high + 1),
              "the page asks for the years the model searches");

// A message's columns: its code, the text as typed (shown safely), the
// field's range.
field_problem problem_of(page_code code, const std::string& text, long long low,
                         long long high)
{
    return {code_name(code), shown_characters(text), low, high};
}

figure_source source_of(const page_texts& texts, std::size_t field)
{
    return (texts.from_address & (1U << field)) != 0 ? figure_source::address
                                                     : figure_source::typed;
}

// How the figures of a field of this kind are read: a rise as a rate is,
// the extra payments' amounts as amounts.
figure_kind figure_kind_of(field_kind kind)
{
    switch (kind) {
    case field_kind::rate:
    case field_kind::rise:
        return figure_kind::rate;
    case field_kind::amount:
    case field_kind::extras:
        return figure_kind::amount;
    case field_kind::years:
    case field_kind::calendar_year:
        break;
    }
    return figure_kind::whole;
}

// The page's rules for a figure of the field: a number as the reader
// writes it or in the plain form, without control characters, in the
// field's range.
field_reading read_field(const std::string& text, const page_texts& texts,
                         std::size_t field)
{
    const page_field& rule = page_field_table[field];
    const long long low = rule.low;
    const long long high = rule.high;
    const auto limit = static_cast<double>(high);
    if (has_control_character(text)) {
        return {0.0, problem_of(page_code::control_characters, text, low, high),
                false, false};
    }
    figure_reading read = read_figure(
        text, texts.marks, figure_kind_of(rule.kind), source_of(texts, field));
    // A mark that could group digits or be a decimal mark is read as the
    // one the field can take: a rate of 3.125 in French is no 3125.
    if (read.status == read_status::number && read.value > limit &&
        read.has_other && read.other >= 0.0 && read.other <= limit) {
        read.value = read.other;
    }
    if (read.status == read_status::not_a_number) {
        return {0.0, problem_of(page_code::not_a_number, text, low, high),
                read.unfinished, false};
    }
    if (read.value < 0.0) {
        return {0.0, problem_of(page_code::negative, text, low, high), false,
                false};
    }
    if (read.status == read_status::out_of_range || read.value > limit) {
        return {0.0, problem_of(page_code::above_limit, text, low, high), false,
                false};
    }
    return {read.value, {}, false, read.noted};
}

std::string figure_line(std::size_t field, const std::string& plain)
{
    return record_line(
        "figure", {{"field", page_field_table[field].name}, {"plain", plain}});
}

// The field's message: its line runs to its state only for a text that
// is unfinished.
std::string error_line(std::size_t field, const field_problem& problem,
                       bool unfinished)
{
    const char* const name = page_field_table[field].name;
    const std::string low = std::to_string(problem.low);
    const std::string high = std::to_string(problem.high);
    return unfinished ? record_line("error", {{"field", name},
                                              {"code", problem.code},
                                              {"text", problem.text},
                                              {"low", low},
                                              {"high", high},
                                              {"state", "unfinished"}})
                      : record_line("error", {{"field", name},
                                              {"code", problem.code},
                                              {"text", problem.text},
                                              {"low", low},
                                              {"high", high}});
}

// An optional whole number in the field's range, in any form the figures
// take (" 10", "+10", "1e1"), with its line; 0 for an empty text or one
// that is no good.
int read_whole_field(const page_texts& texts, std::size_t field,
                     std::string& lines)
{
    const std::string& text = texts.fields[field];
    if (text.empty()) {
        return 0;
    }
    const page_field& rule = page_field_table[field];
    if (!has_control_character(text)) {
        const figure_reading read = read_figure(
            text, texts.marks, figure_kind::whole, source_of(texts, field));
        // Whole, and small enough to be an int, before it is made one.
        if (read.status == read_status::number &&
            read.value >= static_cast<double>(rule.low) &&
            read.value <= static_cast<double>(rule.high) &&
            read.value == static_cast<double>(static_cast<int>(read.value))) {
            const int value = static_cast<int>(read.value);
            lines += figure_line(field, std::to_string(value));
            return value;
        }
    }
    lines += error_line(
        field,
        problem_of(page_code::not_whole_in_range, text, rule.low, rule.high),
        false);
    return 0;
}

void add_reading(std::string& lines, std::size_t field,
                 const field_reading& reading)
{
    if (!reading.problem.code.empty()) {
        lines += error_line(field, reading.problem, reading.unfinished);
        return;
    }
    lines +=
        reading.noted
            ? record_line("figure", {{"field", page_field_table[field].name},
                                     {"plain", plain_form(reading.value)},
                                     {"differ", "differ"}})
            : figure_line(field, plain_form(reading.value));
}

// A plan's rise and extra payments as read, and whether both are good.
struct plan_reading {
    loan_terms& plan;
    bool& good;
    std::string& lines;
};

// The rise, as the reader writes it, in hundredths of a percent; at most
// two decimals, so that the plan is the console's --rise.
void read_rise(const page_texts& texts, std::size_t field,
               const plan_reading& into)
{
    const std::string& text = texts.fields[field];
    if (text.empty()) {
        return;
    }
    field_reading reading = read_field(text, texts, field);
    if (reading.problem.code.empty()) {
        const std::optional<int> hundredths = read_hundredths_text(
            plain_form(reading.value), max_rise_hundredths);
        if (!hundredths) {
            reading.problem = problem_of(page_code::too_many_decimals, text,
                                         page_field_table[field].low,
                                         page_field_table[field].high);
        } else {
            into.plan.rise_hundredths = *hundredths;
        }
    }
    into.good = into.good && reading.problem.code.empty();
    add_reading(into.lines, field, reading);
}

std::string trimmed(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        return {};
    }
    return text.substr(start, text.find_last_not_of(' ') + 1 - start);
}

// The extra payments: a line each, its repayment year (1 to 50, once) and
// its amount, a tab between them; a line with neither is no payment. No
// more lines than years of repayment: a longer list is refused before any
// is read. The first problem is the field's message; the figure line
// holds them all in the address's form.
void read_extras(const page_texts& texts, std::size_t field,
                 const plan_reading& into)
{
    const std::string& text = texts.fields[field];
    loan_terms& plan = into.plan;
    std::string plain;
    field_problem problem{};
    bool unfinished = false;
    const auto lines =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
        1;
    if (lines > static_cast<std::size_t>(max_payment_years)) {
        problem = problem_of(page_code::extra_too_many, std::to_string(lines),
                             1, max_payment_years);
    }
    std::size_t start = 0;
    while (start <= text.size() && problem.code.empty()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::size_t tab = line.find('\t');
        const std::string year_text = trimmed(line.substr(0, tab));
        const std::string amount_text =
            tab == std::string::npos ? std::string() : line.substr(tab + 1);
        if (year_text.empty() && trimmed(amount_text).empty()) {
            continue;
        }
        if (year_text.empty() || trimmed(amount_text).empty()) {
            problem = problem_of(page_code::extra_incomplete,
                                 year_text.empty() ? amount_text : year_text, 1,
                                 max_payment_years);
            unfinished = true;
            break;
        }
        const std::optional<int> read_year =
            read_whole_number_text(year_text, 1, max_payment_years);
        if (!read_year || has_control_character(year_text)) {
            problem = problem_of(page_code::extra_year, year_text, 1,
                                 max_payment_years);
            break;
        }
        const int year = *read_year;
        if (extra_in(plan.extras, year)) {
            problem = problem_of(page_code::extra_repeated, year_text, 1,
                                 max_payment_years);
            break;
        }
        const field_reading amount = read_field(amount_text, texts, field);
        if (!amount.problem.code.empty()) {
            problem = amount.problem;
            unfinished = amount.unfinished;
            break;
        }
        set_extra(plan.extras, year, amount.value);
        plain += (plain.empty() ? "" : ",") + std::to_string(year) + ":" +
                 plain_form(amount.value);
    }
    if (!problem.code.empty()) {
        into.good = false;
        plan.extras = {};
        add_reading(into.lines, field, {0.0, problem, unfinished, false});
    } else if (!plain.empty()) {
        into.lines += figure_line(field, plain);
    }
}

// Whether any of plan B's fields was given.
bool has_plan_b_text(const page_texts& texts)
{
    const page_field* const first = std::begin(page_field_table);
    return std::any_of(
        first, std::end(page_field_table),
        [&texts, first](const page_field& field) {
            return field.role == field_role::plan_b &&
                   !texts.fields[static_cast<std::size_t>(&field - first)]
                        .empty();
        });
}

} // namespace

page_figures read_page_figures(const page_texts& given)
{
    // Marks a language could not have fall back to the plain form's (a
    // control character in one would break the answer's lines), and group
    // sizes to threes.
    page_texts texts = given;
    number_marks& marks = texts.marks;
    if (marks.decimal.empty() || has_control_character(marks.decimal) ||
        has_control_character(marks.group)) {
        marks = plain_marks();
    }
    for (int* size : {&marks.last_group, &marks.other_groups}) {
        *size = *size >= 1 && *size <= 9 ? *size : 3;
    }
    const auto& text = texts.fields;
    page_figures figures{
        read_field(text[rate_field], texts, rate_field),
        read_field(text[loan_field], texts, loan_field),
        read_field(text[payment_field], texts, payment_field),
        0,
        0,
        0,
        has_plan_b_text(texts),
        read_field(text[rate_b_field], texts, rate_b_field),
        read_field(text[loan_b_field], texts, loan_b_field),
        read_field(text[payment_b_field], texts, payment_b_field),
        loan_terms{},
        true,
        loan_terms{},
        true,
        {}};
    add_reading(figures.lines, rate_field, figures.rate);
    add_reading(figures.lines, loan_field, figures.loan);
    add_reading(figures.lines, payment_field, figures.payment);
    if (figures.plan_b) {
        add_reading(figures.lines, rate_b_field, figures.rate_b);
        add_reading(figures.lines, loan_b_field, figures.loan_b);
        add_reading(figures.lines, payment_b_field, figures.payment_b);
    }
    const plan_reading plan_a{figures.plan, figures.plan_good, figures.lines};
    read_rise(texts, rise_field, plan_a);
    read_extras(texts, extra_field, plan_a);
    figures.plan.interest_rate = figures.rate.value;
    figures.plan.loan_amount = figures.loan.value;
    figures.plan.first_payment = figures.payment.value;
    if (figures.plan_b) {
        const plan_reading plan_b{figures.plan_b_plan, figures.plan_b_good,
                                  figures.lines};
        read_rise(texts, rise_b_field, plan_b);
        read_extras(texts, extra_b_field, plan_b);
        figures.plan_b_plan.interest_rate = figures.rate_b.value;
        figures.plan_b_plan.loan_amount = figures.loan_b.value;
        figures.plan_b_plan.first_payment = figures.payment_b.value;
    }
    figures.clearing_years =
        read_whole_field(texts, clear_in_field, figures.lines);
    figures.first_year = read_whole_field(texts, start_field, figures.lines);
    figures.study_years =
        read_whole_number_text(texts.study_years, first_study_years,
                               last_study_years)
            .value_or(0);
    return figures;
}

bool has_rate_and_loan(const page_figures& figures)
{
    return figures.rate.problem.code.empty() &&
           figures.loan.problem.code.empty() && figures.plan_good;
}

bool has_table(const page_figures& figures)
{
    return has_rate_and_loan(figures) && figures.payment.problem.code.empty();
}

bool has_plan_b(const page_figures& figures)
{
    return figures.plan_b && figures.rate_b.problem.code.empty() &&
           figures.loan_b.problem.code.empty() &&
           figures.payment_b.problem.code.empty() && figures.plan_b_good;
}
