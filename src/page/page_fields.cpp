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

// A figure's field: its name, what it may carry, its limit, and the bit
// that says its text is the address's.
struct field_rule {
    const char* field;
    figure_kind kind;
    double limit;
    unsigned from_address;
};

constexpr field_rule rate_rule{"rate", figure_kind::rate, page_max_rate,
                               from_address_bit("rate")};
constexpr field_rule loan_rule{"loan", figure_kind::amount, page_max_amount,
                               from_address_bit("loan")};
constexpr field_rule payment_rule{"payment", figure_kind::amount,
                                  page_max_amount, from_address_bit("payment")};
constexpr field_rule rate_b_rule{"rate_b", figure_kind::rate, page_max_rate,
                                 from_address_bit("rate_b")};
constexpr field_rule loan_b_rule{"loan_b", figure_kind::amount, page_max_amount,
                                 from_address_bit("loan_b")};
constexpr field_rule payment_b_rule{"payment_b", figure_kind::amount,
                                    page_max_amount,
                                    from_address_bit("payment_b")};

// A message's columns (code, text, low, high): its code, the text as
// typed, the field's range.
std::string problem_of(const char* code, const std::string& text, long long low,
                       long long high)
{
    return std::string(code) + "\t" + shown_characters(text) + "\t" +
           std::to_string(low) + "\t" + std::to_string(high);
}

figure_source source_of(const page_texts& texts, unsigned bit)
{
    return (texts.from_address & bit) != 0 ? figure_source::address
                                           : figure_source::typed;
}

// The page's rules for a figure: a number as the reader writes it or in
// the plain form, without control characters, from 0 to its limit.
field_reading read_field(const std::string& text, const page_texts& texts,
                         const field_rule& rule)
{
    const auto limit = static_cast<long long>(rule.limit);
    if (has_control_character(text)) {
        return {0.0, problem_of("control_characters", text, 0, limit), false,
                false};
    }
    figure_reading read = read_figure(text, texts.marks, rule.kind,
                                      source_of(texts, rule.from_address));
    // A mark that could group digits or be a decimal mark is read as the
    // one the field can take: a rate of 3.125 in French is no 3125.
    if (read.status == read_status::number && read.value > rule.limit &&
        read.has_other && read.other >= 0.0 && read.other <= rule.limit) {
        read.value = read.other;
    }
    if (read.status == read_status::not_a_number) {
        return {0.0, problem_of("not_a_number", text, 0, limit),
                read.unfinished, false};
    }
    if (read.value < 0.0) {
        return {0.0, problem_of("negative", text, 0, limit), false, false};
    }
    if (read.status == read_status::out_of_range || read.value > rule.limit) {
        return {0.0, problem_of("above_limit", text, 0, limit), false, false};
    }
    return {read.value, "", false, read.noted};
}

// An optional whole-number field: its name, its range, and the bit that
// says its text is the address's.
struct whole_field_rule {
    const char* field;
    int first;
    int last;
    unsigned from_address;
};

constexpr whole_field_rule clear_in_rule{"clear_in", 1, max_payment_years,
                                         from_address_bit("clear_in")};
static_assert(is_clearing_years(1) && is_clearing_years(max_payment_years) &&
                  !is_clearing_years(0) &&
                  !is_clearing_years(max_payment_years + 1),
              "the page asks for the years the model searches");
constexpr whole_field_rule start_rule{"start", page_first_calendar_year,
                                      page_last_calendar_year,
                                      from_address_bit("start")};

// An optional whole number in its range, in any form the figures take
// (" 10", "+10", "1e1"), with its line; 0 for an empty text or one that is
// no good.
int read_whole_field(const std::string& text, const page_texts& texts,
                     const whole_field_rule& rule, std::string& lines)
{
    if (text.empty()) {
        return 0;
    }
    if (!has_control_character(text)) {
        const figure_reading read =
            read_figure(text, texts.marks, figure_kind::whole,
                        source_of(texts, rule.from_address));
        // Whole, and small enough to be an int, before it is made one.
        if (read.status == read_status::number && read.value >= rule.first &&
            read.value <= rule.last &&
            read.value == static_cast<double>(static_cast<int>(read.value))) {
            const int value = static_cast<int>(read.value);
            lines += record_line("figure", {rule.field, std::to_string(value)});
            return value;
        }
    }
    lines +=
        record_line("error", {rule.field, problem_of("not_whole_in_range", text,
                                                     rule.first, rule.last)});
    return 0;
}

void add_reading(std::string& lines, const char* field,
                 const field_reading& reading)
{
    if (!reading.problem.empty()) {
        lines +=
            reading.unfinished
                ? record_line("error", {field, reading.problem, "unfinished"})
                : record_line("error", {field, reading.problem});
        return;
    }
    lines += reading.noted
                 ? record_line("figure",
                               {field, plain_form(reading.value), "differ"})
                 : record_line("figure", {field, plain_form(reading.value)});
}

constexpr field_rule rise_rule{"rise", figure_kind::rate,
                               max_rise_hundredths / 100.0,
                               from_address_bit("rise")};
constexpr field_rule extra_rule{"extra", figure_kind::amount, page_max_amount,
                                from_address_bit("extra")};
constexpr field_rule rise_b_rule{"rise_b", figure_kind::rate,
                                 max_rise_hundredths / 100.0,
                                 from_address_bit("rise_b")};
constexpr field_rule extra_b_rule{"extra_b", figure_kind::amount,
                                  page_max_amount, from_address_bit("extra_b")};

// A plan's rise and extra payments as read, and whether both are good.
struct plan_reading {
    loan_terms& plan;
    bool& good;
    std::string& lines;
};

