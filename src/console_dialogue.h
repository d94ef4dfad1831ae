// The program's whole dialogue: prompts, reads, the stop rule and the
// table layout. Every text the program writes lives here.
#ifndef STUDYLOAN_CONSOLE_DIALOGUE_H
#define STUDYLOAN_CONSOLE_DIALOGUE_H

#include <iosfwd>
#include <string>

// Runs the dialogue on the standard streams; returns the exit status.
int run_dialogue();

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

enum class read_status {
    number,        // `value` holds the number read
    end_of_input,  // nothing but white space was left
    input_failed,  // reading standard input failed
    output_failed, // output was lost before the read, which was not made
    not_a_number,  // `word` was not a decimal number
    out_of_range,  // `word` was a number beyond the range of a double
};

struct number_read {
    read_status status;
    double value;
    // The word refused, shortened when long, for the message that quotes it.
    std::string word;
};

// Skips white space and reads the next word, which must be a finite decimal
// number in the form `1`, `-2.5`, `.5`, `5.` or `1e3`, read the same way in
// every locale. Holds at most a bounded prefix of a long word in memory.
number_read read_number(std::istream& input);

#endif
