// The command line: with no arguments the dialogue, unchanged; otherwise
// help, the version, or one set of figures given as arguments, written as
// the table, a year-by-year schedule or CSV.
#ifndef STUDYLOAN_COMMAND_LINE_H
#define STUDYLOAN_COMMAND_LINE_H

#include "terminal_streams.h"

#include <iosfwd>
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
    std::vector<std::string> figures;
    std::string problem;
};

command_request parse_command_line(int argc, const char* const argv[]);

// Carries out the request on the given streams; returns the exit status:
// 0 done, 1 a figure that is not a number or lost output, 2 a usage error.
int run_request(const command_request& request, std::istream& input,
                std::ostream& output, std::ostream& errors,
                terminal_streams terminal = {});

// The whole program: the request of the arguments on the standard streams,
// then standard output closed; returns the exit status.
int run_command_line(int argc, const char* const argv[]);

#endif