// The rise, as the reader writes it, in hundredths of a percent; at most
// two decimals, so that the plan is the console's --rise.
void read_rise(const std::string& text, const page_texts& texts,
               const field_rule& rule, const plan_reading& into)
{
    if (text.empty()) {
        return;
    }
    field_reading reading = read_field(text, texts, rule);
    if (reading.problem.empty()) {
        const std::optional<int> hundredths = read_hundredths_text(
            plain_form(reading.value), max_rise_hundredths);
        if (!hundredths) {
            reading.problem = problem_of("too_many_decimals", text, 0,
                                         static_cast<long long>(rule.limit));
        } else {
            into.plan.rise_hundredths = *hundredths;
        }
    }
    into.good = into.good && reading.problem.empty();
    add_reading(into.lines, rule.field, reading);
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
void read_extras(const std::string& text, const page_texts& texts,
                 const field_rule& rule, const plan_reading& into)
{
    loan_terms& plan = into.plan;
    std::string plain;
    std::string problem;
    bool unfinished = false;
    const auto lines =
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) +
        1;
    if (lines > static_cast<std::size_t>(max_payment_years)) {
        problem = problem_of("extra_too_many", std::to_string(lines), 1,
                             max_payment_years);
    }
    std::size_t start = 0;
    while (start <= text.size() && problem.empty()) {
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
            problem = problem_of("extra_incomplete",
                                 year_text.empty() ? amount_text : year_text, 1,
                                 max_payment_years);
            unfinished = true;
            break;
        }
        const std::optional<int> read_year =
            read_whole_number_text(year_text, 1, max_payment_years);
        if (!read_year || has_control_character(year_text)) {
            problem = problem_of("extra_year", year_text, 1, max_payment_years);
            break;
        }
        const int year = *read_year;
        if (extra_in(plan.extras, year)) {
            problem =
                problem_of("extra_repeated", year_text, 1, max_payment_years);
            break;
        }
        const field_reading amount = read_field(amount_text, texts, rule);
        if (!amount.problem.empty()) {
            problem = amount.problem;
            unfinished = amount.unfinished;
            break;
        }
        set_extra(plan.extras, year, amount.value);
        plain += (plain.empty() ? "" : ",") + std::to_string(year) + ":" +
                 plain_form(amount.value);
    }
    if (!problem.empty()) {
        into.good = false;
        plan.extras = {};
        add_reading(into.lines, rule.field, {0.0, problem, unfinished, false});
    } else if (!plain.empty()) {
        into.lines += record_line("figure", {rule.field, plain});
    }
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
    page_figures figures{read_field(texts.rate, texts, rate_rule),
                         read_field(texts.loan, texts, loan_rule),
                         read_field(texts.payment, texts, payment_rule),
                         0,
                         0,
                         0,
                         !(texts.rate_b.empty() && texts.loan_b.empty() &&
                           texts.payment_b.empty() && texts.rise_b.empty() &&
                           texts.extra_b.empty()),
                         read_field(texts.rate_b, texts, rate_b_rule),
                         read_field(texts.loan_b, texts, loan_b_rule),
                         read_field(texts.payment_b, texts, payment_b_rule),
                         loan_terms{},
                         true,
                         loan_terms{},
                         true,
                         {}};
    add_reading(figures.lines, rate_rule.field, figures.rate);
    add_reading(figures.lines, loan_rule.field, figures.loan);
    add_reading(figures.lines, payment_rule.field, figures.payment);
    if (figures.plan_b) {
        add_reading(figures.lines, rate_b_rule.field, figures.rate_b);
        add_reading(figures.lines, loan_b_rule.field, figures.loan_b);
        add_reading(figures.lines, payment_b_rule.field, figures.payment_b);
    }
    const plan_reading plan_a{figures.plan, figures.plan_good, figures.lines};
    read_rise(texts.rise, texts, rise_rule, plan_a);
    read_extras(texts.extra, texts, extra_rule, plan_a);
    figures.plan.interest_rate = figures.rate.value;
    figures.plan.loan_amount = figures.loan.value;
    figures.plan.first_payment = figures.payment.value;
    if (figures.plan_b) {
        const plan_reading plan_b{figures.plan_b_plan, figures.plan_b_good,
                                  figures.lines};
        read_rise(texts.rise_b, texts, rise_b_rule, plan_b);
        read_extras(texts.extra_b, texts, extra_b_rule, plan_b);
        figures.plan_b_plan.interest_rate = figures.rate_b.value;
        figures.plan_b_plan.loan_amount = figures.loan_b.value;
        figures.plan_b_plan.first_payment = figures.payment_b.value;
    }
    figures.clearing_years =
        read_whole_field(texts.clear_in, texts, clear_in_rule, figures.lines);
    figures.first_year =
        read_whole_field(texts.start, texts, start_rule, figures.lines);
    figures.study_years = read_whole_number_text(texts.study_years,
                                                 first_study_years,
                                                 last_study_years)
                              .value_or(0);
    return figures;
}

bool has_rate_and_loan(const page_figures& figures)
{
    return figures.rate.problem.empty() && figures.loan.problem.empty() &&
           figures.plan_good;
}

bool has_table(const page_figures& figures)
{
    return has_rate_and_loan(figures) && figures.payment.problem.empty();
}

bool has_plan_b(const page_figures& figures)
{
    return figures.plan_b && figures.rate_b.problem.empty() &&
           figures.loan_b.problem.empty() &&
           figures.payment_b.problem.empty() && figures.plan_b_good;
}
