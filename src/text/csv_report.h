// The table, the schedule and the payments that clear as comma-separated
// values, for scripts and for the page's downloads: one header line, then
// one record per row or per year. Fields are numbers and
// single words, so none needs quoting; each record ends with a line
// feed. Amounts have two decimals exactly as the table rounds them
// (put_two_decimals). Each record is written to a stream, or appended to a
// text (the page's module has no streams). Only writing: the batches that
// read figures for it are in csv_batch.h.
#ifndef STUDYLOAN_CSV_REPORT_H
#define STUDYLOAN_CSV_REPORT_H

#include "loan_model.h"

#include <iosfwd>
#include <string>

// rate,loan,payment,study_years,graduation_debt,payment_years,total_paid,
// debt_left,outcome; a plan (plan_columns_of) adds rise,extras,years_saved,
// interest_saved.
void write_csv_header(std::ostream& output, const loan_terms& terms = {});

// One record for each length of study, 4 to 10. The figures are written in
// their shortest form that reads back as the same double; a plan's rise
// as "2.5", its extras as YEAR:AMOUNT separated by semicolons, and what it
// saves against its first payment every year left empty where that is not
// known.
void write_csv_rows(std::ostream& output, const loan_terms& terms);

// year,phase,borrowed,paid,debt and one record for each year; with
// `extra_column`, year,phase,borrowed,paid,extra,debt.
void write_csv_schedule(std::ostream& output,
                        const repayment_schedule& schedule,
                        bool extra_column = false);

// rate,loan,clear_in_years,study_years,graduation_debt,payment,
// payment_years,total_paid; a plan (plan_columns_of) adds rise,extras.
void write_csv_clearing_header(std::ostream& output,
                               const loan_terms& terms = {});

// One record for each length of study: the (first) payment that clears its
// debt within `years` years under the terms' rise and extras; the last
// three fields empty where no payment in whole cents does.
void write_csv_clearing_rows(std::ostream& output, const loan_terms& terms,
                             int years);

// The same records appended to a text.
void append_csv_header(std::string& text, const loan_terms& terms = {});
void append_csv_rows(std::string& text, const loan_terms& terms);
void append_csv_schedule(std::string& text, const repayment_schedule& schedule,
                         bool extra_column = false);
void append_csv_clearing_header(std::string& text,
                                const loan_terms& terms = {});
void append_csv_clearing_rows(std::string& text, const loan_terms& terms,
                              int years);

#endif
