#include "web_interface.h"

#include "decimal_conversion.h"
#include "fixed_point_facet.h"
#include "messages.h"
#include "number_reader.h"
#include "repayment_model.h"

#include <cstddef>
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

// A whole number with its thousands grouped, as the page's limits are
// written in its messages: 1,000,000,000,000.
std::string grouped(long long number)
{
    std::string digits = std::to_string(number);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

bool has_control_character(const std::string& text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            return true;
        }
    }
    return false;
}

// How one figure's field reads on the page: its number, or the message
// that says what is wrong with it.
struct field_reading {
    double value;
    std::string problem; // empty when the figure is good
    bool unfinished;
};

// The page's rules for a figure: a number, without control characters, from
// 0 to its limit. `name` is how the messages call it.
field_reading read_field(const std::string& text, const char* name,
                         double limit)
{
    if (has_control_character(text)) {
        return {0.0,
                "control characters are not allowed: \"" + quoted_text(text) +
                    "\"",
                false};
    }
    const read_result read = read_number_text(text);
    if (read.status != read_status::number) {
        return {0.0, read_failure_message(read),
                is_unfinished_number_text(text)};
    }
    if (read.value < 0.0) {
        return {0.0, negative_figure_problem(name, text), false};
    }
    if (read.value > limit) {
        return {0.0,
                std::string(name) + " must be at most " +
                    grouped(static_cast<long long>(limit)) + ": \"" +
                    quoted_text(text) + "\"",
                false};
    }
    return {read.value, "", false};
}

void add_problem(std::string& lines, const char* field,
                 const field_reading& reading)
{
    if (!reading.problem.empty()) {
        lines += std::string("error\t") + field + "\t" + reading.problem +
                 (reading.unfinished ? "\tunfinished\n" : "\n");
    }
}

void add_rows(std::string& lines, const loan_table& table)
{
    for (const table_row& row : table.rows) {
        const repayment_result& result = row.result;
        const bool repaid = result.outcome == repayment_outcome::repaid;
        lines += "row\t" + std::to_string(row.study_years) + "\t" +
                 two_decimals(row.graduation_debt) + "\t" +
                 outcome_name(result.outcome) + "\t";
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
             outcome_name(result.outcome) + "\t";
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

void add_schedule(std::string& lines, const repayment_schedule& schedule)
{
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        const bool study = year.phase == schedule_phase::study;
        lines += "year\t" + std::to_string(year.year) + "\t" +
                 phase_name(year.phase) + "\t" +
                 (study ? two_decimals(year.borrowed) + "\t\t"
                        : "\t" + two_decimals(year.paid) + "\t") +
                 two_decimals(year.debt) + "\t" + shortest(year.debt) + "\n";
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

std::string page_text(const page_texts& texts)
{
    const field_reading rate =
        read_field(texts.rate, "the interest rate", page_max_rate);
    const field_reading loan =
        read_field(texts.loan, "the amount borrowed", page_max_amount);
    const field_reading payment =
        read_field(texts.payment, "the payment", page_max_amount);
    std::string lines;
    add_problem(lines, "rate", rate);
    add_problem(lines, "loan", loan);
    add_problem(lines, "payment", payment);
    const int clearing_years =
        read_whole_number_text(texts.clear_in, 1, max_payment_years);
    if (!texts.clear_in.empty() && clearing_years == 0) {
        lines += "error\tclear_in\tyears to clear the debt must be a whole "
                 "number from 1 to " +
                 std::to_string(max_payment_years) + ": \"" +
                 quoted_text(texts.clear_in) + "\"\n";
    }
    const int study_years = read_whole_number_text(
        texts.study_years, first_study_years, last_study_years);
    if (study_years != 0) {
        lines += "study_years\t" + std::to_string(study_years) + "\n";
    }
    const bool rate_and_loan = rate.problem.empty() && loan.problem.empty();
    if (rate_and_loan && payment.problem.empty()) {
        add_rows(lines, compute_table(rate.value, loan.value, payment.value));
        const repayment_schedule schedule = compute_schedule(
            rate.value, loan.value, payment.value,
            study_years != 0 ? study_years : first_study_years);
        add_summary(lines, rate.value, schedule);
        if (study_years != 0) {
            add_schedule(lines, schedule);
        }
    }
    // The payment that clears the debt needs no payment of the user's.
    if (rate_and_loan && clearing_years != 0) {
        add_clearing_rows(lines, rate.value, loan.value, clearing_years);
    }
    return lines;
}

std::string page_limits()
{
    return "limits\t" + std::to_string(first_study_years) + "\t" +
           std::to_string(last_study_years) + "\t" +
           std::to_string(max_payment_years) + "\t" +
           std::to_string(static_cast<long long>(page_max_rate)) + "\t" +
           std::to_string(static_cast<long long>(page_max_amount)) + "\n";
}
