// What a figure may carry beside its number, as people write it: a percent
// sign beside a rate; a currency sign, an ISO 4217 code or a local
// abbreviation beside an amount, and ",-" after a whole one. Taken away
// before the number is read.
#ifndef STUDYLOAN_FIGURE_DECORATION_H
#define STUDYLOAN_FIGURE_DECORATION_H

#include <string>

// What a figure may carry beside its number.
enum class figure_kind {
    rate,   // a % before or after
    amount, // a currency before or after, ",-" after a whole amount
    whole,  // nothing
};

// What a figure carries beside its number, taken away.
struct decoration {
    bool any;        // something was taken away
    bool whole_mark; // ",-" after the amount: it must be whole
};

// Takes away a % before or after a rate; a currency before or after an
// amount and ",-", ".-", ",–" or ".–" after it (500,- €); the spaces
// beside them.
decoration strip_decoration(std::string& text, figure_kind kind);

#endif
