#include "web_interface.h"

#include "csv_report.h"
#include "decimal_conversion.h"
#include "figure_reading.h"
#include "messages.h"
#include "number_format.h"
#include "number_text.h"
#include "repayment_model.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

std::string two_decimals(double value)
{
    char text[max_two_decimals_length];
    return {text, put_two_decimals(text, value)};
}

std::string shortest(double value)
{
    char text[max_shortest_length];
    return {text, put_shortest(text, value)};
}

// A figure's shortest form without an exponent where one is short enough
// to read (1e+09 -> 1000000000, 2.5e-05 -> 0.000025), as the address holds
// it.
std::string plain_form(double value)
{
    std::string text = shortest(value);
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

// How one figure's field reads on the page: its number, or the message
// that says what is wrong with it, as the page words it: its code, the
// text as typed (shown safely) and the range the field takes.
struct field_reading {
    double value;
    std::string problem; // empty when the figure is good
    bool unfinished;
    bool noted; // the page says how it read the text
};

// A figure's field: its name, what it may carry, its limit, and the bit
// that says its text is the address's.
struct field_rule {
    const char* field;
    figure_kind kind;
    double limit;
    unsigned from_address;
};

const field_rule rate_rule{"rate", figure_kind::rate, page_max_rate,
                           rate_from_address};
const field_rule loan_rule{"loan", figure_kind::amount, page_max_amount,
                           loan_from_address};
const field_rule payment_rule{"payment", figure_kind::amount, page_max_amount,
                              payment_from_address};
const field_rule rate_b_rule{"rate_b", figure_kind::rate, page_max_rate,
                             rate_b_from_address};
const field_rule loan_b_rule{"loan_b", figure_kind::amount, page_max_amount,
                             loan_b_from_address};
const field_rule payment_b_rule{"payment_b", figure_kind::amount,
                                page_max_amount, payment_b_from_address};

// A message's fields: its code, the text as typed, the field's range.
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

const whole_field_rule clear_in_rule{"clear_in", 1, max_payment_years,
                                     clear_in_from_address};
static_assert(is_clearing_years(1) && is_clearing_years(max_payment_years) &&
                  !is_clearing_years(0) &&
                  !is_clearing_years(max_payment_years + 1),
              "the page asks for the years the model searches");
const whole_field_rule start_rule{"start", page_first_calendar_year,
                                  page_last_calendar_year, start_from_address};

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
            lines += std::string("figure\t") + rule.field + "\t" +
                     std::to_string(value) + "\n";
            return value;
        }
    }
    lines += std::string("error\t") + rule.field + "\t" +
             problem_of("not_whole_in_range", text, rule.first, rule.last) +
             "\n";
    return 0;
}

void add_reading(std::string& lines, const char* field,
                 const field_reading& reading)
{
    if (!reading.problem.empty()) {
        lines += std::string("error\t") + field + "\t" + reading.problem +
                 (reading.unfinished ? "\tunfinished\n" : "\n");
        return;
    }
    lines += std::string("figure\t") + field + "\t" +
             plain_form(reading.value) + (reading.noted ? "\tdiffer\n" : "\n");
}

// The outcome as the page words it: a debt that the console calls growing
// but that ended where it started is steady.
const char* page_outcome_name(const repayment_result& result,
                              double graduation_debt)
{
    if (result.outcome == repayment_outcome::growing &&
        result.debt == graduation_debt) {
        return "steady";
    }
    return outcome_name(result.outcome);
}

void add_rows(std::string& lines, const loan_table& table)
{
    for (const table_row& row : table.rows) {
        const repayment_result& result = row.result;
        const bool repaid = result.outcome == repayment_outcome::repaid;
        lines += "row\t" + std::to_string(row.study_years) + "\t" +
                 two_decimals(row.graduation_debt) + "\t" +
                 page_outcome_name(result, row.graduation_debt) + "\t";
        if (repaid) {
            lines += std::to_string(result.payment_years) + "\t" +
                     two_decimals(result.total_payments) + "\t\t\n";
        } else {
            lines += "\t\t" + two_decimals(result.debt) + "\t" +
                     verdict_text(result.outcome) + "\n";
        }
    }
}

// The chosen row in brief: what it costs when repaid; what is left, and
// what would repay it in time, when not.
void add_summary(std::string& lines, double interest_rate,
                 const repayment_schedule& schedule)
{
    const repayment_result& result = schedule.result;
    lines += "summary\t" + std::to_string(schedule.study_years) + "\t" +
             page_outcome_name(result, schedule.graduation_debt) + "\t";
    if (result.outcome == repayment_outcome::repaid) {
        lines += std::to_string(result.payment_years) + "\t" +
                 two_decimals(result.total_payments) + "\t" +
                 two_decimals(schedule.interest) + "\t\t\n";
        return;
    }
    const clearing_payment clearing = payment_to_clear(
        interest_rate, schedule.graduation_debt, max_payment_years);
    lines += "\t\t\t" + two_decimals(result.debt) + "\t" +
             (clearing.found ? two_decimals(clearing.payment) : std::string()) +
             "\n";
}

