/*
 * Turns the program's arguments into a command_request and carries it out. parse_command_line only
 * reads the arguments: it writes nothing and hands a usage error back inside the request.
 * run_request picks the work by the request's action and returns the exit status, with run_figures
 * serving one set of figures. run_command_line joins the two on the standard streams and must
 * flush all output before it closes standard output. Figures travel as text until run_figures has
 * them read.
 */
#include "command_line.h"

#include "csv_report.h"
#include "descriptor_output.h"
#include "loan_figures.h"
#include "messages.h"
#include "number_reader.h"
#include "repayment_model.h"

#include <cstdio>
#include <iostream>
#include <string>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#ifndef STUDYLOAN_VERSION
// Must be a string literal: run_request joins it to the neighbouring literals at compile time.
#define STUDYLOAN_VERSION "unknown"
#endif

namespace {

// The range "4 to 10" is plain text here, while schedule_years_of takes it from first_study_years
// and last_study_years, so a new range has to be written in here too.
const char usage_text[] =
    "Usage: studyloan\n"
    "  or:  studyloan RATE LOAN PAYMENT\n"
    "  or:  studyloan --schedule YEARS RATE LOAN PAYMENT\n"
    "  or:  studyloan --csv [--schedule YEARS] RATE LOAN PAYMENT\n"
    "  or:  studyloan --csv < FIGURES\n"
    "A study loan: LOAN is borrowed at the start of each study year and\n"
    "PAYMENT repaid in each year after graduation; RATE is the yearly\n"
    "interest in percent. For each length of study from 4 to 10 years the\n"
    "table shows the debt at graduation, the years of payments that clear it\n"
    "and the total paid.\n"
    "\n"
    "With no arguments, asks for the figures and writes a table for each set\n"
    "until a negative rate or the end of input. With the three figures,\n"
    "writes their table alone.\n"
    "\n"
    "  --schedule YEARS, --schedule=YEARS\n"
    "                    the year-by-year schedule for YEARS (4 to 10) of "
    "study\n"
    "  --csv             comma-separated values with a header line; with no\n"
    "                    figures, reads sets of RATE LOAN PAYMENT from "
    "standard\n"
    "                    input, without prompts, until its end\n"
    "  -h, --help        show this help and exit\n"
    "      --version     show the version and exit\n"
    "  --                the words after it are figures, even those that "
    "begin\n"
    "                    with '-'\n"
    "\n"
    "Exit status: 0 done, 1 a figure that is not a number or a failed read or\n"
    "write, 2 a wrong command line.\n"
    "The manual: man studyloan\n";

const char try_help[] = "Try 'studyloan --help'.\n";

// Said at a terminal, where nothing else shows that the program waits for
// figures.
#if defined(_WIN32)
const char csv_batch_notice[] = "studyloan: reading sets of RATE LOAN PAYMENT "
                                "until the end of input (Ctrl-Z, Enter)\n";
#else
const char csv_batch_notice[] = "studyloan: reading sets of RATE LOAN PAYMENT "
                                "until the end of input (Ctrl-D)\n";
#endif

constexpr int standard_output_descriptor = 1;
constexpr int standard_input_descriptor = 0;
// The same 2 that the help text gives as the exit status for a wrong command line.
constexpr int usage_status = 2;

// Starts from a fresh request, so figures and options gathered before the error are dropped and
// only the problem is passed on.
command_request misuse(const std::string& problem)
{
    command_request request;
    request.action = command_action::misuse;
    request.problem = problem;
    return request;
}

// A figure may be negative: a word of a minus sign and a digit or a point
// is a figure, not an option.
bool is_option(const std::string& argument)
{
    // A lone "-" and an empty argument count as figures, so argument[1] below is read only when it
    // exists.
    if (argument.size() < 2 || argument[0] != '-') {
        return false;
    }
    const char next = argument[1];
    // "-5" and "-.5" are figures; "-h", "--" and "-x" are options.
    return !(next == '.' || (next >= '0' && next <= '9'));
}

// Study years of a schedule: a whole number of the table's range, written
// plainly (no sign, no leading zeros); 0 otherwise.
int schedule_years_of(const std::string& text)
{
    // Comparing with each valid spelling needs no number parsing, so long digit strings cannot
    // overflow. "7" matches, while "07", "+7" and "7.0" match nothing.
    for (int years = first_study_years; years <= last_study_years; ++years) {
        if (text == std::to_string(years)) {
            return years;
        }
    }
    // 0 lies outside the valid range and is also the request's value for "no schedule", so callers
    // must test for it before going on.
    return 0;
}

// --schedule YEARS or --schedule=YEARS, the option at argv[i]; takes the
// next argument for the first form. Returns the problem, or "".
std::string read_schedule_option(int argc, const char* const argv[], int& i,
                                 command_request& request)
{
    const std::string option = "--schedule";
    const std::string argument = argv[i];
    std::string years;
    // The caller admits only the bare option or one followed by '=', so a longer argument has '='
    // at index 10. "--schedule=7" gives "7"; "--schedule=" gives an empty text, which the range
    // check refuses.
    if (argument.size() > option.size()) {
        years = argument.substr(option.size() + 1); // after the '='
    } else if (i + 1 < argc) {
        // Moves the caller's loop index too, so the value is not parsed again as a figure. The
        // next word is taken whatever it looks like: "--schedule --csv" complains about "--csv" as
        // a number of years.
        years = argv[++i];
    } else {
        return "option \"--schedule\" needs the number of study years";
    }
    // A repeated option overwrites the earlier value, so the last one counts.
    request.schedule_years = schedule_years_of(years);
    if (request.schedule_years == 0) {
        return "study years for \"--schedule\" must be a whole number from " +
               std::to_string(first_study_years) + " to " +
               std::to_string(last_study_years) + ": \"" + quoted_text(years) +
               "\"";
    }
    return {};
}

// Writes a usage error and the pointer to the help; returns its status.
int report_misuse(std::ostream& errors, const std::string& problem)
{
    // Built whole first, so the message and the hint go out in one write.
    const std::string text = "studyloan: " + problem + "\n" + try_help;
    errors.write(text.data(), static_cast<std::streamsize>(text.size()));
    errors.flush();
    return usage_status;
}

bool is_terminal(int descriptor)
{
#if defined(_WIN32)
    return _isatty(descriptor) != 0;
#else
    // POSIX isatty returns 0 on an error as well, so a closed descriptor counts as not a terminal.
    return isatty(descriptor) != 0;
#endif
}

// The figures for one table, schedule or CSV, from their arguments.
int run_figures(const command_request& request, std::ostream& output,
                std::ostream& errors)
{
    // The indexes are not checked here: the request must hold three figures, which
    // parse_command_line ensures before it sets the figures action.
    const loan_figure_texts texts{request.figures[0], request.figures[1],
                                  request.figures[2]};
    const loan_figures_reading reading = read_loan_figures(texts);
    // Unreadable figures are dealt with before the sign of the rate. Nothing has gone to output
    // yet, so a refused set leaves it empty.
    if (const read_result* failed = first_failed_read(reading)) {
        return report_read_failure(errors, *failed);
    }
    if (reading.negative_rate) {
        // On the command line a negative rate is a usage error with status 2, while in the
        // dialogue it is the way to stop.
        return report_misuse(errors, negative_rate_problem(texts.rate));
    }

    const loan_figures& figures = reading.figures;
    // The format belongs to the stream, so it has to be set before the first number is written.
    set_number_format(output);
    if (request.schedule_years != 0) {
        const repayment_schedule schedule =
            compute_schedule(figures.interest_rate, figures.loan_amount,
                             figures.payment_amount, request.schedule_years);
        if (request.csv) {
            write_csv_schedule(output, schedule);
        } else {
            write_schedule(output, schedule);
        }
    } else if (request.csv) {
        write_csv_header(output);
        write_csv_rows(output, figures.interest_rate, figures.loan_amount,
                       figures.payment_amount);
    } else {
        write_table_body(output, figures.interest_rate, figures.loan_amount,
                         figures.payment_amount);
    }
    // Stream errors stick, so this one test after the flush also catches a failure in any of the
    // writes above.
    return output.flush() ? 0 : report_lost_output(errors);
}

} // namespace

