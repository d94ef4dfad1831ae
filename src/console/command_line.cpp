#include "command_line.h"

#include "command_request.h"
#include "console_dialogue.h"
#include "console_tables.h"
#include "csv_batch.h"
#include "csv_report.h"
#include "descriptor_output.h"
#include "fixed_point_facet.h"
#include "loan_figures.h"
#include "loan_model.h"
#include "messages.h"
#include "number_text.h"

#include <cstdio>
#include <iostream>
#include <string>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

#ifndef STUDYLOAN_VERSION
// Has to be a string literal, because the version line is joined from adjacent literals at compile
// time.
#define STUDYLOAN_VERSION "unknown"
#endif

namespace {

// The help names the model's ranges in words: "from 4 to 10 years".
static_assert(first_study_years == 4 && last_study_years == 10,
              "the help text names the lengths of study");

const char usage_head[] =
    "Usage: studyloan\n"
    "  or:  studyloan [PLAN] RATE LOAN PAYMENT\n"
    "  or:  studyloan --schedule YEARS [PLAN] RATE LOAN PAYMENT\n"
    "  or:  studyloan --csv [--schedule YEARS] [PLAN] RATE LOAN PAYMENT\n"
    "  or:  studyloan --csv [PLAN] < FIGURES\n"
    "  or:  studyloan [--csv] --clear-in YEARS [--schedule N] [PLAN] RATE "
    "LOAN\n"
    "  or:  studyloan --csv --clear-in YEARS [PLAN] < PAIRS\n"
    "PLAN is --rise PERCENT, --extra YEAR=AMOUNT or both.\n"
    "A study loan: LOAN is borrowed at the start of each study year and\n"
    "PAYMENT repaid in each year after graduation; RATE is the yearly\n"
    "interest in percent. For each length of study from 4 to 10 years the\n"
    "table shows the debt at graduation, the years of payments that clear it\n"
    "and the total paid.\n"
    "\n"
    "With no arguments, asks for the figures and writes a table for each set\n"
    "until a negative rate or the end of input. With the three figures,\n"
    "writes their table alone. With a plan, the table also shows the years\n"
    "and the interest it saves against PAYMENT every year, and a batch\n"
    "applies the plan to every set.\n"
    "\n";

const char usage_tail[] =
    "\n"
    "Exit status: 0 done, 1 a figure that is not a number or a failed read or\n"
    "write, 2 a wrong command line.\n"
    "The manual: man studyloan\n";

const char try_help[] = "Try 'studyloan --help'.\n";

// Said at a terminal, where nothing else shows that the program waits for
// figures.
#if defined(_WIN32)
#define STUDYLOAN_END_OF_INPUT_KEYS "(Ctrl-Z, Enter)"
#else
// A macro and not a constant, since both notices below join it to their literals at compile time.
#define STUDYLOAN_END_OF_INPUT_KEYS "(Ctrl-D)"
#endif
const char csv_batch_notice[] =
    "studyloan: reading sets of RATE LOAN PAYMENT until the end of "
    "input " STUDYLOAN_END_OF_INPUT_KEYS "\n";
// Used with --clear-in, where input has no payment column because the payment is what is searched
// for.
const char csv_pairs_notice[] =
    "studyloan: reading pairs of RATE LOAN until the end of "
    "input " STUDYLOAN_END_OF_INPUT_KEYS "\n";

constexpr int standard_output_descriptor = 1;
constexpr int standard_input_descriptor = 0;
// Matches the status 2 that the help text promises for a wrong command line.
constexpr int usage_status = 2;

// Writes a usage error and the pointer to the help; returns its status.
int report_misuse(std::ostream& errors, const std::string& problem)
{
    // Message and hint are joined first, so they leave in one write.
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
    // On POSIX an error also gives 0, so a closed descriptor is treated as no terminal.
    return isatty(descriptor) != 0;
#endif
}

// The outputs of one set of figures, one for each form: each writes its
// form for the loan's terms (the figures read, with the rise and extra
// payments of the options; the PAYMENT figure the first payment) and
// returns the exit status, or 0 for the flush to tell.

int write_table_form(const command_request& /*request*/,
                     const loan_terms& terms, std::ostream& output,
                     std::ostream& /*errors*/)
{
    write_plan_table(output, terms);
    return 0;
}

int write_csv_table_form(const command_request& /*request*/,
                         const loan_terms& terms, std::ostream& output,
                         std::ostream& /*errors*/)
{
    write_csv_header(output, terms);
    write_csv_rows(output, terms);
    return 0;
}

int write_clearing_table_form(const command_request& request,
                              const loan_terms& terms, std::ostream& output,
                              std::ostream& /*errors*/)
{
    write_clearing_table(output,
                         compute_clearing_table(terms, request.clear_in_years),
                         terms.rise_hundredths != 0);
    return 0;
}

int write_csv_clearing_table_form(const command_request& request,
                                  const loan_terms& terms, std::ostream& output,
                                  std::ostream& /*errors*/)
{
    write_csv_clearing_header(output, terms);
    write_csv_clearing_rows(output, terms, request.clear_in_years);
    return 0;
}

// A schedule as text or as CSV, for the terms it was computed for.
using schedule_writer = void (*)(std::ostream& output,
                                 const repayment_schedule& schedule,
                                 const loan_terms& terms);

void write_csv_schedule_of_terms(std::ostream& output,
                                 const repayment_schedule& schedule,
                                 const loan_terms& terms)
{
    write_csv_schedule(output, schedule, plan_columns_of(terms).extra);
}

// The schedule at the first payment of the terms.
template <schedule_writer write>
int write_schedule_form(const command_request& request, const loan_terms& terms,
                        std::ostream& output, std::ostream& /*errors*/)
{
    write(output, compute_schedule(terms, request.schedule_years), terms);
    return 0;
}

// The schedule at the payment that clears it; status 1 where no payment in
// whole cents does.
template <schedule_writer write>
int write_clearing_schedule_form(const command_request& request,
                                 const loan_terms& terms, std::ostream& output,
                                 std::ostream& errors)
{
    const clearing_schedule found = compute_clearing_schedule(
        terms, request.schedule_years, request.clear_in_years);
    if (!found.found) {
        return report(errors, "no payment in whole cents repays the debt of " +
                                  std::to_string(request.schedule_years) +
                                  " study years");
    }
    loan_terms found_terms = terms;
    found_terms.first_payment = found.payment;
    write(output, found.schedule, found_terms);
    return 0;
}

using figures_output = int (*)(const command_request& request,
                               const loan_terms& terms, std::ostream& output,
                               std::ostream& errors);

// The output of each form of one set of figures; null for the forms
// without figures.
figures_output output_of(command_form form)
{
    switch (form) {
    case command_form::table:
        return write_table_form;
    case command_form::schedule:
        return write_schedule_form<write_plan_schedule>;
    case command_form::csv_table:
        return write_csv_table_form;
    case command_form::csv_schedule:
        return write_schedule_form<write_csv_schedule_of_terms>;
    case command_form::clearing_table:
        return write_clearing_table_form;
    case command_form::clearing_schedule:
        return write_clearing_schedule_form<write_plan_schedule>;
    case command_form::csv_clearing_table:
        return write_csv_clearing_table_form;
    case command_form::csv_clearing_schedule:
        return write_clearing_schedule_form<write_csv_schedule_of_terms>;
    case command_form::dialogue:
    case command_form::csv_batch:
    case command_form::csv_clearing_batch:
        break;
    }
    return nullptr;
}

// The figures for one table, schedule or CSV, from their arguments.
int run_figures(const command_request& request, std::ostream& output,
                std::ostream& errors)
{
    // With --clear-in there is no payment to read: the search finds it.
    const bool clearing = request.clear_in_years != 0;
    const loan_figure_texts texts{request.figures[0], request.figures[1],
                                  clearing ? "0" : request.figures[2]};
    const loan_figures_reading reading = read_loan_figures(texts);
    if (const read_result* failed = first_failed_read(reading)) {
        return report_read_failure(errors, *failed);
    }
    if (reading.negative_rate) {
        return report_misuse(errors, negative_rate_problem(texts.rate));
    }

    const loan_figures figures = reading.figures;
    loan_terms terms = request.plan;
    terms.interest_rate = figures.interest_rate;
    terms.loan_amount = figures.loan_amount;
    terms.first_payment = figures.payment_amount;
    set_number_format(output);
    const int status = output_of(request.form)(request, terms, output, errors);
    if (status != 0) {
        return status;
    }
    return output.flush() ? 0 : report_lost_output(errors);
}

} // namespace

