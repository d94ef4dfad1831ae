// Running the command line's request (command_request.h): with no
// arguments the dialogue; otherwise help, the version, or one set of
// figures given as arguments, written as the table, a year-by-year
// schedule or CSV.
#ifndef STUDYLOAN_COMMAND_LINE_H
#define STUDYLOAN_COMMAND_LINE_H

#include "command_request.h"
#include "terminal_streams.h"

#include <iosfwd>

// Carries out the request on the given streams; returns the exit status:
// 0 done, 1 a figure that is not a number or lost output, 2 a usage error.
int run_request(const command_request& request, std::istream& input,
                std::ostream& output, std::ostream& errors,
                terminal_streams terminal = {});

// The whole program: the request of the arguments on the standard streams,
// then standard output closed; returns the exit status.
int run_command_line(int argc, const char* const argv[]);

#endif
