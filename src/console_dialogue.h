// The program's whole dialogue: prompts, reads, the stop rule and the
// table layout. Every text the program writes lives here.
#ifndef STUDYLOAN_CONSOLE_DIALOGUE_H
#define STUDYLOAN_CONSOLE_DIALOGUE_H

#include "number_reader.h"
#include "repayment_model.h"

#include <iosfwd>
#include <string>

// Whether the dialogue's streams are a terminal. On a terminal the user's
// own line end ends a prompt's line; where nobody typed one (the input ended
// at the prompt, or comes from elsewhere), the dialogue ends the line itself
// before it stops or reports, so that what follows starts on a line of its
// own.
struct terminal_streams {
    bool input_is_terminal = false;
    bool output_is_terminal = false;
};

// Reports that memory ran out and ends the program with status 1. Meant as
// the handler of a failed allocation.
[[noreturn]] void report_out_of_memory();

// The same dialogue on the given streams. Messages about unreadable input or
// lost output go to `errors`. Returns 0 when the dialogue ended at a
// negative rate or at the end of input where a rate was due, 1 otherwise.
int run_dialogue(std::istream& input, std::ostream& output,
                 std::ostream& errors, terminal_streams terminal = {});

// The same reads without prompts, for scripts: each set of figures as CSV
// rows, fully buffered. The header comes first, even with no set; a negative
// rate or the end of input ends it. Messages and statuses as the dialogue's.
int run_csv_batch(std::istream& input, std::ostream& output,
                  std::ostream& errors);

// Writes "studyloan: MESSAGE" and a line end to `errors` in one piece;
// returns 1, the status of a failed run.
int report(std::ostream& errors, const std::string& message);

// The message for a read that gave no number where one was due; returns 1.
int report_read_failure(std::ostream& errors, const read_result& read);

// That message alone, without the program's name before it.
std::string read_failure_message(const read_result& read);

// The verdict of a row that was not repaid, as its row shows it after the
// indent: "The debt keeps on growing." or "Calcs aborted at 50 years".
void write_verdict(std::ostream& output, repayment_outcome outcome);

// Sets the fixed two-decimal number format once, before the first prompt.
void set_number_format(std::ostream& output);

// Writes a line end, the header, the rule and the seven rows of one table.
void write_table(std::ostream& output, double interest_rate, double loan_amount,
                 double payment_amount);

// The table without the line end before it: header, rule and seven rows.
void write_table_body(std::ostream& output, double interest_rate,
                      double loan_amount, double payment_amount);

// Writes a schedule: a header, a line for each year, and a closing line with
// the totals, followed by the verdict when the debt was not repaid.
void write_schedule(std::ostream& output, const repayment_schedule& schedule);

// Computes and writes one row of the table.
void write_row(std::ostream& output, int study_years, double interest_rate,
               double loan_amount, double payment_amount);

#endif
