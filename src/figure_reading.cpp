#include "figure_reading.h"

#include <cstddef>
#include <string>

namespace {

// One character of a UTF-8 text: its code point and its length in bytes;
// a byte that starts no valid sequence is a character of its own, with
// `valid` false.
struct character {
    char32_t code;
    std::size_t length;
    bool valid;
};

character character_at(const std::string& text, std::size_t at)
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
    if (at + length > text.size()) {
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

bool is_control(char32_t code)
{
    return code < 0x20 || (code >= 0x7f && code < 0xa0);
}

bool is_space(char32_t code)
{
    return code == ' ' || code == 0xa0 || code == 0x2007 || code == 0x2009 ||
           code == 0x202f;
}

bool is_apostrophe(char32_t code)
{
    return code == '\'' || code == 0x2019;
}

// The currency signs a person may put before or after an amount.
bool is_currency_sign(char32_t code)
{
    return code == '$' || (code >= 0xa2 && code <= 0xa5) || code == 0x58f ||
           code == 0x60b || code == 0x9f2 || code == 0x9f3 || code == 0xe3f ||
           code == 0x17db || (code >= 0x20a0 && code <= 0x20cf) ||
           code == 0xfdfc || code == 0xfe69 || code == 0xff04 ||
           code == 0xffe0 || code == 0xffe1 || code == 0xffe5 || code == 0xffe6;
}

bool is_percent_sign(char32_t code)
{
    return code == '%' || code == 0xff05;
}

// The first character of a text (not empty), and the last.
character first_character(const std::string& text)
{
    return character_at(text, 0);
}

character last_character(const std::string& text)
{
    std::size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xc0U) == 0x80U &&
           text.size() - at < 4) {
        --at;
    }
    const character found = character_at(text, at);
    if (found.valid && at + found.length == text.size()) {
        return found;
    }
    return character_at(text, text.size() - 1);
}

// The text without the spaces around it.
std::string trimmed(std::string text)
{
    while (!text.empty() && is_space(first_character(text).code)) {
        text.erase(0, first_character(text).length);
    }
    while (!text.empty() && is_space(last_character(text).code)) {
        text.erase(text.size() - last_character(text).length);
    }
    return text;
}

// The length of a group mark at `at`, or 0. Where the language groups with
// a space, any space a keyboard or a page gives does; with an apostrophe,
// both the straight and the curly one.
std::size_t group_mark_at(const std::string& text, std::size_t at,
                          const std::string& mark)
{
    if (mark.empty()) {
        return 0;
    }
    if (text.compare(at, mark.size(), mark) == 0) {
        return mark.size();
    }
    const character wanted = first_character(mark);
    const character found = character_at(text, at);
    if (!found.valid || wanted.length != mark.size()) {
        return 0;
    }
    if ((is_space(wanted.code) && is_space(found.code)) ||
        (is_apostrophe(wanted.code) && is_apostrophe(found.code))) {
        return found.length;
    }
    return 0;
}

// Whether the sizes of the groups of digits, first to last, are the
// language's: the last of its size, those before it of theirs, the first
// of one digit up to theirs.
bool groups_fit(const std::string& sizes, const number_marks& marks)
{
    const std::size_t count = sizes.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int size = static_cast<unsigned char>(sizes[i]);
        if (i + 1 == count) {
            if (size != marks.last_group) {
                return false;
            }
        } else if (i == 0 ? size < 1 || size > marks.other_groups
                          : size != marks.other_groups) {
            return false;
        }
    }
    return true;
}