// The calendar year in which the chosen row's debt is cleared, or in which
// its payments reach their limit.
void add_last_year(std::string& lines, const repayment_schedule& schedule,
                   int first_year)
{
    const repayment_result& result = schedule.result;
    const int payment_years = result.outcome == repayment_outcome::repaid
                                  ? result.payment_years
                                  : max_payment_years;
    lines +=
        "last_year\t" +
        std::to_string(first_year + schedule.study_years + payment_years - 1) +
        "\n";
}

// The schedule's years, each with its calendar year when the first is
// known (first_year not 0).
void add_schedule(std::string& lines, const repayment_schedule& schedule,
                  int first_year)
{
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        const bool study = year.phase == schedule_phase::study;
        lines += "year\t" + std::to_string(year.year) + "\t" +
                 phase_name(year.phase) + "\t" +
                 (study ? two_decimals(year.borrowed) + "\t\t"
                        : "\t" + two_decimals(year.paid) + "\t") +
                 two_decimals(year.debt) + "\t" + shortest(year.debt) + "\t" +
                 (first_year != 0 ? std::to_string(first_year + year.year - 1)
                                  : std::string()) +
                 "\n";
    }
    const repayment_result& result = schedule.result;
    const bool repaid = result.outcome == repayment_outcome::repaid;
    lines += "total\t" + two_decimals(schedule.total_borrowed) + "\t" +
             two_decimals(result.total_payments) + "\t" +
             (repaid ? two_decimals(schedule.interest) : std::string()) + "\n";
    if (!repaid) {
        lines += "verdict\t" + verdict_text(result.outcome) + "\n";
    }
}

void add_clearing_rows(std::string& lines, double interest_rate,
                       double loan_amount, int years)
{
    const clearing_table table =
        compute_clearing_table(interest_rate, loan_amount, years);
    for (const clearing_row& row : table.rows) {
        const clearing_payment& clearing = row.clearing;
        lines += "clear\t" + std::to_string(row.study_years) + "\t" +
                 two_decimals(row.graduation_debt) + "\t";
        if (clearing.found) {
            lines += two_decimals(clearing.payment) + "\t" +
                     std::to_string(clearing.result.payment_years) + "\t" +
                     two_decimals(clearing.result.total_payments) + "\n";
        } else {
            lines += no_clearing_payment_text() + "\n";
        }
    }
}

} // namespace

namespace {

// The page's figures as read from its texts, with the lines that say how
// each was read (its message, or its plain form).
struct page_figures {
    field_reading rate;
    field_reading loan;
    field_reading payment;
    int clearing_years; // 0 when none was asked for, or it is no good
    int first_year;     // the calendar year of the first study year, or 0
    int study_years;    // 0 when the text is none of the table's
    bool plan_b;        // whether any of plan B's figures was given
    field_reading rate_b;
    field_reading loan_b;
    field_reading payment_b;
    std::string lines;
};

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
                           texts.payment_b.empty()),
                         read_field(texts.rate_b, texts, rate_b_rule),
                         read_field(texts.loan_b, texts, loan_b_rule),
                         read_field(texts.payment_b, texts, payment_b_rule),
                         {}};
    add_reading(figures.lines, rate_rule.field, figures.rate);
    add_reading(figures.lines, loan_rule.field, figures.loan);
    add_reading(figures.lines, payment_rule.field, figures.payment);
    if (figures.plan_b) {
        add_reading(figures.lines, rate_b_rule.field, figures.rate_b);
        add_reading(figures.lines, loan_b_rule.field, figures.loan_b);
        add_reading(figures.lines, payment_b_rule.field, figures.payment_b);
    }
    figures.clearing_years =
        read_whole_field(texts.clear_in, texts, clear_in_rule, figures.lines);
    figures.first_year =
        read_whole_field(texts.start, texts, start_rule, figures.lines);
    figures.study_years = read_whole_number_text(
        texts.study_years, first_study_years, last_study_years);
    return figures;
}

bool has_rate_and_loan(const page_figures& figures)
{
    return figures.rate.problem.empty() && figures.loan.problem.empty();
}

bool has_table(const page_figures& figures)
{
    return has_rate_and_loan(figures) && figures.payment.problem.empty();
}

bool has_plan_b(const page_figures& figures)
{
    return figures.plan_b && figures.rate_b.problem.empty() &&
           figures.loan_b.problem.empty() && figures.payment_b.problem.empty();
}

