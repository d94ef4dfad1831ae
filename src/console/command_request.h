// What the command line asks for: the arguments read into a request, the
// figures still as text. Carrying it out is command_line.h's.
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

// What the arguments ask for. The figures stay text until they are read by
// the number reader, which gives them their messages.
struct command_request {
    command_action action = command_action::dialogue;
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

#endif
