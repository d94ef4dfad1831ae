#include "console_dialogue.h"

#include "csv_report.h"
#include "fixed_point_facet.h"
#include "repayment_model.h"

#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <ostream>
#include <string>

namespace {

const char rate_prompt[] = "Enter interest rate (in %, -ve to stop): ";
const char amounts_prompt[] = "Enter loan and payment amounts: ";
const char table_header[] =
    " Study Years   Graduation Debt  Payment Years   Total Paid";
const char table_rule[] =
    "-----------------------------------------------------------";
// A verdict stands in its row after this many blanks.
const char verdict_indent[] = "       ";
const char growing_verdict[] = "The debt keeps on growing.";
const char aborted_verdict_start[] = "Calcs aborted at ";
const char aborted_verdict_end[] = " years";

const char schedule_header[] = " Year  Phase             Borrowed            "
                               "Paid                Debt";
const char schedule_rule[] = "-----------------------------------------------"
                             "----------------------";
constexpr int schedule_year_width = 5;
constexpr int schedule_borrowed_width = 17;
constexpr int schedule_paid_width = 16;
constexpr int schedule_debt_width = 20;

// ---- Writing the dialogue ---------------------------------------------------

// Flushes everything written so far, so that a prompt is visible while the
// program waits, then reads the next number. Once output is lost nothing is
// read: nobody sees the prompts any more.
read_result read_after_flush(std::istream& input, std::ostream& output,
                             bool at_start = false)
{
    output.flush();
    if (!output) {
        return {read_status::output_failed, 0.0, {}};
    }
    return read_number(input, at_start);
}

// Blanks for a column left empty.
void write_blanks(std::ostream& output, int count)
{
    for (int i = 0; i < count; ++i) {
        output << ' ';
    }
}

// Ends the line of the prompt just written when nobody's line end did:
// when the output is a terminal, and the input either is not one (so no
// line end was echoed) or ended at the prompt.
void end_prompt_line(std::ostream& output, terminal_streams terminal,
                     read_status status)
{
    const bool nothing_typed = status == read_status::end_of_input ||
                               status == read_status::input_failed;
    if (terminal.output_is_terminal && status != read_status::output_failed &&
        (!terminal.input_is_terminal || nothing_typed)) {
        output << '\n' << std::flush;
    }
}

} // namespace

// One piece, so that the message cannot interleave with what another
// process writes to the same place.
int report(std::ostream& errors, const std::string& message)
{
    const std::string line = "studyloan: " + message + "\n";
    errors.write(line.data(), static_cast<std::streamsize>(line.size()));
    errors.flush();
    return 1;
}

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
        return "cannot write standard output";
    case read_status::end_of_input:
        return "input ended before the loan and payment amounts";
    case read_status::number:
        break;
    }
    return {};
}

int report_read_failure(std::ostream& errors, const read_result& read)
{
    return report(errors, read_failure_message(read));
}

void write_verdict(std::ostream& output, repayment_outcome outcome)
{
    if (outcome == repayment_outcome::growing) {
        output << growing_verdict;
    } else {
        output << aborted_verdict_start << max_payment_years
               << aborted_verdict_end;
    }
}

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
    case repayment_outcome::aborted:
        output << verdict_indent;
        write_verdict(output, result.outcome);
        break;
    }
    output << std::endl;
}

void write_table(std::ostream& output, double interest_rate, double loan_amount,
                 double payment_amount)
{
    output << std::endl;
    write_table_body(output, interest_rate, loan_amount, payment_amount);
}

void write_table_body(std::ostream& output, double interest_rate,
                      double loan_amount, double payment_amount)
{
    output << table_header << std::endl;
    output << table_rule << std::endl;
    for (int study_years = first_study_years; study_years <= last_study_years;
         ++study_years) {
        write_row(output, study_years, interest_rate, loan_amount,
                  payment_amount);
    }
}

void write_schedule(std::ostream& output, const repayment_schedule& schedule)
{
    output << schedule_header << std::endl << schedule_rule << std::endl;
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        output << std::setw(schedule_year_width) << year.year;
        if (year.phase == schedule_phase::study) {
            output << "  study    " << std::setw(schedule_borrowed_width)
                   << year.borrowed;
            write_blanks(output, schedule_paid_width);
        } else {
            output << "  repayment";
            write_blanks(output, schedule_borrowed_width);
            output << std::setw(schedule_paid_width) << year.paid;
        }
        output << std::setw(schedule_debt_width) << year.debt << std::endl;
    }
    const repayment_result& result = schedule.result;
    output << "Total borrowed " << schedule.total_borrowed << ", paid "
           << result.total_payments;
    if (result.outcome == repayment_outcome::repaid) {
        output << ", interest " << schedule.interest << std::endl;
    } else {
        output << std::endl;
        write_verdict(output, result.outcome);
        output << std::endl;
    }
}

int run_dialogue(std::istream& input, std::ostream& output,
                 std::ostream& errors, terminal_streams terminal)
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
    read_result read = read_after_flush(input, output, true);
    while (read.status == read_status::number && read.value >= 0.0) {
        interest_rate = read.value;

        output << amounts_prompt;
        read = read_after_flush(input, output);
        if (read.status != read_status::number) {
            end_prompt_line(output, terminal, read.status);
            return report_read_failure(errors, read);
        }
        loan_amount = read.value;
        read = read_after_flush(input, output);
        if (read.status != read_status::number) {
            // On a terminal the user has typed the first amount after the
            // prompt, and the line is theirs to end, even at the end of
            // input; from elsewhere the prompt's line is still open.
            end_prompt_line(output, terminal,
                            terminal.input_is_terminal ? read_status::number
                                                       : read.status);
            return report_read_failure(errors, read);
        }
        payment_amount = read.value;

        write_table(output, interest_rate, loan_amount, payment_amount);
        output << std::endl << rate_prompt;
        read = read_after_flush(input, output);
    }
    // A negative rate, or the end of input where a rate was due, ends the
    // dialogue normally.
    if (read.status != read_status::number) {
        end_prompt_line(output, terminal, read.status);
    }
    if (read.status == read_status::number ||
        read.status == read_status::end_of_input) {
        return output.flush() ? 0
                              : report(errors, "cannot write standard output");
    }
    return report_read_failure(errors, read);
}

int run_csv_batch(std::istream& input, std::ostream& output,
                  std::ostream& errors)
{
    set_number_format(output);
    write_csv_header(output);
    // The same reads as the dialogue's, without prompts or flushes. Every
    // row of the sets before a bad word is written before its message.
    read_result read = read_number(input, true);
    while (output && read.status == read_status::number && read.value >= 0.0) {
        const double interest_rate = read.value;
        const read_result loan = read_number(input);
        const read_result payment =
            loan.status == read_status::number ? read_number(input) : loan;
        if (payment.status != read_status::number) {
            return output.flush()
                       ? report_read_failure(errors, payment)
                       : report(errors, "cannot write standard output");
        }
        write_csv_rows(output, interest_rate, loan.value, payment.value);
        read = read_number(input);
    }
    if (!output.flush()) {
        return report(errors, "cannot write standard output");
    }
    if (read.status == read_status::number ||
        read.status == read_status::end_of_input) {
        return 0;
    }
    return report_read_failure(errors, read);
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
