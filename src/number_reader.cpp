#include "number_reader.h"

#include "decimal_conversion.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <sstream>
#include <string>

namespace {

using traits = std::char_traits<char>;

// A refused word is quoted in its message up to this many bytes.
constexpr std::size_t max_word_shown = 40;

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

// Decimal exponents beyond these bounds overflow or vanish whatever the
// digits; the cap keeps the exponent arithmetic far from overflow however
// many exponent digits are given.
constexpr std::int64_t overflow_exponent = 310;
constexpr std::int64_t underflow_exponent = -330;
constexpr std::int64_t exponent_cap = 1000000000;
// Room for any exponent the value is rebuilt with: a sign and the digits of
// the largest 64-bit integer.
constexpr std::size_t exponent_digits_length = 1 + 19;

// Some editors begin a file with the UTF-8 encoding of U+FEFF.
const unsigned char byte_order_mark[] = {0xef, 0xbb, 0xbf};

bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

// ---- The input, a character at a time --------------------------------------

// Characters are taken straight from the stream's buffer. Only when the
// buffer runs dry does the stream itself refill it (peek), which turns a
// failed read (a closed descriptor, an I/O error) into the stream's bad
// state rather than an exception, and keeps it apart from the end of input.
struct buffered_input {
    std::istream& stream;
    std::streambuf& buffer;
    std::streamsize buffered; // characters known to be in the buffer
};

int peek_char(buffered_input& in)
{
    if (in.buffered > 0) {
        return in.buffer.sgetc();
    }
    const int c = in.stream.peek();
    if (c != traits::eof()) {
        in.buffered = in.buffer.in_avail();
    }
    return c;
}

void skip_char(buffered_input& in)
{
    if (in.buffered > 0) {
        in.buffer.sbumpc();
        --in.buffered;
    } else {
        in.stream.ignore(); // an unbuffered stream: let it do the work
    }
}

// ---- Scanning a word -------------------------------------------------------
//
// A word is what stands between white space (or the ends of the input). It
// is a number when the whole of it follows this grammar:
//
//   number    = [sign] mantissa [exponent]
//   mantissa  = digits ["." [digits]] | "." digits
//   exponent  = ("e" | "E") [sign] digits
//   sign      = "+" | "-"
//   digits    = one or more of "0" to "9"
//
// The scan takes the word a byte at a time, phase by phase. A byte that
// cannot continue a number refuses the word; the reader then reads on only
// as far as the message quotes a word (40 bytes) and one byte more, to
// know whether it goes on, so that an endless word such as /dev/zero is
// refused at once.

enum class scan_phase {
    word_start,        // a sign or the mantissa may come
    mantissa_integer,  // digits before the point
    mantissa_fraction, // digits after the point
    exponent_start,    // after the "e": a sign or the exponent's digits
    exponent_digits,   // the exponent's digits
    refused,           // no number
};

// What is kept of a word while it streams past: its first bytes, its
// significant digits (bounded), where the decimal point falls among them,
// and the exponent. The value is 0.<digits> x 10^(point_position +
// exponent).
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

void scan_mantissa_digit(number_scan& scan, char c)
{
    scan.mantissa_digit_seen = true;
    const bool in_fraction = scan.phase == scan_phase::mantissa_fraction;
    if (c == '0' && scan.digit_count == 0) {
        // A leading zero is not significant; after the point it moves the
        // first significant digit one place to the right.
        if (in_fraction) {
            --scan.point_position;
        }
        return;
    }
    if (!in_fraction) {
        ++scan.point_position;
    }
    if (scan.digit_count < max_significant_digits) {
        scan.digits[scan.digit_count++] = c;
    } else if (c != '0') {
        scan.nonzero_digit_dropped = true;
    }
}

void scan_exponent_digit(number_scan& scan, char c)
{
    scan.exponent_digit_seen = true;
    scan.exponent = scan.exponent * 10 + (c - '0');
    if (scan.exponent > exponent_cap) {
        scan.exponent = exponent_cap;
    }
}

void scan_character(number_scan& scan, char c)
{
    const bool sign = c == '+' || c == '-';
    // Where a sign may stand, it is taken; any other byte begins what
    // follows it.
    if (scan.phase == scan_phase::word_start) {
        scan.phase = scan_phase::mantissa_integer;
        if (sign) {
            scan.negative = c == '-';
            return;
        }
    } else if (scan.phase == scan_phase::exponent_start) {
        scan.phase = scan_phase::exponent_digits;
        if (sign) {
            scan.exponent_negative = c == '-';
            return;
        }
    }

    switch (scan.phase) {
    case scan_phase::mantissa_integer:
    case scan_phase::mantissa_fraction:
        if (is_digit(c)) {
            scan_mantissa_digit(scan, c);
        } else if (c == '.' && scan.phase == scan_phase::mantissa_integer) {
            scan.phase = scan_phase::mantissa_fraction;
        } else if ((c == 'e' || c == 'E') && scan.mantissa_digit_seen) {
            scan.phase = scan_phase::exponent_start;
        } else {
            scan.phase = scan_phase::refused;
        }
        return;
    case scan_phase::exponent_digits:
        if (is_digit(c)) {
            scan_exponent_digit(scan, c);
        } else {
            scan.phase = scan_phase::refused;
        }
        return;
    case scan_phase::word_start:
    case scan_phase::exponent_start:
    case scan_phase::refused:
        return;
    }
}

void take_character(number_scan& scan, char c)
{
    if (scan.length < short_word_length) {
        scan.head[scan.length] = c;
    }
    ++scan.length;
    scan_character(scan, c);
}

// Whether the word scanned so far is a whole number of the grammar.
bool scan_complete(const number_scan& scan)
{
    switch (scan.phase) {
    case scan_phase::mantissa_integer:
    case scan_phase::mantissa_fraction:
        return scan.mantissa_digit_seen;
    case scan_phase::exponent_digits:
        return scan.exponent_digit_seen;
    default:
        return false;
    }
}

// ---- The value -------------------------------------------------------------

// Converts text that the scan has checked; false when not all of it was
// taken.
bool convert(const char* begin, const char* end, double& value,
             bool& out_of_range)
{
    const decimal_parse result = parse_decimal(begin, end, value);
    out_of_range = result == decimal_parse::out_of_range;
    return result != decimal_parse::refused;
}

// The double nearest the scanned number, or out_of_range when it lies
// beyond the largest double. Numbers too small to represent become zero.
read_result scanned_value(const number_scan& scan)
{
    const double zero = scan.negative ? -0.0 : 0.0;
    if (scan.digit_count == 0) {
        return {read_status::number, zero, {}};
    }
    const std::int64_t exponent =
        scan.point_position +
        (scan.exponent_negative ? -scan.exponent : scan.exponent);
    if (exponent > overflow_exponent) {
        return {read_status::out_of_range, 0.0, {}};
    }
    if (exponent < underflow_exponent) {
        return {read_status::number, zero, {}};
    }

    double value = 0.0;
    bool out_of_range = false;
    // A short word converts from its own bytes (without a plus sign, which
    // the conversion does not take). A longer one is rebuilt from what the scan
    // kept as 0.<digits>[1]e<exponent>, the 1 standing for the dropped digits.
    const char* const head = scan.head;
    const std::size_t plus = scan.head[0] == '+' ? 1 : 0;
    bool converted =
        scan.length <= short_word_length &&
        convert(head + plus, head + scan.length, value, out_of_range);
    if (!converted) {
        // "-0.", the digits, a "1" for those dropped, "e" and the
        // exponent.
        constexpr std::size_t rebuilt_length =
            (sizeof "-0." - 1) + max_significant_digits + (sizeof "1" - 1) +
            (sizeof "e" - 1) + exponent_digits_length;
        char text[rebuilt_length];
        char* end = text;
        if (scan.negative) {
            *end++ = '-';
        }
        *end++ = '0';
        *end++ = '.';
        for (std::size_t i = 0; i < scan.digit_count; ++i) {
            *end++ = scan.digits[i];
        }
        if (scan.nonzero_digit_dropped) {
            *end++ = '1';
        }
        *end++ = 'e';
        end = std::to_chars(end, text + sizeof text, exponent).ptr;
        converted = convert(text, end, value, out_of_range);
    }
    if (!converted || out_of_range) {
        // The conversion gives the same answer for overflow and underflow.
        if (exponent > 0) {
            return {read_status::out_of_range, 0.0, {}};
        }
        return {read_status::number, zero, {}};
    }
    return {read_status::number, value, {}};
}

// A refused word as its message quotes it: printable ASCII as it is, other
// bytes (controls, DEL, anything above 0x7f) and the quote and backslash as
// \xHH, cut short with "..." when long. `length` is the whole word's, of
// which `bytes` holds at least the part shown.
std::string shown_word(const char* bytes, std::size_t length)
{
    static const char hex_digits[] = "0123456789abcdef";
    const std::size_t shown_length = std::min(length, max_word_shown);
    std::string shown;
    for (std::size_t i = 0; i < shown_length; ++i) {
        const char c = bytes[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += hex_digits[byte >> 4U];
            shown += hex_digits[byte & 0xfU];
        }
    }
    if (length > max_word_shown) {
        shown += "...";
    }
    return shown;
}

// At the very start of the input, skips a byte-order mark. Bytes that begin
// like one but are not one start the first word.
void skip_byte_order_mark(buffered_input& in, number_scan& scan)
{
    std::size_t matched = 0;
    while (matched < sizeof byte_order_mark &&
           peek_char(in) == byte_order_mark[matched]) {
        skip_char(in);
        ++matched;
    }
    if (matched < sizeof byte_order_mark) {
        for (std::size_t i = 0; i < matched; ++i) {
            take_character(scan, static_cast<char>(byte_order_mark[i]));
        }
    }
}

} // namespace

