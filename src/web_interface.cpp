#include "web_interface.h"

#include "decimal_conversion.h"
#include "fixed_point_facet.h"
#include "loan_figures.h"
#include "messages.h"
#include "number_reader.h"
#include "repayment_model.h"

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

// Adds the error line of a field whose text is not a number.
void add_read_failure(std::string& lines, const char* name,
                      const read_result& read)
{
    if (read.status != read_status::number) {
        lines += std::string("error\t") + name + "\t" +
                 read_failure_message(read) + "\n";
    }
}

void add_rows(std::string& lines, const loan_figures& figures)
{
    const loan_table table = compute_table(
        figures.interest_rate, figures.loan_amount, figures.payment_amount);
    for (const table_row& row : table.rows) {
        const repayment_result& result = row.result;
        lines += "row\t" + std::to_string(row.study_years) + "\t" +
                 two_decimals(row.graduation_debt) + "\t";
        if (result.outcome == repayment_outcome::repaid) {
            lines += std::to_string(result.payment_years) + "\t" +
                     two_decimals(result.total_payments) + "\n";
        } else {
            lines += verdict_text(result.outcome) + "\n";
        }
    }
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

void add_clearing_rows(std::string& lines, const loan_figures& figures,
                       int years)
{
    const clearing_table table = compute_clearing_table(
        figures.interest_rate, figures.loan_amount, years);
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

std::string page_text(const std::string& rate, const std::string& loan,
                      const std::string& payment, int schedule_years,
                      const std::string& clear_in)
{
    const loan_figures_reading reading =
        read_loan_figures({rate, loan, payment});
    std::string lines;
    add_read_failure(lines, "rate", reading.rate);
    add_read_failure(lines, "loan", reading.loan);
    add_read_failure(lines, "payment", reading.payment);
    if (reading.negative_rate) {
        // There is no dialogue to stop on a page.
        lines += "error\trate\t" + negative_rate_problem(rate) + "\n";
    }
    const int clearing_years =
        read_whole_number_text(clear_in, 1, max_payment_years);
    if (!clear_in.empty() && clearing_years == 0) {
        lines += "error\tclear_in\tyears to clear the debt must be a whole "
                 "number from 1 to " +
                 std::to_string(max_payment_years) + ": \"" +
                 quoted_text(clear_in) + "\"\n";
    }
    const loan_figures& figures = reading.figures;
    if (reading.all_numbers && !reading.negative_rate) {
        add_rows(lines, figures);
        if (is_table_study_years(schedule_years)) {
            add_schedule(lines, compute_schedule(
                                    figures.interest_rate, figures.loan_amount,
                                    figures.payment_amount, schedule_years));
        }
    }
    // The payment that clears the debt needs no payment of the user's.
    const bool rate_and_loan = reading.rate.status == read_status::number &&
                               reading.loan.status == read_status::number &&
                               !(reading.rate.value < 0.0);
    if (rate_and_loan && clearing_years != 0) {
        add_clearing_rows(lines, {reading.rate.value, reading.loan.value, 0.0},
                          clearing_years);
    }
    return lines;
}

std::string page_limits()
{
    return "limits\t" + std::to_string(first_study_years) + "\t" +
           std::to_string(last_study_years) + "\t" +
           std::to_string(max_payment_years) + "\n";
}
