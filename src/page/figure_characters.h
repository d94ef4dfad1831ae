// The characters of a figure as people type it: UTF-8 read one character
// at a time, the characters that stand for an ASCII one in a figure (the
// digits of every script, full-width forms, the Arabic decimal and group
// marks, the minus sign) brought to it, and a text quoted safely.
#ifndef STUDYLOAN_FIGURE_CHARACTERS_H
#define STUDYLOAN_FIGURE_CHARACTERS_H

#include <cstddef>
#include <string>

// One character of a UTF-8 text: its code point and its length in bytes;
// a byte that starts no valid sequence is a character of its own, with
// `valid` false.
struct character {
    char32_t code;
    std::size_t length;
    bool valid;
};

character character_at(const std::string& text, std::size_t at);

// The last character of a text that is not empty.
character last_character(const std::string& text);

// Any space a keyboard or a number format gives (no-break, thin, narrow,
// figure and ideographic spaces too).
bool is_space_character(char32_t code);

// The straight and the curly apostrophe.
bool is_apostrophe_character(char32_t code);

// The text with each decimal digit of any script as its ASCII digit, the
// full-width forms as their ASCII ones, the Arabic decimal and group marks
// as '.' and ',', the Arabic percent sign as '%', the minus sign as '-',
// and without the marks that only set the direction of writing (which
// number formats put around signs). Other characters, and bytes that are
// no UTF-8, stay as they are.
std::string figure_characters(const std::string& text);

// A text as the page's messages quote it: its characters as typed, control
// characters (and bytes that are no UTF-8) as \xHH, cut short with "..."
// after 40 characters.
std::string shown_characters(const std::string& text);

// Whether a text holds a control character: C0, DEL or C1.
bool has_control_character(const std::string& text);

// The text without the spaces (of any kind) around it.
std::string trimmed(std::string text);

#endif
