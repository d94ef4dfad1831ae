// The strict reader of decimal numbers: one white-space-separated word of
// the input at a time, read the same way in every locale.
#ifndef STUDYLOAN_NUMBER_READER_H
#define STUDYLOAN_NUMBER_READER_H

#include <iosfwd>
#include <string>

enum class read_status {
    number,        // `value` holds the number read
    end_of_input,  // nothing but white space was left
    input_failed,  // reading the input failed
    output_failed, // output was lost before the read, which was not made
    not_a_number,  // `word` was not a decimal number
    out_of_range,  // `word` was a number beyond the range of a double
};

struct read_result {
    read_status status;
    double value;
    // The word refused, shortened when long, for the message that quotes it.
    std::string word;
};

// Skips white space and reads the next word, which must be a finite decimal
// number in the form `1`, `-2.5`, `.5`, `5.` or `1e3`. The double returned is
// the correctly rounded one at any length; memory stays bounded however long
// the word, and a word that can no longer be a number is refused as soon as
// enough of it is read to quote it. With `at_start` set, a UTF-8 byte-order
// mark at the very start of the input is skipped.
read_result read_number(std::istream& input, bool at_start = false);

// Whether a character separates words: blanks, tabs and line ends.
inline bool is_white_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
           c == '\r';
}

// Reads a whole text, such as a command-line argument or a field of the
// web page, as one number in the same form; white space around it is
// allowed. A text that is empty or holds more than one word is not a
// number, and its message quotes it whole.
read_result read_number_text(const std::string& text);

// A whole number from `first` to `last` written plainly (no sign, blank or
// leading zero), as options and fields of years are; 0 for any other text.
int read_whole_number_text(const std::string& text, int first, int last);

// Whether a text (blanks around it allowed) is the start of a number that
// is not one yet, as a field holds it while the number is typed: "-", ".",
// "-.", "1e", "2.5e-". False for a number, an empty text and anything that
// no more typing makes a number.
bool is_unfinished_number_text(const std::string& text);

// A text as the messages quote a refused word: printable ASCII as it is,
// other bytes as \xHH, cut short with "..." after 40 bytes.
std::string quoted_text(const std::string& text);

#endif
