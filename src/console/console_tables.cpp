#include "console_tables.h"

#include "descriptor_output.h"
#include "fixed_point_facet.h"
#include "messages.h"
#include "number_format.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iterator>
#include <ostream>
#include <string>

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
// Counts the blank that write_clearing_table puts before the payment, which is why the width set
// there is one less.
constexpr int clearing_payment_width = 17;

// A plan's table adds what it saves against its level plan.
const char plan_header_end[] = "  Years Saved  Interest Saved";
// Continues table_rule on the same line, just as the header's end continues table_header, so
// neither of those may contain a line end.
const char plan_rule_end[] = "-----------------------------";
constexpr int years_saved_width = 15;
constexpr int interest_saved_width = 16;
const char clearing_first_header[] =
    " Study Years   Graduation Debt    First Payment"
    "  Payment Years   Total Paid";

const char schedule_header[] = " Year  Phase             Borrowed            "
                               "Paid                Debt";
const char schedule_rule[] = "-----------------------------------------------"
                             "----------------------";
// The widths make numbers end under the last letter of their header words: 5 for the year, 2
// blanks, 9 for the phase and 17 end Borrowed at 33, then 16 ends Paid at 49 and 20 ends Debt at
// 69. Changing one shifts the columns after it.
constexpr int schedule_year_width = 5;
constexpr int schedule_phase_width = 9;
constexpr int schedule_borrowed_width = 17;
constexpr int schedule_paid_width = 16;
constexpr int schedule_debt_width = 20;
// With extra payments, their column before the debt's.
const char extra_schedule_header[] =
    " Year  Phase             Borrowed            Paid           Extra"
    "                Debt";
const char extra_schedule_rule[] =
    "------------------------------------------"
    "-------------------------------------------";
// Equals the paid column's width: Extra ends at 49 + 16 = 65, and the debt then ends at 85 instead
// of 69.
constexpr int schedule_extra_width = 16;

// Blanks for a column left empty.
void write_blanks(std::ostream& output, int count)
{
    for (int i = 0; i < count; ++i) {
        output << ' ';
    }
}

// The years of a list: "9, 10".
void write_years(std::ostream& output, const year_list& years)
{
    for (int i = 0; i < years.count; ++i) {
        output << (i == 0 ? "" : ", ") << years.years[i];
    }
}

// A row's start in the number format, its fields at their widest, or two
// fields and a verdict, which is far shorter than this leaves for it.
constexpr std::size_t verdict_room = 64;
constexpr std::size_t row_start_room =
    6 + 20 + 15 + 16 + 2 * max_two_decimals_length + verdict_room;

// A row's start as the stream in the number format writes it, put
// together at `out`; null where the verdict would not fit.
char* put_row_start(char* out, int study_years, double graduation_debt,
                    const repayment_result& result)
{
    char* end = put_whole_number_field(out, study_years, 6);
    end = put_amount_field(end, graduation_debt, 20);
    if (result.outcome == repayment_outcome::repaid) {
        end = put_whole_number_field(end, result.payment_years, 15);
        return put_amount_field(end, result.total_payments, 16);
    }
    const std::string& verdict = verdict_text(result.outcome);
    if (verdict.size() + sizeof verdict_indent > verdict_room) {
        return nullptr;
    }
    end = std::copy(verdict_indent, verdict_indent + sizeof verdict_indent - 1,
                    end);
    return std::copy(verdict.begin(), verdict.end(), end);
}

void write_row_start_by_stream(std::ostream& output, int study_years,
                               double graduation_debt,
                               const repayment_result& result)
{
    output << std::setw(6) << study_years << std::setw(20) << graduation_debt;
    switch (result.outcome) {
    case repayment_outcome::repaid:
        output << std::setw(15) << result.payment_years << std::setw(16)
               << result.total_payments;
        break;
    case repayment_outcome::growing:
    case repayment_outcome::aborted:
        output << verdict_indent << verdict_text(result.outcome);
        break;
    }
}

