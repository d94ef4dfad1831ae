/*
 * Turns read results, outcomes and schedule phases into the wording shown to users, and writes
 * error lines. The functions that build a text only return it; report alone does the writing, and
 * the two report_ helpers pass it a text made here. Fixed verdicts are returned by reference to
 * function-local statics, so they stay valid after the call.
 */
#include "messages.h"

#include <ostream>
#include <string>

std::string read_failure_message(const read_result& read)
{
    switch (read.status) {
    case read_status::not_a_number:
        return "not a number: \"" + read.word + "\"";
    case read_status::out_of_range:
        return "number out of range: \"" + read.word + "\"";
    case read_status::input_failed:
        return "cannot read standard input";
    case read_status::output_failed:
        return lost_output_message();
    case read_status::end_of_input:
        return "input ended before the loan and payment amounts";
    // A successful read has no failure to describe and gives the empty text, so callers should
    // check the status first.
    case read_status::number:
        break;
    }
    return {};
}

std::string negative_rate_problem(const std::string& figure)
{
    return "the interest rate cannot be negative: \"" + quoted_text(figure) +
           "\"";
}

std::string lost_output_message()
{
    return "cannot write standard output";
}

const std::string& verdict_text(repayment_outcome outcome)
{
    // Made once: the table writes a verdict in many of its rows.
    static const std::string growing = "The debt keeps on growing.";
    static const std::string aborted =
        "Calcs aborted at " + std::to_string(max_payment_years) + " years";
    // Only growing is tested for: repaid would get the aborted text as well, so this must be asked
    // only about rows that were not repaid.
    return outcome == repayment_outcome::growing ? growing : aborted;
}

const std::string& no_clearing_payment_text()
{
    static const std::string text = "No payment in whole cents repays it.";
    return text;
}

std::string loan_missing_message()
{
    return "input ended before the loan amount";
}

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
    // Reached by aborted, and by a value outside the enumeration too, so the result is never null.
    return "aborted";
}

const char* phase_name(schedule_phase phase)
{
    return phase == schedule_phase::study ? "study" : "repayment";
}

// One piece, so that the message cannot interleave with what another
// process writes to the same place.
int report(std::ostream& errors, const std::string& message)
{
    const std::string line = "studyloan: " + message + "\n";
    errors.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Flushed at once, so the line does not wait in the stream's buffer. The result is 1 even if
    // this write fails.
    errors.flush();
    return 1;
}

int report_read_failure(std::ostream& errors, const read_result& read)
{
    return report(errors, read_failure_message(read));
}

int report_lost_output(std::ostream& errors)
{
    return report(errors, lost_output_message());
}
