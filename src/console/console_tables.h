// The console's layouts: the table, the table of payments that clear,
// and the schedule, in fixed-width columns, written to a stream in the
// program's number format. The dialogue and the command line share them.
#ifndef STUDYLOAN_CONSOLE_TABLES_H
#define STUDYLOAN_CONSOLE_TABLES_H

#include "loan_model.h"

#include <iosfwd>

// Writes a line end, the header, the rule and the seven rows of one table.
void write_table(std::ostream& output, double interest_rate, double loan_amount,
                 double payment_amount);

// The table without the line end before it: header, rule and seven rows.
void write_table_body(std::ostream& output, double interest_rate,
                      double loan_amount, double payment_amount);

// Computes and writes one row of the table.
void write_row(std::ostream& output, int study_years, double interest_rate,
               double loan_amount, double payment_amount);

// Writes the payments that clear each row within a number of years: a
// header, a rule and seven rows of study years, graduation debt, yearly
// payment, payment years and total paid.
// `first_payment` names the payment a plan's first.
void write_clearing_table(std::ostream& output, const clearing_table& table,
                          bool first_payment);

// A plan's table: the table's columns, then the years and the interest
// it saves against its first payment every year, and notes on rows where
// that is not known and on extra payments not made: where plan_columns_of
// says so; otherwise the table.
void write_plan_table(std::ostream& output, const loan_terms& terms);

// Writes a schedule: a header, a line for each year, and a closing line with
// the totals, followed by the verdict when the debt was not repaid. With
// extra payments, a column for them; for a plan, then what it saves
// against its first payment every year from the same graduation debt
// (the schedule's savings), and the extra payments not made. `terms` are
// those the schedule was computed for.
void write_plan_schedule(std::ostream& output,
                         const repayment_schedule& schedule,
                         const loan_terms& terms);

#endif
