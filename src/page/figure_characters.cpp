#include "figure_characters.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

namespace {

bool is_control(char32_t code)
{
    // The upper range stops before 0xa0, the no-break space, so that one is quoted as typed.
    return code < 0x20 || (code >= 0x7f && code < 0xa0);
}

// The zero of each script's run of ten decimal digits (Unicode's
// characters of general category Nd, up to version 15), in order.
constexpr char32_t digit_zeros[] = {
    0x30,    0x660,   0x6f0,   0x7c0,   0x966,   0x9e6,   0xa66,   0xae6,
    0xb66,   0xbe6,   0xc66,   0xce6,   0xd66,   0xde6,   0xe50,   0xed0,
    0xf20,   0x1040,  0x1090,  0x17e0,  0x1810,  0x1946,  0x19d0,  0x1a80,
    0x1a90,  0x1b50,  0x1bb0,  0x1c40,  0x1c50,  0xa620,  0xa8d0,  0xa900,
    0xa9d0,  0xa9f0,  0xaa50,  0xabf0,  0xff10,  0x104a0, 0x10d30, 0x11066,
    0x110f0, 0x11136, 0x111d0, 0x112f0, 0x11450, 0x114d0, 0x11650, 0x116c0,
    0x11730, 0x118e0, 0x11950, 0x11c50, 0x11d50, 0x11da0, 0x11f50, 0x16a60,
    0x16ac0, 0x16b50, 0x1d7ce, 0x1d7d8, 0x1d7e2, 0x1d7ec, 0x1d7f6, 0x1e140,
    0x1e2f0, 0x1e4f0, 0x1e950, 0x1fbf0,
};

constexpr bool runs_in_order()
{
    for (std::size_t i = 1; i < std::size(digit_zeros); ++i) {
        if (digit_zeros[i] < digit_zeros[i - 1] + 10) {
            return false;
        }
    }
    return true;
}
static_assert(runs_in_order(), "the runs of digits are searched by halves");

// The value of a decimal digit of any script, or -1. Every character of a
// figure is looked up, so the runs are searched by halves.
int digit_value(char32_t code)
{
    const auto* const after =
        std::upper_bound(std::begin(digit_zeros), std::end(digit_zeros), code);
    if (after == std::begin(digit_zeros) || code >= *(after - 1) + 10) {
        return -1;
    }
    return static_cast<int>(code - *(after - 1));
}

// Marks that only say which way the text runs: left-to-right, right-to-
// left and Arabic letter marks, embeddings and isolates.
bool is_direction_mark(char32_t code)
{
    return code == 0x200e || code == 0x200f || code == 0x61c ||
           (code >= 0x202a && code <= 0x202e) ||
           (code >= 0x2066 && code <= 0x2069);
}

// The ASCII character a character stands for in a figure, or '\0'.
char ascii_meaning(char32_t code)
{
    const int digit = digit_value(code);
    if (digit >= 0) {
        return static_cast<char>('0' + digit);
    }
    if (code >= 0xff01 && code <= 0xff5e) { // full-width forms
        // These forms lie at a fixed distance from ASCII: 0xff0e less 0xfee0 is 0x2e, the point.
        return static_cast<char>(code - 0xfee0);
    }
    switch (code) {
    case 0x66b: // Arabic decimal separator
        return '.';
    case 0x66c: // Arabic thousands separator
        return ',';
    case 0x66a: // Arabic percent sign
    case 0xfe6a:
        return '%';
    case 0x2212: // minus sign
    case 0xfe63:
        return '-';
    case 0xfe62:
        return '+';
    case 0x3000: // ideographic space
        return ' ';
    default:
        // Plain ASCII other than the digits ends here too, and figure_characters then copies it
        // unchanged.
        return '\0';
    }
}

} // namespace

