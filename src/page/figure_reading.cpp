#include "figure_reading.h"

#include "figure_decoration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

namespace {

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
    const character wanted = character_at(mark, 0);
    const character found = character_at(text, at);
    if (!found.valid || wanted.length != mark.size()) {
        return 0;
    }
    if ((is_space_character(wanted.code) && is_space_character(found.code)) ||
        (is_apostrophe_character(wanted.code) &&
         is_apostrophe_character(found.code))) {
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
// ("1.234,5" -> "1234.5"); false where it is not a number in that way. A
// number whose digits are grouped does not start with 0: "0.125" groups
// no digits.
bool local_to_plain(const std::string& text, const number_marks& marks,
                    std::string& plain)
{
    plain.clear();
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        plain += text[at++];
    }
    const std::size_t first_digit = at;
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
        if (current == 0 || !groups_fit(group_sizes, marks) ||
            text[first_digit] == '0') {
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

bool is_number(const read_result& read)
{
    return read.status == read_status::number;
}

// The reader's decimal mark with another common group mark, in groups of
// three, for the first of them that takes the text.
read_result read_other_grouping(const std::string& text,
                                const number_marks& marks)
{
    for (const char* group : {".", ",", "'", " "}) {
        if (marks.decimal == group) {
            continue;
        }
        read_result read = read_local(text, {marks.decimal, group, 3, 3});
        if (read.status != read_status::not_a_number) {
            return read;
        }
    }
    return {read_status::not_a_number, 0.0, {}};
}

// The point and the comma swapped, where the reader's decimal mark is one
// of them: 1,5 and 1.000,5 for a reader who writes 1.5 and 1,000.5. A
// mark followed by exactly three digits and no other groups digits
// (",000" is no number).
read_result read_swapped(const std::string& text, const number_marks& marks)
{
    const char* decimal = marks.decimal == "." ? "," : ".";
    const char* group = marks.decimal == "." ? "." : ",";
    if (marks.decimal != "." && marks.decimal != ",") {
        return {read_status::not_a_number, 0.0, {}};
    }
    const std::size_t mark = text.find(decimal);
    if (mark != std::string::npos && text.find(group) == std::string::npos &&
        text.size() - mark - 1 == 3) {
        return {read_status::not_a_number, 0.0, {}};
    }
    return read_local(text, {decimal, group, 3, 3});
}

// The text read as typed: the first of the readings that takes it, noted
// unless it is the reader's own.
figure_reading read_typed(const std::string& text, const number_marks& marks)
{
    const read_result own = read_local(text, marks);
    const read_result plain = read_number_text(text);
    const read_result swapped = read_swapped(text, marks);
    const read_result* const others[] = {&plain, &swapped};
    const auto taken = [&others](double value, bool noted) {
        // The other reading where a point or comma could group or not.
        const auto* const other =
            std::find_if(std::begin(others), std::end(others),
                         [value](const read_result* o) {
                             return is_number(*o) && o->value != value;
                         });
        if (other != std::end(others)) {
            return figure_reading{read_status::number, value, true, false, true,
                                  (*other)->value};
        }
        return figure_reading{
            read_status::number, value, noted, false, false, 0.0};
    };
    if (is_number(own)) {
        return taken(own.value, false);
    }
    const read_result grouped = read_other_grouping(text, marks);
    if (is_number(grouped)) {
        return taken(grouped.value, true);
    }
    if (is_number(plain)) {
        const bool foreign_point =
            marks.decimal != "." && text.find('.') != std::string::npos;
        return {
            read_status::number, plain.value, foreign_point, false, false, 0.0};
    }
    if (is_number(swapped)) {
        return {read_status::number, swapped.value, true, false, false, 0.0};
    }
    if (own.status == read_status::out_of_range ||
        grouped.status == read_status::out_of_range ||
        plain.status == read_status::out_of_range ||
        swapped.status == read_status::out_of_range) {
        return {read_status::out_of_range, 0.0, false, false, false, 0.0};
    }
    return {read_status::not_a_number,
            0.0,
            false,
            is_unfinished_number_text(text) || is_unfinished_local(text, marks),
            false,
            0.0};
}

// The marks with the characters of a figure brought to ASCII as the text's
// are, and the plain form's where they are empty or hold a control
// character.
number_marks usable_marks(const number_marks& given)
{
    number_marks marks = given;
    marks.decimal = figure_characters(marks.decimal);
    marks.group = figure_characters(marks.group);
    if (marks.decimal.empty() || has_control_character(marks.decimal) ||
        has_control_character(marks.group)) {
        return plain_marks();
    }
    return marks;
}

} // namespace

number_marks plain_marks()
{
    return {".", "", 3, 3};
}

figure_reading read_figure(const std::string& text, const number_marks& marks,
                           figure_kind kind, figure_source source)
{
    std::string core = trimmed(figure_characters(text));
    const decoration decorated = strip_decoration(core, kind);
    if (core.empty()) {
        // A sign alone is the start of an amount.
        return {
            read_status::not_a_number, 0.0, false, decorated.any, false, 0.0};
    }
    const number_marks own = usable_marks(marks);
    figure_reading read = read_typed(core, own);
    if (source == figure_source::address) {
        const read_result plain = read_number_text(core);
        if (is_number(plain)) {
            const bool differ =
                read.status == read_status::number && read.value != plain.value;
            read = {
                read_status::number, plain.value, differ, false, false, 0.0};
        }
    }
    if (decorated.whole_mark && read.status == read_status::number &&
        read.value != std::floor(read.value)) {
        return {read_status::not_a_number, 0.0, false, false, false, 0.0};
    }
    // A figure of nothing is no negative one: -0 (or -0,00, or a negative
    // number too small for a double) is 0, and shown and computed so.
    read.value = read.value == 0.0 ? 0.0 : read.value;
    return read;
}
