// How the web page reads a figure typed into one of its fields: as people
// write numbers in the reader's own way (its decimal mark and digit
// grouping: 1.234,56, 1,234.56, 1 234,56, 1,23,456), in the digits of any
// script (١٬٢٣٤٫٥٦, １２３４), in the plain form of the address and the
// console (1234.56, 1e3), and in the other common ways of writing them; a
// rate may carry a % on either side, an amount a currency (a sign, an ISO
// code or a local abbreviation) on either side and ",-" for a whole
// amount.
//
// The readings, in order, the first that takes the text giving its value:
//   1. the reader's own marks;
//   2. the reader's decimal mark with another common group mark ('.', ',',
//      an apostrophe or a space) in groups of three: 1.000 for a French
//      reader, 1 000 for a Spanish one, 100,000 for an Indian one;
//   3. the plain form;
//   4. the decimal and group marks swapped: 1,5 or 1.000,5 for an English
//      reader.
// So a '.' or ',' that is not the reader's decimal mark groups digits when
// exactly three follow it, and is a decimal mark otherwise. Every reading
// but the reader's own, and the plain one where the reader's decimal mark
// is not the point, is noted, so that the page shows how it read the
// figure; so is a text that two readings take as different numbers.
//
// A text from the address, which holds plain figures so that a link means
// the same in every language, is read in the plain form first.
#ifndef STUDYLOAN_FIGURE_READING_H
#define STUDYLOAN_FIGURE_READING_H

#include "figure_characters.h"
#include "figure_decoration.h"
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

enum class figure_source { typed, address };

struct figure_reading {
    read_status status; // number, not_a_number or out_of_range
    // The number read; never -0, a figure of nothing being 0.
    double value;
    bool noted;      // the page says how it read the text (see above)
    bool unfinished; // no number yet, but the start of one ("-", "1e",
                     // "1 00" where a space groups digits, "€")
    // Where a mark in the text could either group digits or be a decimal
    // mark (1.000: a thousand, or one), the number of the reading not
    // taken; `has_other` false where there is none.
    bool has_other;
    double other;
};

figure_reading read_figure(const std::string& text, const number_marks& marks,
                           figure_kind kind, figure_source source);

#endif
