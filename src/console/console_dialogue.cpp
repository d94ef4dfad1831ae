#include "console_dialogue.h"

#include "console_tables.h"
#include "descriptor_output.h"
#include "fixed_point_facet.h"
#include "loan_figures.h"
#include "messages.h"
#include "number_reader.h"
#include "repayment_model.h"

#include <iomanip>
#include <istream>
#include <ostream>
#include <string>

namespace {

const char rate_prompt[] = "Enter interest rate (in %, -ve to stop): ";
const char amounts_prompt[] = "Enter loan and payment amounts: ";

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
read_result read_after_flush(std::istream& input, std::ostream& output,
                             prompt_line& line, bool at_start = false)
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

} // namespace

int run_dialogue(std::istream& input, std::ostream& output,
                 std::ostream& errors, terminal_streams terminal)
{
    set_number_format(output);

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
            // Each table reads all three figures anew.
            write_table(output, figures[0], figures[1], figures[2]);
            write_flushed(output, "\n", 1);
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