read_result read_number(std::istream& input, bool at_start)
{
    std::streambuf* const buffer = input.rdbuf();
    if (buffer == nullptr) {
        return {read_status::input_failed, 0.0, {}};
    }
    buffered_input in{input, *buffer, 0};
    number_scan scan;
    if (at_start) {
        skip_byte_order_mark(in, scan);
    }

    int c = peek_char(in);
    if (scan.length == 0) {
        while (c != traits::eof() && is_white_space(c)) {
            skip_char(in);
            c = peek_char(in);
        }
        if (c == traits::eof()) {
            if (input.bad()) {
                return {read_status::input_failed, 0.0, {}};
            }
            return {read_status::end_of_input, 0.0, {}};
        }
    }

    // Reads to the end of the word, or, once it can no longer be a number,
    // only as far as its message quotes it and one byte more to tell
    // whether it goes on.
    while (c != traits::eof() && !is_white_space(c)) {
        if (scan.phase == scan_phase::refused && scan.length > max_word_shown) {
            break;
        }
        take_character(scan, traits::to_char_type(c));
        skip_char(in);
        c = peek_char(in);
    }
    if (input.bad()) {
        return {read_status::input_failed, 0.0, {}};
    }

    read_result read{read_status::not_a_number, 0.0, {}};
    if (scan_complete(scan)) {
        read = scanned_value(scan);
    }
    if (read.status != read_status::number) {
        read.word = shown_word(scan.head, scan.length);
    }
    return read;
}

