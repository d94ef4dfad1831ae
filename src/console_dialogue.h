// The program's whole dialogue: prompts, reads, the stop rule and the
// table layout. Every text the program writes lives here.
#ifndef STUDYLOAN_CONSOLE_DIALOGUE_H
#define STUDYLOAN_CONSOLE_DIALOGUE_H

#include "number_reader.h"

#include <iosfwd>

// Runs the dialogue on the standard streams, then closes standard output;
// returns the exit status.
int run_dialogue();

// Reports that memory ran out and ends the program with status 1. Meant as
// the handler of a failed allocation.
[[noreturn]] void report_out_of_memory();

// The same dialogue on the given streams. Messages about unreadable input or
// lost output go to `errors`. Returns 0 when the dialogue ended at a
// negative rate or at the end of input where a rate was due, 1 otherwise.
int run_dialogue(std::istream& input, std::ostream& output,
                 std::ostream& errors);

// Sets the fixed two-decimal number format once, before the first prompt.
void set_number_format(std::ostream& output);

// Writes a line end, the header, the rule and the seven rows of one table.
void write_table(std::ostream& output, double interest_rate, double loan_amount,
                 double payment_amount);

// Computes and writes one row of the table.
void write_row(std::ostream& output, int study_years, double interest_rate,
               double loan_amount, double payment_amount);

#endif
