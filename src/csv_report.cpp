/*
 * Writes loan results as comma-separated lines by two routes. Rows are computed here, one
 * compute_row call per length of study, and assembled as text in a local buffer, so the stream's
 * number format does not affect them. A schedule arrives already computed and passes through the
 * stream's operators, so the caller must set the format beforehand. Write failures show only in
 * the stream's state.
 */
#include "csv_report.h"

#include "decimal_conversion.h"
#include "fixed_point_facet.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ostream>

namespace {

// The names must keep the order in which write_csv_rows puts its fields.
const char rows_header[] = "rate,loan,payment,study_years,graduation_debt,"
                           "payment_years,total_paid,debt_left,outcome\n";
const char schedule_header[] = "year,phase,borrowed,paid,debt\n";

const char* outcome_name(repayment_outcome outcome)
{
    switch (outcome) {
    case repayment_outcome::repaid:
        return "repaid";
    case repayment_outcome::growing:
        return "growing";
    case repayment_outcome::aborted:
        break;
    }
    return "aborted";
}

// Copies no terminating zero and returns the place where the next field continues.
char* put_text(char* out, const char* text)
{
    return std::copy(text, text + std::strlen(text), out);
}

} // namespace

void write_csv_header(std::ostream& output)
{
    output << rows_header;
}

void write_csv_rows(std::ostream& output, double interest_rate,
                    double loan_amount, double payment_amount)
{
    // Each record is put together in a buffer and written in one piece; the
    // figures that begin every record are formatted once.
    char record[3 * max_shortest_length + 3 * max_two_decimals_length + 64];
    // Beyond the six figures, the 64 spare bytes must hold eight commas, the line end, an outcome
    // of up to 7 letters and two whole numbers; a new field needs more room.
    char* const figures = record;
    char* next = put_shortest(figures, interest_rate);
    *next++ = ',';
    next = put_shortest(next, loan_amount);
    *next++ = ',';
    next = put_shortest(next, payment_amount);
    *next++ = ',';
    // Marks the end of the shared prefix; each pass overwrites only what follows it.
    char* const row = next;
    for (int study_years = first_study_years; study_years <= last_study_years;
         ++study_years) {
        const table_row computed = compute_row(interest_rate, loan_amount,
                                               payment_amount, study_years);
        const repayment_result& result = computed.result;
        next = put_whole_number(row, study_years);
        *next++ = ',';
        next = put_two_decimals(next, computed.graduation_debt);
        *next++ = ',';
        next = put_whole_number(next, result.payment_years);
        *next++ = ',';
        next = put_two_decimals(next, result.total_payments);
        *next++ = ',';
        next = put_two_decimals(next, result.debt);
        *next++ = ',';
        next = put_text(next, outcome_name(result.outcome));
        *next++ = '\n';
        // Starts at record, not row, so that the prefix goes out with every line.
        output.write(record, next - record);
    }
}

void write_csv_schedule(std::ostream& output,
                        const repayment_schedule& schedule)
{
    output << schedule_header;
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        output << year.year << ','
               << (year.phase == schedule_phase::study ? "study" : "repayment")
               << ',' << year.borrowed << ',' << year.paid << ',' << year.debt
               << '\n';
    }
}
