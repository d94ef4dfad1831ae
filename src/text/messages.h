// The texts that more than one front-end shows (the dialogue, the command
// line with its CSV, the web page), each written once, and the one way a
// message reaches standard error.
#ifndef STUDYLOAN_MESSAGES_H
#define STUDYLOAN_MESSAGES_H

#include "loan_model.h"
#include "number_text.h"

#include <iosfwd>
#include <string>

// Why a read gave no number where one was due: "not a number: "abc"" and
// the like.
std::string read_failure_message(const read_result& read);

// A negative rate given as a figure: in the dialogue it only ends the
// dialogue; as a figure of its own it means nothing.
std::string negative_rate_problem(const std::string& figure);

// "cannot write standard output"
std::string lost_output_message();

// The verdict of a row that was not repaid: "The debt keeps on growing." or
// "Calcs aborted at 50 years".
const std::string& verdict_text(repayment_outcome outcome);

// A row whose debt no payment in whole cents repays (a debt that is not
// finite, or too large to count in cents).
const std::string& no_clearing_payment_text();

// The end of input after a rate, where a loan was due.
std::string loan_missing_message();

// The outcome as one word: "repaid", "growing" or "aborted".
const char* outcome_name(repayment_outcome outcome);

// "study" or "repayment".
const char* phase_name(schedule_phase phase);

// Writes "studyloan: MESSAGE" and a line end to `errors` in one piece;
// returns 1, the status of a failed run.
int report(std::ostream& errors, const std::string& message);

// report() with the message of a failed read, or of lost output.
int report_read_failure(std::ostream& errors, const read_result& read);
int report_lost_output(std::ostream& errors);

#endif
