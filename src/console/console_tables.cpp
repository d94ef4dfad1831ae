#include "console_tables.h"

#include "messages.h"

#include <iomanip>
#include <ostream>

namespace {

const char table_header[] =
    " Study Years   Graduation Debt  Payment Years   Total Paid";
const char table_rule[] =
    "-----------------------------------------------------------";
// A verdict stands in its row after this many blanks.
const char verdict_indent[] = "       ";

// The table of payments that clear the debt: the table's first two
// columns, then the payment found and what it takes.
const char clearing_header[] = " Study Years   Graduation Debt   Yearly Payment"
                               "  Payment Years   Total Paid";
const char clearing_rule[] = "---------------------------------------------"
                             "-------------------------------";
constexpr int clearing_payment_width = 17;

const char schedule_header[] = " Year  Phase             Borrowed            "
                               "Paid                Debt";
const char schedule_rule[] = "-----------------------------------------------"
                             "----------------------";
constexpr int schedule_year_width = 5;
constexpr int schedule_phase_width = 9;
constexpr int schedule_borrowed_width = 17;
constexpr int schedule_paid_width = 16;
constexpr int schedule_debt_width = 20;

// Blanks for a column left empty.
void write_blanks(std::ostream& output, int count)
{
    for (int i = 0; i < count; ++i) {
        output << ' ';
    }
}

} // namespace

void write_row(std::ostream& output, int study_years, double interest_rate,
               double loan_amount, double payment_amount)
{
    const table_row row =
        compute_row(interest_rate, loan_amount, payment_amount, study_years);
    output << std::setw(6) << study_years << std::setw(20)
           << row.graduation_debt;
    switch (row.result.outcome) {
    case repayment_outcome::repaid:
        output << std::setw(15) << row.result.payment_years << std::setw(16)
               << row.result.total_payments;
        break;
    case repayment_outcome::growing:
    case repayment_outcome::aborted:
        output << verdict_indent << verdict_text(row.result.outcome);
        break;
    }
    output << std::endl;
}

void write_table(std::ostream& output, double interest_rate, double loan_amount,
                 double payment_amount)
{
    output << std::endl;
    write_table_body(output, interest_rate, loan_amount, payment_amount);
}

void write_table_body(std::ostream& output, double interest_rate,
                      double loan_amount, double payment_amount)
{
    output << table_header << std::endl;
    output << table_rule << std::endl;
    for (int study_years = first_study_years; study_years <= last_study_years;
         ++study_years) {
        write_row(output, study_years, interest_rate, loan_amount,
                  payment_amount);
    }
}

void write_clearing_table(std::ostream& output, const clearing_table& table)
{
    output << clearing_header << std::endl << clearing_rule << std::endl;
    // Each column after the first keeps at least one blank before it, so
    // that figures wider than their column still stand apart.
    for (const clearing_row& row : table.rows) {
        output << std::setw(6) << row.study_years << ' ' << std::setw(19)
               << row.graduation_debt;
        const clearing_payment& clearing = row.clearing;
        if (clearing.found) {
            output << ' ' << std::setw(clearing_payment_width - 1)
                   << clearing.payment << ' ' << std::setw(14)
                   << clearing.result.payment_years << ' ' << std::setw(15)
                   << clearing.result.total_payments;
        } else {
            output << verdict_indent << no_clearing_payment_text();
        }
        output << std::endl;
    }
}

void write_schedule(std::ostream& output, const repayment_schedule& schedule)
{
    output << schedule_header << std::endl << schedule_rule << std::endl;
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        output << std::setw(schedule_year_width) << year.year;
        // The phase's column is as wide as its longest name.
        output << "  " << std::setw(schedule_phase_width) << std::left
               << phase_name(year.phase) << std::right;
        if (year.phase == schedule_phase::study) {
            output << std::setw(schedule_borrowed_width) << year.borrowed;
            write_blanks(output, schedule_paid_width);
        } else {
            write_blanks(output, schedule_borrowed_width);
            output << std::setw(schedule_paid_width) << year.paid;
        }
        output << std::setw(schedule_debt_width) << year.debt << std::endl;
    }
    const repayment_result& result = schedule.result;
    output << "Total borrowed " << schedule.total_borrowed << ", paid "
           << result.total_payments;
    if (result.outcome == repayment_outcome::repaid) {
        output << ", interest " << schedule.interest << std::endl;
    } else {
        output << std::endl << verdict_text(result.outcome) << std::endl;
    }
}