read_result read_number_text(const std::string& text)
{
    std::istringstream input(text);
    read_result read = read_number(input);
    if (read.status == read_status::input_failed) {
        return read;
    }
    // The reader stops after the first word, or early in a long refused
    // one; whatever follows it but white space makes the text no number.
    while (is_white_space(input.peek())) {
        input.ignore();
    }
    if (read.status == read_status::end_of_input ||
        input.peek() != traits::eof()) {
        // Nothing, or more than one word: the text as a whole is no number,
        // and its message quotes it whole.
        read = {read_status::not_a_number, 0.0,
                shown_word(text.data(), text.size())};
    }
    return read;
}

int read_whole_number_text(const std::string& text, int first, int last)
{
    for (int number = first; number <= last; ++number) {
        if (text == std::to_string(number)) {
            return number;
        }
    }
    return 0;
}

bool is_unfinished_number_text(const std::string& text)
{
    std::size_t at = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ') + 1;
    if (at == std::string::npos) {
        return false;
    }
    if (text[at] == '+' || text[at] == '-') {
        ++at;
    }
    bool digits = false;
    for (; at < end && is_digit(text[at]); ++at) {
        digits = true;
    }
    if (at < end && text[at] == '.') {
        for (++at; at < end && is_digit(text[at]); ++at) {
            digits = true;
        }
    }
    if (at == end) {
        return !digits;
    }
    if (!digits || (text[at] != 'e' && text[at] != 'E')) {
        return false;
    }
    ++at;
    if (at < end && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    return at == end;
}

std::string quoted_text(const std::string& text)
{
    return shown_word(text.data(), text.size());
}
