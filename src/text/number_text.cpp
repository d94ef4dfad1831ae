#include "number_text.h"

#include "decimal_conversion.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// Decimal exponents beyond these bounds overflow or vanish whatever the
// digits; the cap keeps the exponent arithmetic far from overflow however
// many exponent digits are given.
constexpr std::int64_t overflow_exponent = 310;
constexpr std::int64_t underflow_exponent = -330;
constexpr std::int64_t exponent_cap = 1000000000;
// Room for any exponent the value is rebuilt with: a sign and the digits of
// the largest 64-bit integer.
constexpr std::size_t exponent_digits_length = 1 + 19;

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

void scan_grammar(number_scan& scan, char c)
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

// Converts text that the scan has checked; false when not all of it was
// taken.
bool convert(const char* begin, const char* end, double& value,
             bool& out_of_range)
{
    const decimal_parse result = parse_decimal(begin, end, value);
    out_of_range = result == decimal_parse::out_of_range;
    return result != decimal_parse::refused;
}

// The double nearest a complete scan, or out_of_range when it lies beyond
// the largest double. Numbers too small to represent become zero.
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
    // the conversion does not take). A longer one is rebuilt from what the
    // scan kept as 0.<digits>[1]e<exponent>, the 1 standing for the dropped
    // digits.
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

} // namespace

void scan_byte(number_scan& scan, char c)
{
    if (scan.length < short_word_length) {
        scan.head[scan.length] = c;
    }
    ++scan.length;
    scan_grammar(scan, c);
}

bool scan_complete(const number_scan& scan)
{
    switch (scan.phase) {
    case scan_phase::mantissa_integer:
    case scan_phase::mantissa_fraction:
        return scan.mantissa_digit_seen;
    case scan_phase::exponent_digits:
        return scan.exponent_digit_seen;
    case scan_phase::word_start:
    case scan_phase::exponent_start:
    case scan_phase::refused:
        return false;
    }
    return false;
}

read_result scanned_number(const number_scan& scan)
{
    read_result read{read_status::not_a_number, 0.0, {}};
    if (scan_complete(scan)) {
        read = scanned_value(scan);
    }
    if (read.status != read_status::number) {
        read.word = shown_word(scan.head, scan.length);
    }
    return read;
}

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

read_result read_number_text(const char* begin, const char* end)
{
    const char* at = begin;
    while (at != end && is_white_space(*at)) {
        ++at;
    }
    number_scan scan;
    // As the stream reader does, a word that can no longer be a number is
    // taken only as far as its message quotes it and one byte more.
    while (
        at != end && !is_white_space(*at) &&
        !(scan.phase == scan_phase::refused && scan.length > max_word_shown)) {
        scan_byte(scan, *at++);
    }
    while (at != end && is_white_space(*at)) {
        ++at;
    }
    if (scan.length == 0 || at != end) {
        // Nothing, or more than one word: the text as a whole is no number,
        // and its message quotes it whole.
        return {read_status::not_a_number, 0.0,
                shown_word(begin, static_cast<std::size_t>(end - begin))};
    }
    return scanned_number(scan);
}

read_result read_number_text(const std::string& text)
{
    return read_number_text(text.data(), text.data() + text.size());
}

std::optional<int> read_whole_number_text(const std::string& text, int first,
                                          int last)
{
    // The number's own plain text is the one way to write it: this refuses
    // a plus sign, blanks, leading zeros, "-0" and what is no int alike (a
    // text from_chars refuses leaves the number 0, whose text is "0").
    int number = 0;
    static_cast<void>(
        std::from_chars(text.data(), text.data() + text.size(), number));
    if (text != std::to_string(number) || number < first || number > last) {
        return std::nullopt;
    }
    return number;
}

std::optional<int> read_hundredths_text(const std::string& text, int last)
{
    // A minus sign is taken before a zero only: "-0" is 0.
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    const std::size_t point = text.find('.', first);
    const std::size_t whole_end =
        point == std::string::npos ? text.size() : point;
    const std::size_t decimals =
        point == std::string::npos ? 0 : text.size() - point - 1;
    if (whole_end - first + decimals == 0 || decimals > 2) {
        return std::nullopt;
    }
    // Leading zeros count for nothing, however many; a few digits more
    // than any range asks for would only overflow.
    const std::size_t significant =
        std::min(text.find_first_not_of('0', first), whole_end);
    if (whole_end - significant > 6) {
        return std::nullopt;
    }
    long hundredths = 0;
    for (std::size_t at = first; at < text.size(); ++at) {
        if (at == point) {
            continue;
        }
        const char digit = text[at];
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        hundredths = hundredths * 10 + (digit - '0');
    }
    for (std::size_t at = decimals; at < 2; ++at) {
        hundredths *= 10;
    }
    if ((negative && hundredths != 0) || hundredths > last) {
        return std::nullopt;
    }
    return static_cast<int>(hundredths);
}

bool is_unfinished_number_text(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) {
        return false;
    }
    const std::size_t end = text.find_last_not_of(' ') + 1;
    number_scan scan;
    for (std::size_t at = start; at < end; ++at) {
        scan_byte(scan, text[at]);
    }
    return scan.phase != scan_phase::refused && !scan_complete(scan);
}

std::string quoted_text(const std::string& text)
{
    return shown_word(text.data(), text.size());
}
