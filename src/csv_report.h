// The table and the schedule as comma-separated values, for scripts: one
// header line, then one record per row or per year. Fields are numbers and
// single words, so none needs quoting; records end with the stream's line
// end. Amounts have two decimals exactly as the table rounds them: the
// schedule's through the stream's number format (set_number_format), the
// rows' by the same code directly. Only writing: the batches that read
// figures for it are in csv_batch.h.
#ifndef STUDYLOAN_CSV_REPORT_H
#define STUDYLOAN_CSV_REPORT_H

#include "repayment_model.h"

#include <iosfwd>

// rate,loan,payment,study_years,graduation_debt,payment_years,total_paid,
// debt_left,outcome
void write_csv_header(std::ostream& output);

// One record for each length of study, 4 to 10. The figures are written in
// their shortest form that reads back as the same double.
void write_csv_rows(std::ostream& output, double interest_rate,
                    double loan_amount, double payment_amount);

// year,phase,borrowed,paid,debt and one record for each year.
void write_csv_schedule(std::ostream& output,
                        const repayment_schedule& schedule);

// rate,loan,clear_in_years,study_years,graduation_debt,payment,
// payment_years,total_paid
void write_csv_clearing_header(std::ostream& output);

// One record for each length of study: the payment that clears its debt
// within `years` years; the last three fields empty where no payment in
// whole cents does.
void write_csv_clearing_rows(std::ostream& output, double interest_rate,
                             double loan_amount, int years);

#endif
