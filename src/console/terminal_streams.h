// Whether the program's standard streams are a terminal, as the dialogue
// and the batches of figures need to know.
#ifndef STUDYLOAN_TERMINAL_STREAMS_H
#define STUDYLOAN_TERMINAL_STREAMS_H

// On a terminal the user's own line end ends a prompt's line; where nobody
// typed one (the input ended at the prompt or within a word, was typed
// ahead of it, or comes from elsewhere), the dialogue ends the line itself
// before it stops or reports, so that what follows starts on a line of its
// own.
struct terminal_streams {
    bool input_is_terminal = false;
    bool output_is_terminal = false;
};

#endif