// An amount's text in whole cents ("-12.34" -> -1234): the cents it shows.
long long cents_of(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Whole cents as an amount's text (-1234 -> "-12.34").
std::string amount_text(long long cents)
{
    const unsigned long long size =
        cents < 0 ? 0ULL - static_cast<unsigned long long>(cents)
                  : static_cast<unsigned long long>(cents);
    std::string hundredths = std::to_string(size % 100);
    return (cents < 0 ? "-" : "") + std::to_string(size / 100) + "." +
           (hundredths.size() < 2 ? "0" : "") + hundredths;
}

// One plan's row in the comparison: OUTCOME PAYMENT_YEARS TOTAL INTEREST,
// the last three empty unless repaid.
std::string compared_plan(const repayment_schedule& schedule)
{
    const repayment_result& result = schedule.result;
    std::string fields =
        std::string(page_outcome_name(result, schedule.graduation_debt)) + "\t";
    if (result.outcome != repayment_outcome::repaid) {
        return fields + "\t\t";
    }
    return fields + std::to_string(result.payment_years) + "\t" +
           two_decimals(result.total_payments) + "\t" +
           two_decimals(schedule.interest);
}

// Each length of study under both plans, and plan B less plan A where
// both repay: in years of payments, and in the total and the interest as
// shown, to the cent.
void add_comparison(std::string& lines, const page_figures& figures)
{
    for (int study_years = first_study_years; study_years <= last_study_years;
         ++study_years) {
        const repayment_schedule a =
            compute_schedule(figures.rate.value, figures.loan.value,
                             figures.payment.value, study_years);
        const repayment_schedule b =
            compute_schedule(figures.rate_b.value, figures.loan_b.value,
                             figures.payment_b.value, study_years);
        lines += "compare\t" + std::to_string(study_years) + "\t" +
                 compared_plan(a) + "\t" + compared_plan(b) + "\t";
        const bool both = a.result.outcome == repayment_outcome::repaid &&
                          b.result.outcome == repayment_outcome::repaid;
        if (both) {
            const auto less = [](double from, double taken) {
                return amount_text(cents_of(two_decimals(from)) -
                                   cents_of(two_decimals(taken)));
            };
            lines += std::to_string(b.result.payment_years -
                                    a.result.payment_years) +
                     "\t" +
                     less(b.result.total_payments, a.result.total_payments) +
                     "\t" + less(b.interest, a.interest);
        } else {
            lines += "\t\t";
        }
        lines += "\n";
    }
}

} // namespace

std::string page_text(const page_texts& given)
{
    page_figures figures = read_page_figures(given);
    std::string& lines = figures.lines;
    const int study_years = figures.study_years;
    if (study_years != 0) {
        lines += "study_years\t" + std::to_string(study_years) + "\n";
    }
    const double rate = figures.rate.value;
    const double loan = figures.loan.value;
    if (has_table(figures)) {
        const double payment = figures.payment.value;
        add_rows(lines, compute_table(rate, loan, payment));
        const repayment_schedule schedule = compute_schedule(
            rate, loan, payment,
            study_years != 0 ? study_years : first_study_years);
        add_summary(lines, rate, schedule);
        if (figures.first_year != 0) {
            add_last_year(lines, schedule, figures.first_year);
        }
        if (study_years != 0) {
            add_schedule(lines, schedule, figures.first_year);
        }
    }
    // The payment that clears the debt needs no payment of the user's.
    if (has_rate_and_loan(figures) && figures.clearing_years != 0) {
        add_clearing_rows(lines, rate, loan, figures.clearing_years);
    }
    if (has_table(figures) && has_plan_b(figures)) {
        add_comparison(lines, figures);
    }
    return lines;
}

std::string page_csv(const page_texts& given, page_download download)
{
    const page_figures figures = read_page_figures(given);
    const double rate = figures.rate.value;
    const double loan = figures.loan.value;
    std::string text;
    switch (download) {
    case page_download::table:
        if (has_table(figures)) {
            append_csv_header(text);
            append_csv_rows(text, rate, loan, figures.payment.value);
        }
        break;
    case page_download::schedule:
        if (has_table(figures) && figures.study_years != 0) {
            append_csv_schedule(text, compute_schedule(rate, loan,
                                                       figures.payment.value,
                                                       figures.study_years));
        }
        break;
    case page_download::clearing:
        if (has_rate_and_loan(figures) && figures.clearing_years != 0) {
            append_csv_clearing_header(text);
            append_csv_clearing_rows(text, rate, loan, figures.clearing_years);
        }
        break;
    }
    return text;
}

std::string page_limits()
{
    return "limits\t" + std::to_string(first_study_years) + "\t" +
           std::to_string(last_study_years) + "\t" +
           std::to_string(max_payment_years) + "\t" +
           std::to_string(static_cast<long long>(page_max_rate)) + "\t" +
           std::to_string(static_cast<long long>(page_max_amount)) + "\t" +
           std::to_string(page_first_calendar_year) + "\t" +
           std::to_string(page_last_calendar_year) + "\n";
}