// The text read in the language's way, as the plain text it stands for
// ("1.234,5" -> "1234.5"); false where it is not a number in that way.
bool local_to_plain(const std::string& text, const number_marks& marks,
                    std::string& plain)
{
    plain.clear();
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        plain += text[at++];
    }
    std::string group_sizes; // each group's size, as a char
    int digits = 0;
    int current = 0;
    for (;;) {
        if (at < text.size() && is_digit(text[at])) {
            plain += text[at++];
            ++current;
            ++digits;
            continue;
        }
        const std::size_t mark =
            at < text.size() ? group_mark_at(text, at, marks.group) : 0;
        if (mark == 0) {
            break;
        }
        if (current == 0) {
            return false;
        }
        group_sizes += static_cast<char>(current);
        current = 0;
        at += mark;
    }
    if (!group_sizes.empty()) {
        group_sizes += static_cast<char>(current);
        if (current == 0 || !groups_fit(group_sizes, marks)) {
            return false;
        }
    }
    if (!marks.decimal.empty() &&
        text.compare(at, marks.decimal.size(), marks.decimal) == 0) {
        at += marks.decimal.size();
        plain += '.';
        for (; at < text.size() && is_digit(text[at]); ++at) {
            plain += text[at];
            ++digits;
        }
    }
    return at == text.size() && digits > 0;
}

read_result read_local(const std::string& text, const number_marks& marks)
{
    std::string plain;
    if (!local_to_plain(text, marks, plain)) {
        return {read_status::not_a_number, 0.0, {}};
    }
    return read_number_text(plain);
}

// Whether more digits make the text a number in the language's way: "1.0"
// as "1.000" is typed, "1 00" as "1 000".
bool is_unfinished_local(const std::string& text, const number_marks& marks)
{
    const int longest = marks.last_group > marks.other_groups
                            ? marks.last_group
                            : marks.other_groups;
    std::string longer = text;
    std::string plain;
    for (int added = 1; added <= longest; ++added) {
        longer += '0';
        if (local_to_plain(longer, marks, plain)) {
            return true;
        }
    }
    return false;
}

// Takes away a trailing % from a rate, a currency sign before or after an
// amount, and the spaces beside them; says whether it did.
bool strip_decoration(std::string& text, figure_kind kind)
{
    if (text.empty() || kind == figure_kind::whole) {
        return false;
    }
    const character last = last_character(text);
    if (kind == figure_kind::rate) {
        if (!is_percent_sign(last.code)) {
            return false;
        }
        text = trimmed(text.substr(0, text.size() - last.length));
        return true;
    }
    const character first = first_character(text);
    if (is_currency_sign(first.code)) {
        text = trimmed(text.substr(first.length));
        return true;
    }
    if (is_currency_sign(last.code)) {
        text = trimmed(text.substr(0, text.size() - last.length));
        return true;
    }
    return false;
}

} // namespace

number_marks plain_marks()
{
    return {".", "", 3, 3};
}

figure_reading read_figure(const std::string& text, const number_marks& marks,
                           figure_kind kind, figure_source source)
{
    std::string core = trimmed(text);
    const bool decorated = strip_decoration(core, kind);
    if (core.empty()) {
        // A sign alone is the start of an amount.
        return {read_status::not_a_number, 0.0, false, decorated};
    }
    const read_result plain = read_number_text(core);
    const read_result local = read_local(core, marks);
    const bool plain_number = plain.status == read_status::number;
    const bool local_number = local.status == read_status::number;
    if (plain_number && local_number) {
        if (plain.value == local.value) {
            return {read_status::number, plain.value, false, false};
        }
        return {read_status::number,
                source == figure_source::typed ? local.value : plain.value,
                true, false};
    }
    if (plain_number || local_number) {
        return {read_status::number, plain_number ? plain.value : local.value,
                false, false};
    }
    if (plain.status == read_status::out_of_range ||
        local.status == read_status::out_of_range) {
        return {read_status::out_of_range, 0.0, false, false};
    }
    return {read_status::not_a_number, 0.0, false,
            is_unfinished_number_text(core) ||
                is_unfinished_local(core, marks)};
}

std::string shown_characters(const std::string& text)
{
    static const char hex_digits[] = "0123456789abcdef";
    constexpr int most_shown = 40;
    std::string shown;
    int count = 0;
    std::size_t at = 0;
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
    if (at < text.size()) {
        shown += "...";
    }
    return shown;
}

bool has_control_character(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        const character c = character_at(text, at);
        if (c.valid && is_control(c.code)) {
            return true;
        }
        at += c.length;
    }
    return false;
}
