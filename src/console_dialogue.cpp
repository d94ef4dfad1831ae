#include "console_dialogue.h"

#include "force_inline.h"
#include "loan_figures.h"
#include "messages.h"
#include "number_format.h"
#include "number_reader.h"
#include "repayment_model.h"

#include <iomanip>
#include <istream>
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

// The table of payments that clear the debt: the table's first two
// columns, then the payment found and what it takes.
const char clearing_header[] = " Study Years   Graduation Debt   Yearly Payment"
                               "  Payment Years   Total Paid";
const char clearing_rule[] = "---------------------------------------------"
                             "-------------------------------";
constexpr int clearing_payment_width = 17;

const char schedule_header[] = " Year  Phase             Borrowed            "
                               "Paid                Debt";
const char schedule_rule[] = "-----------------------------------------------"
                             "----------------------";
constexpr int schedule_year_width = 5;
constexpr int schedule_phase_width = 9;
constexpr int schedule_borrowed_width = 17;
constexpr int schedule_paid_width = 16;
constexpr int schedule_debt_width = 20;

// ---- Writing the dialogue --------------------------------------------------

// Where the line of the last prompt stands on a terminal. A prompt leaves
// its line open; the echo of a word typed after it, with the line end that
// sent it, closes it. A word typed ahead of the prompt was echoed before it,
// and input from elsewhere is not echoed at all: the line stays open, and
// whatever the dialogue writes or reports next must first end it.
struct prompt_line {
    terminal_streams terminal;
    bool open = false;
};

// On a terminal, whether a word is waiting in the input already, typed
// ahead of the prompt just written. Blanks before it are taken here, as the
// reader would take them; nothing waits for input.
bool word_is_waiting(std::istream& input, bool& at_start)
{
    std::streambuf* const buffer = input.rdbuf();
    while (buffer != nullptr && buffer->in_avail() > 0) {
        if (!is_white_space(buffer->sgetc())) {
            return true;
        }
        buffer->sbumpc();
        at_start = false;
    }
    return false;
}

// Flushes everything written so far, so that a prompt is visible while the
// program waits, then reads the next number. Once output is lost nothing is
// read: nobody sees the prompts any more.
STUDYLOAN_INLINE read_result read_after_flush(std::istream& input,
                                              std::ostream& output,
                                              prompt_line& line,
                                              bool at_start = false)
{
    // Looked at before the prompt shows: what is waiting then was surely
    // typed, and echoed, before it.
    const bool typed_ahead = line.terminal.input_is_terminal &&
                             line.terminal.output_is_terminal &&
                             word_is_waiting(input, at_start);
    output.flush();
    if (!output) {
        line.open = false;
        return {read_status::output_failed, 0.0, {}};
    }
    read_result read = read_number(input, at_start);
    const bool word_read = read.status == read_status::number ||
                           read.status == read_status::not_a_number ||
                           read.status == read_status::out_of_range;
    // The echo of a word sent by its line end closes the line; a word that
    // the end of input ended (Ctrl-D after it) leaves it open.
    if (line.terminal.input_is_terminal && word_read && !typed_ahead &&
        !input.eof()) {
        line.open = false;
    }
    return read;
}

// Before the dialogue stops or reports: a prompt's line left open on a
// terminal is ended, so that what follows starts on a line of its own.
// Pipes and files get exactly what the dialogue wrote.
void end_prompt_line(std::ostream& output, prompt_line& line)
{
    if (line.open && line.terminal.output_is_terminal) {
        output << '\n' << std::flush;
    }
    line.open = false;
}

// Blanks for a column left empty.
void write_blanks(std::ostream& output, int count)
{
    for (int i = 0; i < count; ++i) {
        output << ' ';
    }
}

} // namespace

void write_row(std::ostream& output, int study_years, double interest_rate,
               double loan_amount, double payment_amount)
{
    const table_row row =
        compute_row(interest_rate, loan_amount, payment_amount, study_years);
    output << std::setw(6) << study_years << std::setw(20)
           << row.graduation_debt;
    switch (row.result.outcome) {
    case repayment_outcome::repaid:
        output << std::setw(15) << row.result.payment_years << std::setw(16)
               << row.result.total_payments;
        break;
    case repayment_outcome::growing:
    case repayment_outcome::aborted:
        output << verdict_indent << verdict_text(row.result.outcome);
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

void write_clearing_table(std::ostream& output, const clearing_table& table)
{
    output << clearing_header << std::endl << clearing_rule << std::endl;
    // Each column after the first keeps at least one blank before it, so
    // that figures wider than their column still stand apart.
    for (const clearing_row& row : table.rows) {
        output << std::setw(6) << row.study_years << ' ' << std::setw(19)
               << row.graduation_debt;
        const clearing_payment& clearing = row.clearing;
        if (clearing.found) {
            output << ' ' << std::setw(clearing_payment_width - 1)
                   << clearing.payment << ' ' << std::setw(14)
                   << clearing.result.payment_years << ' ' << std::setw(15)
                   << clearing.result.total_payments;
        } else {
            output << verdict_indent << no_clearing_payment_text();
        }
        output << std::endl;
    }
}

void write_schedule(std::ostream& output, const repayment_schedule& schedule)
{
    output << schedule_header << std::endl << schedule_rule << std::endl;
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        output << std::setw(schedule_year_width) << year.year;
        // The phase's column is as wide as its longest name.
        output << "  " << std::setw(schedule_phase_width) << std::left
               << phase_name(year.phase) << std::right;
        if (year.phase == schedule_phase::study) {
            output << std::setw(schedule_borrowed_width) << year.borrowed;
            write_blanks(output, schedule_paid_width);
        } else {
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
        output << std::endl << verdict_text(result.outcome) << std::endl;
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
    prompt_line line{terminal};
    bool at_start = true;
    const sets_end end = read_sets(
        3,
        [&](int figure) {
            if (figure == 0) {
                output << rate_prompt;
                line.open = true;
            } else if (figure == 1) {
                output << amounts_prompt;
                line.open = true;
            }
            read_result read = read_after_flush(input, output, line, at_start);
            at_start = false;
            return read;
        },
        [&](const double* figures) {
            interest_rate = figures[0];
            loan_amount = figures[1];
            payment_amount = figures[2];
            write_table(output, interest_rate, loan_amount, payment_amount);
            output << std::endl;
            return true;
        });
    // A negative rate, or the end of input where a rate was due, ends the
    // dialogue normally.
    end_prompt_line(output, line);
    if (end.at_rate && (end.read.status == read_status::number ||
                        end.read.status == read_status::end_of_input)) {
        return output.flush() ? 0 : report_lost_output(errors);
    }
    return report_read_failure(errors, end.read);
}
