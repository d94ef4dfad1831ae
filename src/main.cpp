#include "command_line.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Reports that memory ran out and ends the program with status 1. Nothing
// here allocates: the C stream writes standard error unbuffered, in one
// piece. The program cannot go on, and the streams may be in the middle of
// an operation, so it ends at once.
[[noreturn]] void report_out_of_memory()
{
    // Nothing is left to do if even this fails.
    static_cast<void>(std::fputs("studyloan: out of memory\n", stderr));
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    // An allocation that fails, in the program or inside the standard
    // library, ends the program with a message rather than an exception.
    std::set_new_handler(report_out_of_memory);
    return run_command_line(argc, argv);
}
