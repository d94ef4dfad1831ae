#include "command_line.h"
#include "console_dialogue.h"

#include <new>

int main(int argc, char* argv[])
{
    // An allocation that fails, in the program or inside the standard
    // library, ends the program with a message rather than an exception.
    std::set_new_handler(report_out_of_memory);
    return run_command_line(argc, argv);
}