// `number_format`: whether the stream has the program's number format
// (has_number_format), looked up once a table, as that takes longer than
// a row. A batch writes thousands of rows: in that format, each row's
// figures are put together and written at once.
void write_row_start(std::ostream& output, bool number_format, int study_years,
                     double graduation_debt, const repayment_result& result)
{
    char line[row_start_room];
    char* const end = number_format ? put_row_start(line, study_years,
                                                    graduation_debt, result)
                                    : nullptr;
    if (end == nullptr) {
        write_row_start_by_stream(output, study_years, graduation_debt, result);
        return;
    }
    output.write(line, end - line);
}

// A row and its line end, flushed as std::endl does: in the number format
// in one piece.
void write_row_line(std::ostream& output, bool number_format, int study_years,
                    double graduation_debt, const repayment_result& result)
{
    char line[row_start_room + 1];
    char* end = number_format
                    ? put_row_start(line, study_years, graduation_debt, result)
                    : nullptr;
    if (end == nullptr) {
        write_row_start_by_stream(output, study_years, graduation_debt, result);
        output << std::endl;
        return;
    }
    *end++ = '\n';
    write_flushed(output, line, static_cast<std::size_t>(end - line));
}

// A fixed text and a line end, flushed as std::endl does.
template <std::size_t size>
void write_text_line(std::ostream& output, const char (&text)[size])
{
    char line[size];
    std::copy(text, text + size - 1, line);
    line[size - 1] = '\n';
    write_flushed(output, line, size);
}

} // namespace

void write_row(std::ostream& output, int study_years, double interest_rate,
               double loan_amount, double payment_amount)
{
    const double graduation_debt =
        accumulate_graduation_debt(interest_rate, loan_amount, study_years);
    write_row_line(
        output, has_number_format(output), study_years, graduation_debt,
        simulate_repayment(interest_rate, graduation_debt, payment_amount));
}

void write_table(std::ostream& output, double interest_rate, double loan_amount,
                 double payment_amount)
{
    write_flushed(output, "\n", 1);
    write_table_body(output, interest_rate, loan_amount, payment_amount);
}

namespace {

// The header, the rule and the rows of a table without a plan's columns.
void write_rows(std::ostream& output, const loan_table& table)
{
    write_text_line(output, table_header);
    write_text_line(output, table_rule);
    const bool number_format = has_number_format(output);
    for (const table_row& row : table.rows) {
        write_row_line(output, number_format, row.study_years,
                       row.graduation_debt, row.result);
    }
}

} // namespace

void write_table_body(std::ostream& output, double interest_rate,
                      double loan_amount, double payment_amount)
{
    write_rows(output, compute_shown_table(level_loan(
                           interest_rate, loan_amount, payment_amount)));
}

void write_plan_table(std::ostream& output, const loan_terms& terms)
{
    // Every term of the loan goes into its rows, whatever columns show.
    if (!plan_columns_of(terms).savings) {
        write_rows(output, compute_shown_table(terms));
        return;
    }
    output << table_header << plan_header_end << std::endl
           << table_rule << plan_rule_end << std::endl;
    const loan_table table = compute_table(terms);
    bool unknown_savings = false;
    year_list rows_not_made;
    const bool number_format = has_number_format(output);
    for (const table_row& row : table.rows) {
        write_row_start(output, number_format, row.study_years,
                        row.graduation_debt, row.result);
        const plan_savings& saved = row.savings;
        if (saved.known) {
            output << std::setw(years_saved_width) << saved.years
                   << std::setw(interest_saved_width)
                   << without_negative_zero(saved.interest);
        }
        unknown_savings =
            unknown_savings ||
            (!saved.known && row.result.outcome == repayment_outcome::repaid);
        if (extras_not_made(terms, row.result).count != 0) {
            rows_not_made.years[rows_not_made.count] = row.study_years;
            ++rows_not_made.count;
        }
        output << std::endl;
    }
    if (unknown_savings) {
        output << "Nothing saved is shown where the first payment every year "
                  "would not repay the debt."
               << std::endl;
    }
    if (rows_not_made.count != 0) {
        output << "Extra payments after a row's debt is repaid are not made: ";
        write_years(output, rows_not_made);
        output << " study years" << std::endl;
    }
}

