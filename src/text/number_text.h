// The grammar of the program's numbers, on text: one scanner that every
// reader shares (the console's words from a stream, the command line's
// arguments, the page's fields), with no stream of its own.
//
//   number    = [sign] mantissa [exponent]
//   mantissa  = digits ["." [digits]] | "." digits
//   exponent  = ("e" | "E") [sign] digits
//   sign      = "+" | "-"
//   digits    = one or more of "0" to "9"
#ifndef STUDYLOAN_NUMBER_TEXT_H
#define STUDYLOAN_NUMBER_TEXT_H

#include <cstddef>
#include <cstdint>
#include <optional>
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

// Whether a character separates words: blanks, tabs and line ends.
inline bool is_white_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
           c == '\r';
}

inline bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

// A refused word is quoted in its message up to this many bytes.
constexpr std::size_t max_word_shown = 40;

// ---- The scanner -----------------------------------------------------------
//
// A word is scanned a byte at a time, phase by phase; a byte that cannot
// continue a number refuses it. What is kept of the word is bounded however
// long it is: its first bytes, its significant digits, where the decimal
// point falls among them, and the exponent. The value is 0.<digits> x
// 10^(point_position + exponent).

enum class scan_phase {
    word_start,        // a sign or the mantissa may come
    mantissa_integer,  // digits before the point
    mantissa_fraction, // digits after the point
    exponent_start,    // after the "e": a sign or the exponent's digits
    exponent_digits,   // the exponent's digits
    refused,           // no number
};

// Words up to this long are converted straight from their own bytes; the
// first bytes of every word are kept this far, which also covers the part
// a message quotes.
constexpr std::size_t short_word_length = 64;

// Significant digits kept of a long number. A decimal number lies on the
// same side of every midpoint between neighbouring doubles as its first 800
// significant digits followed by a nonzero digit (such midpoints have at
// most 767 significant digits), so the double read is the correctly
// rounded one however long the number is.
constexpr std::size_t max_significant_digits = 800;

struct number_scan {
    scan_phase phase = scan_phase::word_start;
    char head[short_word_length];
    std::size_t length = 0; // of the whole word, in bytes
    bool negative = false;
    bool mantissa_digit_seen = false;
    char digits[max_significant_digits];
    std::size_t digit_count = 0;
    bool nonzero_digit_dropped = false;
    std::int64_t point_position = 0;
    bool exponent_negative = false;
    bool exponent_digit_seen = false;
    std::int64_t exponent = 0;
};

// Takes the next byte of the word.
void scan_byte(number_scan& scan, char c);

// Whether the word scanned so far is a whole number of the grammar.
bool scan_complete(const number_scan& scan);

// What the word scanned comes to: the double nearest it, `out_of_range`
// beyond the largest double (numbers too small become a zero of their
// sign), or `not_a_number` for a word that is not a whole number; a word
// refused is quoted in `word`.
read_result scanned_number(const number_scan& scan);

// Bytes as the messages quote a refused word: printable ASCII as it is,
// other bytes (controls, DEL, anything above 0x7f) and the quote and
// backslash as \xHH, cut short with "..." after 40 bytes. `length` is the
// whole text's, of which `bytes` holds at least the part shown.
std::string shown_word(const char* bytes, std::size_t length);

// ---- Whole texts -----------------------------------------------------------

// Reads a whole text, such as a command-line argument or a field of the
// web page, as one number; white space around it is allowed. A text that
// is empty or holds more than one word is not a number, and its message
// quotes it whole.
read_result read_number_text(const char* begin, const char* end);
read_result read_number_text(const std::string& text);

// A whole number from `first` to `last` written plainly (no plus sign,
// blank or leading zero), as options and fields of years are; nothing for
// any other text. The range may hold 0.
std::optional<int> read_whole_number_text(const std::string& text, int first,
                                          int last);

// A figure of hundredths from 0 to `last` hundredths, written plainly with
// at most two decimals ("3", "2.5", "0.25", ".5", "4."), as a percentage
// option is, whatever its leading zeros ("0020"), and "-0" as 0; nothing
// for any other text.
std::optional<int> read_hundredths_text(const std::string& text, int last);

// Whether a text (blanks around it allowed) is the start of a number that
// is not one yet, as a field holds it while the number is typed: "-", ".",
// "-.", "1e", "2.5e-". False for a number, an empty text and anything that
// no more typing makes a number.
bool is_unfinished_number_text(const std::string& text);

// A text as the messages quote a refused word (shown_word of all of it).
std::string quoted_text(const std::string& text);

#endif