namespace {

// The character at `at` of the text's first `end` bytes.
character character_in(const std::string& text, std::size_t at, std::size_t end)
{
    const auto byte = [&text](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char first = byte(at);
    if (first < 0x80) {
        return {first, 1, true};
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if ((first & 0xe0U) == 0xc0U) {
        length = 2;
        code = first & 0x1fU;
        least = 0x80;
    } else if ((first & 0xf0U) == 0xe0U) {
        length = 3;
        code = first & 0x0fU;
        least = 0x800;
    } else if ((first & 0xf8U) == 0xf0U) {
        length = 4;
        code = first & 0x07U;
        least = 0x10000;
    } else {
        return {first, 1, false};
    }
    if (at + length > end) {
        return {first, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0U) != 0x80U) {
            return {first, 1, false};
        }
        code = (code << 6U) | (byte(at + i) & 0x3fU);
    }
    if (code < least || code > 0x10ffff || (code >= 0xd800 && code < 0xe000)) {
        return {first, 1, false};
    }
    return {code, length, true};
}

// The last character of the text's first `end` bytes (end > 0).
character character_before(const std::string& text, std::size_t end)
{
    std::size_t at = end - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xc0U) == 0x80U &&
           end - at < 4) {
        --at;
    }
    const character found = character_in(text, at, end);
    if (found.valid && at + found.length == end) {
        return found;
    }
    return character_in(text, end - 1, end);
}

} // namespace

character character_at(const std::string& text, std::size_t at)
{
    return character_in(text, at, text.size());
}

character last_character(const std::string& text)
{
    return character_before(text, text.size());
}

bool is_space_character(char32_t code)
{
    return code == ' ' || code == 0xa0 || code == 0x2007 || code == 0x2009 ||
           code == 0x202f || code == 0x3000;
}

bool is_apostrophe_character(char32_t code)
{
    return code == '\'' || code == 0x2019;
}

std::string figure_characters(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // ASCII stands for itself: the common case, taken quickly.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            result += text[at++];
            continue;
        }
        const character c = character_at(text, at);
        const char meaning = c.valid ? ascii_meaning(c.code) : '\0';
        if (meaning != '\0') {
            result += meaning;
        } else if (!c.valid || !is_direction_mark(c.code)) {
            result.append(text, at, c.length);
        }
        at += c.length;
    }
    return result;
}

std::string shown_characters(const std::string& text)
{
    static const char hex_digits[] = "0123456789abcdef";
    constexpr int most_shown = 40;
    std::string shown;
    int count = 0;
    std::size_t at = 0;
    // The limit counts characters read, not output written: the control character 0x85 is one of
    // the 40, yet shows as \xc2\x85.
    for (; at < text.size() && count < most_shown; ++count) {
        const character c = character_at(text, at);
        if (c.valid && !is_control(c.code)) {
            shown.append(text, at, c.length);
        } else {
            for (std::size_t i = 0; i < c.length; ++i) {
                const auto byte = static_cast<unsigned char>(text[at + i]);
                shown += "\\x";
                shown += hex_digits[byte >> 4U];
                shown += hex_digits[byte & 0xfU];
            }
        }
        at += c.length;
    }
    // Text is left over only when the limit stopped the loop, so exactly 40 characters get no
    // dots.
    if (at < text.size()) {
        shown += "...";
    }
    return shown;
}

bool has_control_character(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        const character c = character_at(text, at);
        // The code of a stray byte is its raw value, so without the validity test a lone 0x85
        // would pass for a C1 control.
        if (c.valid && is_control(c.code)) {
            return true;
        }
        at += c.length;
    }
    return false;
}

std::string trimmed(std::string text)
{
    // Where the spaces end, and where they start again, then one erase
    // each: one space at a time from the front would move the rest of the
    // text each time, and a field of many blanks would cost the square of
    // its length.
    std::size_t start = 0;
    while (start < text.size()) {
        const character c = character_at(text, start);
        if (!is_space_character(c.code)) {
            break;
        }
        start += c.length;
    }
    text.erase(0, start);
    std::size_t end = text.size();
    while (end > 0) {
        const character c = character_before(text, end);
        if (!is_space_character(c.code)) {
            break;
        }
        end -= c.length;
    }
    text.erase(end);
    return text;
}
