#include "csv_report.h"

#include "decimal_conversion.h"
#include "loan_model.h"
#include "messages.h"
#include "number_format.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>

namespace {

// The column order is repeated by hand in put_figures, put_row_start and put_result, so a column
// moved here has to move there too.
const char rows_header[] = "rate,loan,payment,study_years,graduation_debt,"
                           "payment_years,total_paid,debt_left,outcome\n";
const char schedule_header[] = "year,phase,borrowed,paid,debt\n";
const char clearing_header[] = "rate,loan,clear_in_years,study_years,"
                               "graduation_debt,payment,payment_years,"
                               "total_paid\n";
// A plan that is not level adds its own fields at the end of each record,
// so that the fields of a level plan keep their places.
const char plan_rows_fields[] = ",rise,extras,years_saved,interest_saved\n";
// Clearing records carry no savings, so this list stops at the extras.
const char plan_clearing_fields[] = ",rise,extras\n";
// The extra column stands before debt, so it needs a header of its own rather than a suffix.
const char extra_schedule_header[] = "year,phase,borrowed,paid,extra,debt\n";

// Copies without the terminating null and without a bounds check: the caller's buffer must have
// the room.
char* put_text(char* out, const char* text)
{
    return std::copy(text, text + std::strlen(text), out);
}

// "RATE,LOAN," in their shortest forms: how every record begins.
char* put_rate_and_loan(char* out, double interest_rate, double loan_amount)
{
    out = put_shortest(out, interest_rate);
    *out++ = ',';
    out = put_shortest(out, loan_amount);
    *out++ = ',';
    return out;
}

// "RATE,LOAN,PAYMENT,": how every row of a table begins.
char* put_figures(char* out, double interest_rate, double loan_amount,
                  double payment_amount)
{
    out = put_rate_and_loan(out, interest_rate, loan_amount);
    out = put_shortest(out, payment_amount);
    *out++ = ',';
    return out;
}

// "STUDY_YEARS,GRADUATION_DEBT,": how every row's fields begin.
char* put_row_start(char* out, int study_years, double graduation_debt)
{
    out = put_whole_number(out, study_years);
    *out++ = ',';
    out = put_two_decimals(out, graduation_debt);
    *out++ = ',';
    return out;
}

// A header line with a plan's fields in place of its line end.
void append_header(std::string& text, const char* header,
                   const loan_terms& terms, const char* plan_fields)
{
    if (!plan_columns_of(terms).savings) {
        text += header;
        return;
    }
    text.append(header, std::strlen(header) - 1);
    text += plan_fields;
}

// "PAYMENT_YEARS,TOTAL_PAID,DEBT_LEFT,OUTCOME" of a row.
char* put_result(char* out, const repayment_result& result)
{
    out = put_whole_number(out, result.payment_years);
    *out++ = ',';
    out = put_two_decimals(out, result.total_payments);
    *out++ = ',';
    out = put_two_decimals(out, result.debt);
    *out++ = ',';
    // No comma follows the outcome, because it ends a level plan's record; further fields must
    // begin with their own comma.
    return put_text(out, outcome_name(result.outcome));
}

// The longest "RISE,EXTRAS": "20.25," and 50 times ";YY:" and an amount.
constexpr std::size_t max_plan_fields_length =
    6 + max_payment_years * (4 + max_shortest_length);

// "RISE,EXTRAS": the rise in percent, as short as it reads ("2.5"), and
// each extra payment as YEAR:AMOUNT, separated by semicolons, so that no
// field needs quoting.
std::string plan_fields(const loan_terms& terms)
{
    char buffer[max_shortest_length + 24];
    const int whole = terms.rise_hundredths / 100;
    const int hundredths = terms.rise_hundredths % 100;
    std::string fields(buffer, put_whole_number(buffer, whole));
    if (hundredths != 0) {
        fields += '.';
        fields += static_cast<char>('0' + hundredths / 10);
        if (hundredths % 10 != 0) {
            fields += static_cast<char>('0' + hundredths % 10);
        }
    }
    fields += ',';
    const year_list years = extra_years(terms.extras);
    for (int i = 0; i < years.count; ++i) {
        const int year = years.years[i];
        char* next = put_text(buffer, i == 0 ? "" : ";");
        next = put_whole_number(next, year);
        *next++ = ':';
        next = put_shortest(next, *extra_in(terms.extras, year));
        fields.append(buffer, next);
    }
    return fields;
}

} // namespace

void append_csv_header(std::string& text, const loan_terms& terms)
{
    append_header(text, rows_header, terms, plan_rows_fields);
}

