// The console dialogue: prompts, reads, the stop rule and the layout of the
// table and of the schedule, with the texts that only the console writes.
// The texts shared with the other front-ends are in messages.h.
#ifndef STUDYLOAN_CONSOLE_DIALOGUE_H
#define STUDYLOAN_CONSOLE_DIALOGUE_H

#include "repayment_model.h"
#include "terminal_streams.h"

#include <iosfwd>

// The dialogue on the given streams. Messages about unreadable input or lost
// output go to `errors`. Returns 0 when the dialogue ended at a negative
// rate or at the end of input where a rate was due, 1 otherwise.
int run_dialogue(std::istream& input, std::ostream& output,
                 std::ostream& errors, terminal_streams terminal = {});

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
void write_clearing_table(std::ostream& output, const clearing_table& table);

// Writes a schedule: a header, a line for each year, and a closing line with
// the totals, followed by the verdict when the debt was not repaid.
void write_schedule(std::ostream& output, const repayment_schedule& schedule);

#endif