// Reads from left to right and stops at the first decisive word: "--help --bogus" shows the help,
// "--bogus --help" is misuse. Options may also follow figures, so the number of figures is judged
// only after the loop.
command_request parse_command_line(int argc, const char* const argv[])
{
    command_request request;
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // options_ended is tested first, so after "--" even "--csv" or a second "--" is taken as a
        // figure.
        if (options_ended || !is_option(argument)) {
            request.figures.push_back(argument);
        } else if (argument == "--") {
            options_ended = true;
        } else if (argument == "--help" || argument == "-h") {
            request.action = command_action::help;
            return request;
        } else if (argument == "--version") {
            request.action = command_action::version;
            return request;
        } else if (argument == "--csv") {
            request.csv = true;
        } else if (argument == "--schedule" ||
                   argument.rfind("--schedule=", 0) == 0) {
            // The test above asks for the exact name or the name with '=', so "--schedules" falls
            // through to the unknown options. The call may advance i past the value.
            const std::string problem =
                read_schedule_option(argc, argv, i, request);
            if (!problem.empty()) {
                return misuse(problem);
            }
        } else {
            return misuse("unknown option \"" + quoted_text(argument) + "\"");
        }
    }

    const std::size_t given = request.figures.size();
    // Has to come before the next test, or "--schedule 5" alone would start the dialogue and the
    // option would be lost.
    if (given == 0 && request.schedule_years != 0) {
        return misuse(
            "option \"--schedule\" needs the figures RATE LOAN PAYMENT");
    }
    if (given == 0) {
        // Without figures, --csv alone decides between reading sets from input and prompting for
        // them.
        request.action =
            request.csv ? command_action::csv_batch : command_action::dialogue;
        return request;
    }
    // Two figures give "too few figures: 2 given, 3 needed"; none at all was handled above. Past
    // this point figures[0] to figures[2] exist.
    if (given != 3) {
        return misuse(std::string(given < 3 ? "too few" : "too many") +
                      " figures: " + std::to_string(given) +
                      " given, 3 needed (RATE LOAN PAYMENT)");
    }
    request.action = command_action::figures;
    return request;
}