namespace {

// The records of a table's rows, each "RATE,LOAN,PAYMENT," and the row's
// fields, then what `put_end(out, row)` adds. Each record is put together
// in a buffer and written in one piece; the figures that begin every
// record are formatted once.
template <typename table_type, typename end_putter>
void append_rows(std::string& text, double interest_rate, double loan_amount,
                 double payment_amount, const table_type& table,
                 end_putter put_end)
{
    // Room for the three shared figures, the four two-decimal amounts (graduation debt, total
    // paid, debt left, interest saved) and the plan's fields; the 64 covers whole numbers, the
    // outcome, separators and the line end. Nothing checks the bound while writing, so a new
    // column needs its space added here.
    char record[3 * max_shortest_length + 4 * max_two_decimals_length +
                max_plan_fields_length + 64];
    char* const row_start =
        put_figures(record, interest_rate, loan_amount, payment_amount);
    for (const auto& row : table.rows) {
        char* next =
            put_row_start(row_start, row.study_years, row.graduation_debt);
        next = put_result(next, row.result);
        next = put_end(next, row);
        *next++ = '\n';
        // Starts at the buffer's beginning, not at row_start, so the shared figures are copied
        // into each record.
        text.append(record, next);
    }
}

} // namespace

void append_csv_rows(std::string& text, const loan_terms& terms)
{
    const loan_table table = compute_table(terms);
    if (!plan_columns_of(terms).savings) {
        append_rows(text, terms.interest_rate, terms.loan_amount,
                    terms.first_payment, table,
                    [](char* out, const table_row&) { return out; });
        return;
    }
    const std::string fields = plan_fields(terms);
    append_rows(text, terms.interest_rate, terms.loan_amount,
                terms.first_payment, table,
                [&](char* out, const table_row& row) {
                    *out++ = ',';
                    out = std::copy(fields.begin(), fields.end(), out);
                    *out++ = ',';
                    const plan_savings& saved = row.savings;
                    if (saved.known) {
                        out = put_whole_number(out, saved.years);
                        *out++ = ',';
                        return put_two_decimals(
                            out, without_negative_zero(saved.interest));
                    }
                    *out++ = ',';
                    return out;
                });
}

void append_csv_clearing_header(std::string& text, const loan_terms& terms)
{
    append_header(text, clearing_header, terms, plan_clearing_fields);
}

void append_csv_clearing_rows(std::string& text, const loan_terms& terms,
                              int years)
{
    char record[2 * max_shortest_length + 3 * max_two_decimals_length + 64];
    char* next =
        put_rate_and_loan(record, terms.interest_rate, terms.loan_amount);
    next = put_whole_number(next, years);
    *next++ = ',';
    char* const row_start = next;
    const std::string fields = plan_columns_of(terms).savings
                                   ? "," + plan_fields(terms)
                                   : std::string();
    const clearing_table table = compute_clearing_table(terms, years);
    for (const clearing_row& row : table.rows) {
        next = put_row_start(row_start, row.study_years, row.graduation_debt);
        const clearing_payment& clearing = row.clearing;
        if (clearing.found) {
            next = put_two_decimals(next, clearing.payment);
            *next++ = ',';
            next = put_whole_number(next, clearing.result.payment_years);
            *next++ = ',';
            next = put_two_decimals(next, clearing.result.total_payments);
        } else {
            *next++ = ',';
            *next++ = ',';
        }
        text.append(record, next);
        text += fields;
        text += '\n';
    }
}

void append_csv_schedule(std::string& text, const repayment_schedule& schedule,
                         bool extra_column)
{
    text += extra_column ? extra_schedule_header : schedule_header;
    char record[20 + 16 + 4 * max_two_decimals_length + 8];
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        char* next = put_whole_number(record, year.year);
        *next++ = ',';
        next = put_text(next, phase_name(year.phase));
        *next++ = ',';
        next = put_two_decimals(next, without_negative_zero(year.borrowed));
        *next++ = ',';
        next = put_two_decimals(next, without_negative_zero(year.paid));
        *next++ = ',';
        if (extra_column) {
            next = put_two_decimals(next, without_negative_zero(year.extra));
            *next++ = ',';
        }
        next = put_two_decimals(next, without_negative_zero(year.debt));
        *next++ = '\n';
        text.append(record, next);
    }
}

// The stream forms: each writes what its text form appends, in one piece.

void write_csv_header(std::ostream& output, const loan_terms& terms)
{
    std::string text;
    append_csv_header(text, terms);
    output << text;
}

void write_csv_rows(std::ostream& output, const loan_terms& terms)
{
    std::string text;
    append_csv_rows(text, terms);
    output << text;
}

void write_csv_clearing_header(std::ostream& output, const loan_terms& terms)
{
    std::string text;
    append_csv_clearing_header(text, terms);
    output << text;
}

void write_csv_clearing_rows(std::ostream& output, const loan_terms& terms,
                             int years)
{
    std::string text;
    append_csv_clearing_rows(text, terms, years);
    output << text;
}

void write_csv_schedule(std::ostream& output,
                        const repayment_schedule& schedule, bool extra_column)
{
    std::string text;
    append_csv_schedule(text, schedule, extra_column);
    output << text;
}
