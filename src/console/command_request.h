// What the command line asks for: the arguments read into a request, the
// figures still as text, by one table of the options that also gives the
// help its list of them. Carrying it out is command_line.h's.
#ifndef STUDYLOAN_COMMAND_REQUEST_H
#define STUDYLOAN_COMMAND_REQUEST_H

#include "loan_terms.h"

#include <string>
#include <vector>

enum class command_action {
    dialogue,  // no arguments: prompts and tables until a negative rate
    help,      // --help, -h
    version,   // --version
    figures,   // RATE LOAN PAYMENT, with or without --schedule and --csv;
               // RATE LOAN with --clear-in
    csv_batch, // --csv alone: sets of figures read from standard input;
               // pairs RATE LOAN with --clear-in
    misuse,    // a usage error, described in `problem`
};

// The forms of the command line, by what each writes. An option is taken
// by some of them only; the options given choose the form.
enum class command_form {
    dialogue,              // no figures, no --csv
    table,                 // RATE LOAN PAYMENT
    schedule,              // --schedule YEARS RATE LOAN PAYMENT
    csv_table,             // --csv RATE LOAN PAYMENT
    csv_schedule,          // --csv --schedule YEARS RATE LOAN PAYMENT
    csv_batch,             // --csv < FIGURES
    clearing_table,        // --clear-in YEARS RATE LOAN
    clearing_schedule,     // --clear-in YEARS --schedule N RATE LOAN
    csv_clearing_table,    // --csv --clear-in YEARS RATE LOAN
    csv_clearing_schedule, // --csv --clear-in YEARS --schedule N RATE LOAN
    csv_clearing_batch,    // --csv --clear-in YEARS < PAIRS; the last
};

// What the arguments ask for. The figures stay text until they are read by
// the number reader, which gives them their messages.
struct command_request {
    command_action action = command_action::dialogue;
    command_form form = command_form::dialogue;
    bool csv = false;
    int schedule_years = 0; // 0: the table, not a schedule
    int clear_in_years = 0; // 0: no search for the payment that clears it
    // The loan's terms beyond the figures: the payment's rise and extra
    // payments (the rate, the loan and the first payment are the figures,
    // read later).
    loan_terms plan;
    std::vector<std::string> figures;
    std::string problem;
};

command_request parse_command_line(int argc, const char* const argv[]);

// The help's list of the options: for each, its names and value forms,
// then what it does, in the columns of the usage text.
std::string options_help_text();

#endif
