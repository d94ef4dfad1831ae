#include "csv_report.h"

#include "decimal_conversion.h"
#include "messages.h"
#include "number_format.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>

namespace {

const char rows_header[] = "rate,loan,payment,study_years,graduation_debt,"
                           "payment_years,total_paid,debt_left,outcome\n";
const char schedule_header[] = "year,phase,borrowed,paid,debt\n";
const char clearing_header[] = "rate,loan,clear_in_years,study_years,"
                               "graduation_debt,payment,payment_years,"
                               "total_paid\n";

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

// "STUDY_YEARS,GRADUATION_DEBT,": how every row's fields begin.
char* put_row_start(char* out, int study_years, double graduation_debt)
{
    out = put_whole_number(out, study_years);
    *out++ = ',';
    out = put_two_decimals(out, graduation_debt);
    *out++ = ',';
    return out;
}

} // namespace

void append_csv_header(std::string& text)
{
    text += rows_header;
}

void append_csv_rows(std::string& text, double interest_rate,
                     double loan_amount, double payment_amount)
{
    // Each record is put together in a buffer and written in one piece; the
    // figures that begin every record are formatted once.
    char record[3 * max_shortest_length + 3 * max_two_decimals_length + 64];
    char* next = put_rate_and_loan(record, interest_rate, loan_amount);
    next = put_shortest(next, payment_amount);
    *next++ = ',';
    char* const row_start = next;
    const loan_table table =
        compute_table(interest_rate, loan_amount, payment_amount);
    for (const table_row& row : table.rows) {
        const repayment_result& result = row.result;
        next = put_row_start(row_start, row.study_years, row.graduation_debt);
        next = put_whole_number(next, result.payment_years);
        *next++ = ',';
        next = put_two_decimals(next, result.total_payments);
        *next++ = ',';
        next = put_two_decimals(next, result.debt);
        *next++ = ',';
        next = put_text(next, outcome_name(result.outcome));
        *next++ = '\n';
        text.append(record, next);
    }
}

void append_csv_clearing_header(std::string& text)
{
    text += clearing_header;
}

void append_csv_clearing_rows(std::string& text, double interest_rate,
                              double loan_amount, int years)
{
    char record[2 * max_shortest_length + 3 * max_two_decimals_length + 64];
    char* next = put_rate_and_loan(record, interest_rate, loan_amount);
    next = put_whole_number(next, years);
    *next++ = ',';
    char* const row_start = next;
    const clearing_table table =
        compute_clearing_table(interest_rate, loan_amount, years);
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
        *next++ = '\n';
        text.append(record, next);
    }
}

void append_csv_schedule(std::string& text, const repayment_schedule& schedule)
{
    text += schedule_header;
    char record[20 + 16 + 3 * max_two_decimals_length + 8];
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        char* next = put_whole_number(record, year.year);
        *next++ = ',';
        next = put_text(next, phase_name(year.phase));
        *next++ = ',';
        next = put_two_decimals(next, year.borrowed);
        *next++ = ',';
        next = put_two_decimals(next, year.paid);
        *next++ = ',';
        next = put_two_decimals(next, year.debt);
        *next++ = '\n';
        text.append(record, next);
    }
}

// The stream forms: each writes what its text form appends, in one piece.

namespace {

template <typename... Figures, typename... Given>
void write_appended(std::ostream& output,
                    void (*append)(std::string&, Figures...),
                    const Given&... figures)
{
    std::string text;
    append(text, figures...);
    output << text;
}

} // namespace

void write_csv_header(std::ostream& output)
{
    output << rows_header;
}

void write_csv_rows(std::ostream& output, double interest_rate,
                    double loan_amount, double payment_amount)
{
    write_appended(output, append_csv_rows, interest_rate, loan_amount,
                   payment_amount);
}

void write_csv_clearing_header(std::ostream& output)
{
    output << clearing_header;
}

void write_csv_clearing_rows(std::ostream& output, double interest_rate,
                             double loan_amount, int years)
{
    write_appended(output, append_csv_clearing_rows, interest_rate, loan_amount,
                   years);
}

void write_csv_schedule(std::ostream& output,
                        const repayment_schedule& schedule)
{
    write_appended(output, append_csv_schedule, schedule);
}