int run_request(const command_request& request, std::istream& input,
                std::ostream& output, std::ostream& errors,
                terminal_streams terminal)
{
    switch (request.action) {
    case command_action::dialogue:
        return run_dialogue(input, output, errors, terminal);
    case command_action::csv_batch:
        if (terminal.input_is_terminal) {
            errors << (request.clear_in_years != 0 ? csv_pairs_notice
                                                   : csv_batch_notice)
                   << std::flush;
        }
        if (request.clear_in_years != 0) {
            return run_csv_clearing_batch(input, output, errors,
                                          request.clear_in_years, request.plan);
        }
        return run_csv_batch(input, output, errors, request.plan);
    case command_action::figures:
        return run_figures(request, output, errors);
    case command_action::help:
        output << usage_head << options_help_text() << usage_tail;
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
    // Comes first and needs no stream: a usage error is only recorded in the request and gets
    // reported by run_request, once the streams are ready.
    const command_request request = parse_command_line(argc, argv);
    // Output goes through a buffer of its own on standard output's
    // descriptor, flushed explicitly before every read, so neither the C
    // streams nor the tie between input and output is needed.
    std::ios_base::sync_with_stdio(false);
    std::cin.tie(nullptr);
    // Must outlive output, which keeps a pointer to it, so it is declared before it.
    descriptor_output buffer(standard_output_descriptor);
    std::ostream output(&buffer);
    // Input comes first, then output; both are plain bools, so swapping them would compile
    // unnoticed.
    const terminal_streams terminal{is_terminal(standard_input_descriptor),
                                    is_terminal(standard_output_descriptor)};
    const int status =
        run_request(request, std::cin, output, std::cerr, terminal);
    // A failed run keeps its own status and message; the check on closing is only for runs that
    // have succeeded so far.
    if (status != 0) {
        return status;
    }
    // Everything is flushed by now. Some failures to write (a full disk over
    // a network file system) show only when the output is closed; lost
    // output is lost output then too.
    if (std::fclose(stdout) != 0) {
        return report_lost_output(std::cerr);
    }
    // Reached only when the run and the closing both succeeded. Descriptor 1 is closed by now, so
    // nothing more may be sent to output.
    return 0;
}
