// How the web page reads a figure typed into one of its fields: as people
// write numbers in the reader's language (its decimal mark and digit
// grouping: 1.234,56, 1,234.56, 1 234,56, 1,23,456) and in the plain form
// of the address and the console (1234.56, 1e3), with a trailing % on a
// rate and a currency sign on an amount taken and ignored.
//
// Each reading alone decides whether the text is a number; where only one
// takes it, that one gives the value. Where both take it with different
// values (1.000 in German: one thousand, or 1), the reader's language wins
// for a typed text and the plain form for a text from the address, which
// holds plain figures so that a link means the same in every language; the
// reading says that the two differed, so that the page can show how it
// read the figure.
#ifndef STUDYLOAN_FIGURE_READING_H
#define STUDYLOAN_FIGURE_READING_H

#include "number_text.h"

#include <string>

// How a language writes numbers: its decimal mark, the mark between groups
// of digits, and the sizes of the groups: the last one before the decimal
// mark (3) and the ones before it (3, or 2 as in 1,23,45,678).
struct number_marks {
    std::string decimal;
    std::string group;
    int last_group;
    int other_groups;
};

// The plain form's marks: a decimal point and no grouping.
number_marks plain_marks();

// What a figure may carry beside its number.
enum class figure_kind {
    rate,   // a trailing %
    amount, // a currency sign before or after
    whole,  // nothing
};

enum class figure_source { typed, address };

struct figure_reading {
    read_status status; // number, not_a_number or out_of_range
    double value;
    bool readings_differ; // both readings took the text, as different values
    bool unfinished;      // no number yet, but the start of one ("-", "1e",
                          // "1 00" where a space groups digits, "€")
};

figure_reading read_figure(const std::string& text, const number_marks& marks,
                           figure_kind kind, figure_source source);

// A text as the page's messages quote it: its characters as typed, control
// characters (and bytes that are no UTF-8) as \xHH, cut short with "..."
// after 40 characters.
std::string shown_characters(const std::string& text);

// Whether a text holds a control character: C0, DEL or C1.
bool has_control_character(const std::string& text);

#endif