int run_request(const command_request& request, std::istream& input,
                std::ostream& output, std::ostream& errors,
                terminal_streams terminal)
{
    // Help and version leave the switch to share the flush check at the end; the other actions
    // return a status of their own. A new action needs its own case, or it would end there having
    // written nothing.
    switch (request.action) {
    case command_action::dialogue:
        return run_dialogue(input, output, errors, terminal);
    case command_action::csv_batch:
        if (terminal.input_is_terminal) {
            // Goes to errors, so the CSV on output holds only data when it is redirected.
            errors << csv_batch_notice << std::flush;
        }
        return run_csv_batch(input, output, errors);
    case command_action::figures:
        return run_figures(request, output, errors);
    case command_action::help:
        output << usage_text;
        break;
    case command_action::version:
        output << "studyloan " STUDYLOAN_VERSION "\n";
        break;
    case command_action::misuse:
        return report_misuse(errors, request.problem);
    }
    return output.flush() ? 0 : report_lost_output(errors);
}

int run_command_line(int argc, const char* const argv[])
{
    // Parsing touches no stream, so sync_with_stdio below still comes before any input or output,
    // as the standard library requires.
    const command_request request = parse_command_line(argc, argv);
    // Output goes through a buffer of its own on standard output's
    // descriptor, flushed explicitly before every read, so neither the C
    // streams nor the tie between input and output is needed.
    std::ios_base::sync_with_stdio(false);
    std::cin.tie(nullptr);
    // The stream only points to this buffer and does not own it. Declared first, the buffer
    // outlives the stream.
    descriptor_output buffer(standard_output_descriptor);
    std::ostream output(&buffer);
    const terminal_streams terminal{is_terminal(standard_input_descriptor),
                                    is_terminal(standard_output_descriptor)};
    const int status =
        run_request(request, std::cin, output, std::cerr, terminal);
    // On failure the status is passed on as it is, and the check on closing, which could only add
    // a second message, is skipped.
    if (status != 0) {
        return status;
    }
    // Everything is flushed by now. Some failures to write (a full disk over
    // a network file system) show only when the output is closed; lost
    // output is lost output then too.
    if (std::fclose(stdout) != 0) {
        return report_lost_output(std::cerr);
    }
    // Nothing may be written to output after the fclose: it has closed the descriptor that buffer
    // writes to.
    return 0;
}
