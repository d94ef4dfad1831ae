// The console dialogue: its prompts, its reads and the stop rule. The
// tables it writes are laid out by console_tables.h; the texts shared with
// the other front-ends are in messages.h.
#ifndef STUDYLOAN_CONSOLE_DIALOGUE_H
#define STUDYLOAN_CONSOLE_DIALOGUE_H

#include "terminal_streams.h"

#include <iosfwd>

// The dialogue on the given streams. Messages about unreadable input or lost
// output go to `errors`. Returns 0 when the dialogue ended at a negative
// rate or at the end of input where a rate was due, 1 otherwise.
int run_dialogue(std::istream& input, std::ostream& output,
                 std::ostream& errors, terminal_streams terminal = {});

#endif
