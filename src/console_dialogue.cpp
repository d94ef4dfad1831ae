#include "console_dialogue.h"

#include "descriptor_output.h"
#include "fixed_point_facet.h"
#include "repayment_model.h"

#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>

namespace {

const char rate_prompt[] = "Enter interest rate (in %, -ve to stop): ";
const char amounts_prompt[] = "Enter loan and payment amounts: ";
const char table_header[] =
    " Study Years   Graduation Debt  Payment Years   Total Paid";
const char table_rule[] =
    "-----------------------------------------------------------";
const char growing_verdict[] = "       The debt keeps on growing.";
const char aborted_verdict_start[] = "       Calcs aborted at ";
const char aborted_verdict_end[] = " years";

constexpr int standard_output_descriptor = 1;

constexpr int first_study_years = 4;
constexpr int last_study_years = 10;

// ---- Writing the dialogue ---------------------------------------------------

// Flushes everything written so far, so that a prompt is visible while the
// program waits, then reads the next number. Once output is lost nothing is
// read: nobody sees the prompts any more.
number_read read_after_flush(std::istream& input, std::ostream& output,
                             bool at_start = false)
{
    output.flush();
    if (!output) {
        return {read_status::output_failed, 0.0, {}};
    }
    return read_number(input, at_start);
}

// Writes the message as one line in one piece, so that it cannot interleave
// with what another process writes to the same place.
int report(std::ostream& errors, const std::string& message)
{
    const std::string line = "studyloan: " + message + "\n";
    errors.write(line.data(), static_cast<std::streamsize>(line.size()));
    errors.flush();
    return 1;
}

// The message for a read that gave no number where one was due.
int report_read_failure(std::ostream& errors, const number_read& read)
{
    switch (read.status) {
    case read_status::not_a_number:
        return report(errors, "not a number: \"" + read.word + "\"");
    case read_status::out_of_range:
        return report(errors, "number out of range: \"" + read.word + "\"");
    case read_status::input_failed:
        return report(errors, "cannot read standard input");
    case read_status::output_failed:
        return report(errors, "cannot write standard output");
    case read_status::end_of_input:
        return report(errors,
                      "input ended before the loan and payment amounts");
    case read_status::number:
        break;
    }
    return 0;
}

} // namespace

void set_number_format(std::ostream& output)
{
    output.imbue(fast_fixed_point_locale());
    output << std::setprecision(2)
           << std::setiosflags(std::ios::fixed | std::ios::showpoint);
}

void write_row(std::ostream& output, int study_years, double interest_rate,
               double loan_amount, double payment_amount)
{
    const double graduation_debt =
        accumulate_graduation_debt(interest_rate, loan_amount, study_years);
    output << std::setw(6) << study_years << std::setw(20) << graduation_debt;

    const repayment_result result =
        simulate_repayment(interest_rate, graduation_debt, payment_amount);
    switch (result.outcome) {
    case repayment_outcome::repaid:
        output << std::setw(15) << result.payment_years << std::setw(16)
               << result.total_payments;
        break;
    case repayment_outcome::growing:
        output << growing_verdict;
        break;
    case repayment_outcome::aborted:
        output << aborted_verdict_start << max_payment_years
               << aborted_verdict_end;
        break;
    }
    output << std::endl;
}

void write_table(std::ostream& output, double interest_rate, double loan_amount,
                 double payment_amount)
{
    output << std::endl;
    output << table_header << std::endl;
    output << table_rule << std::endl;
    for (int study_years = first_study_years; study_years <= last_study_years;
         ++study_years) {
        write_row(output, study_years, interest_rate, loan_amount,
                  payment_amount);
    }
}

int run_dialogue(std::istream& input, std::ostream& output,
                 std::ostream& errors)
{
    set_number_format(output);

    // The three inputs are the dialogue's state for the whole run; each
    // table reads all three anew.
    // cppcheck-suppress [variableScope, unreadVariable]
    double interest_rate = 0.0;
    // cppcheck-suppress [variableScope, unreadVariable]
    double loan_amount = 0.0;
    // cppcheck-suppress [variableScope, unreadVariable]
    double payment_amount = 0.0;

    output << rate_prompt;
    number_read read = read_after_flush(input, output, true);
    while (read.status == read_status::number && read.value >= 0.0) {
        interest_rate = read.value;

        output << amounts_prompt;
        read = read_after_flush(input, output);
        if (read.status != read_status::number) {
            return report_read_failure(errors, read);
        }
        loan_amount = read.value;
        read = read_after_flush(input, output);
        if (read.status != read_status::number) {
            return report_read_failure(errors, read);
        }
        payment_amount = read.value;

        write_table(output, interest_rate, loan_amount, payment_amount);
        output << std::endl << rate_prompt;
        read = read_after_flush(input, output);
    }
    // A negative rate, or the end of input where a rate was due, ends the
    // dialogue normally.
    if (read.status == read_status::number ||
        read.status == read_status::end_of_input) {
        return 0;
    }
    return report_read_failure(errors, read);
}

int run_dialogue()
{
    // Output goes through a buffer of its own on standard output's
    // descriptor, flushed explicitly before every read, so neither the C
    // streams nor the tie between input and output is needed.
    std::ios_base::sync_with_stdio(false);
    std::cin.tie(nullptr);
    descriptor_output buffer(standard_output_descriptor);
    std::ostream output(&buffer);
    const int status = run_dialogue(std::cin, output, std::cerr);
    if (status != 0) {
        return status;
    }
    // Everything is flushed by now. Some failures to write (a full disk over
    // a network file system) show only when the output is closed; lost
    // output is lost output then too.
    if (std::fclose(stdout) != 0) {
        return report(std::cerr, "cannot write standard output");
    }
    return 0;
}

void report_out_of_memory()
{
    // Nothing here allocates: the C stream writes standard error unbuffered,
    // in one piece. The program cannot go on, and the streams may be in the
    // middle of an operation, so it ends at once.
    // Nothing is left to do if even this fails.
    static_cast<void>(std::fputs("studyloan: out of memory\n", stderr));
    std::_Exit(1);
}