void write_clearing_table(std::ostream& output, const clearing_table& table,
                          bool first_payment)
{
    output << (first_payment ? clearing_first_header : clearing_header)
           << std::endl
           << clearing_rule << std::endl;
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
    // A payment of nothing that repays a debt: the extra payments do it.
    if (std::any_of(std::begin(table.rows), std::end(table.rows),
                    [](const clearing_row& row) {
                        return row.clearing.found &&
                               row.clearing.payment == 0.0 &&
                               row.graduation_debt > 0.0;
                    })) {
        output << "Where the payment is 0.00, the extra payments alone "
                  "repay the debt in time."
               << std::endl;
    }
}

namespace {

// "1 year sooner", "2 years later", "the same number of years".
void write_years_saved(std::ostream& output, int years)
{
    if (years == 0) {
        output << "the same number of years";
        return;
    }
    const int count = years < 0 ? -years : years;
    output << count << (count == 1 ? " year " : " years ")
           << (years > 0 ? "sooner" : "later");
}

// "123.82 less interest", "0.07 more interest", "the same interest": what
// two decimals show of it.
void write_interest_saved(std::ostream& output, double interest)
{
    if (std::fabs(interest) < 0.005) {
        output << "the same interest";
        return;
    }
    output << std::fabs(interest)
           << (interest > 0.0 ? " less interest" : " more interest");
}

} // namespace

void write_plan_schedule(std::ostream& output,
                         const repayment_schedule& schedule,
                         const loan_terms& terms)
{
    const plan_columns columns = plan_columns_of(terms);
    const bool extra_column = columns.extra;
    output << (extra_column ? extra_schedule_header : schedule_header)
           << std::endl
           << (extra_column ? extra_schedule_rule : schedule_rule) << std::endl;
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        output << std::setw(schedule_year_width) << year.year;
        // The phase's column is as wide as its longest name.
        output << "  " << std::setw(schedule_phase_width) << std::left
               << phase_name(year.phase) << std::right;
        if (year.phase == schedule_phase::study) {
            output << std::setw(schedule_borrowed_width)
                   << without_negative_zero(year.borrowed);
            write_blanks(output, schedule_paid_width +
                                     (extra_column ? schedule_extra_width : 0));
        } else {
            write_blanks(output, schedule_borrowed_width);
            output << std::setw(schedule_paid_width)
                   << without_negative_zero(year.paid);
            if (extra_column) {
                output << std::setw(schedule_extra_width)
                       << without_negative_zero(year.extra);
            }
        }
        output << std::setw(schedule_debt_width)
               << without_negative_zero(year.debt) << std::endl;
    }
    // Each total is its column's sum: with an extra column, the paid and
    // the extra columns apart.
    const repayment_result& result = schedule.result;
    output << "Total borrowed "
           << without_negative_zero(schedule.total_borrowed) << ", paid ";
    if (extra_column) {
        output << without_negative_zero(schedule.paid_total)
               << ", extra payments "
               << without_negative_zero(schedule.extra_total);
    } else {
        output << without_negative_zero(result.total_payments);
    }
    if (result.outcome == repayment_outcome::repaid) {
        output << ", interest " << without_negative_zero(schedule.interest)
               << std::endl;
    } else {
        output << std::endl << verdict_text(result.outcome) << std::endl;
    }
    if (!columns.savings) {
        return;
    }
    // What the plan saves against its first payment every year with no
    // extra payments, named for what differs.
    const plan_savings& saved = schedule.savings;
    if (saved.known || result.outcome == repayment_outcome::repaid) {
        const char* const no_extras =
            extra_column ? " and no extra payments" : "";
        if (saved.known) {
            output << "Compared with " << terms.first_payment << " every year"
                   << no_extras << ": ";
            write_years_saved(output, saved.years);
            output << ", ";
            write_interest_saved(output, saved.interest);
            output << std::endl;
        } else {
            output << terms.first_payment << " every year" << no_extras
                   << " would not repay the debt." << std::endl;
        }
    }
    const year_list not_made = extras_not_made(terms, result);
    if (not_made.count != 0) {
        output << "Extra payments after the debt is repaid are not made: "
               << (not_made.count == 1 ? "repayment year "
                                       : "repayment years ");
        write_years(output, not_made);
        output << std::endl;
    }
}
