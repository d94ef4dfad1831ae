/*
 * Recognises and cuts off what stands beside a figure's number, leaving the rest to be read as a
 * number elsewhere. The text is edited in place and should arrive trimmed, since only its very
 * ends are looked at. For an amount, a currency is sought in front, then at the end if none was in
 * front, and a whole-amount mark is sought last. Both currency searches give a length in bytes,
 * with 0 for none, and try a single sign, then an ISO code, then an abbreviation. Nothing here
 * checks that a number remains.
 */
#include "figure_decoration.h"

#include "figure_characters.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>

namespace {

// The currency signs a person may put before or after an amount.
bool is_currency_sign(char32_t code)
{
    // The euro sign, 0x20ac, falls in the range from 0x20a0. The full-width signs from 0xffe0 need
    // entries of their own because they lie beyond 0xff5e, where the folding in figure_characters
    // stops.
    return code == '$' || (code >= 0xa2 && code <= 0xa5) || code == 0x58f ||
           code == 0x60b || code == 0x9f2 || code == 0x9f3 || code == 0xe3f ||
           code == 0x17db || (code >= 0x20a0 && code <= 0x20cf) ||
           code == 0xfdfc || code == 0xfe69 || code == 0xff04 ||
           code == 0xffe0 || code == 0xffe1 || code == 0xffe5 || code == 0xffe6;
}

// The ISO 4217 codes of the currencies in use, three letters each.
constexpr char iso_currency_codes[] =
    "AEDAFNALLAMDANGAOAARSAUDAWGAZNBAMBBDBDTBGNBHDBIF"
    "BMDBNDBOBBRLBSDBTNBWPBYNBZDCADCDFCHFCLPCNYCOPCRC"
    "CUCCUPCVECZKDJFDKKDOPDZDEGPERNETBEURFJDFKPGBPGEL"
    "GHSGIPGMDGNFGTQGYDHKDHNLHRKHTGHUFIDRILSINRIQDIRR"
    "ISKJMDJODJPYKESKGSKHRKMFKPWKRWKWDKYDKZTLAKLBPLKR"
    "LRDLSLLYDMADMDLMGAMKDMMKMNTMOPMRUMURMVRMWKMXNMYR"
    "MZNNADNGNNIONOKNPRNZDOMRPABPENPGKPHPPKRPLNPYGQAR"
    "RONRSDRUBRWFSARSBDSCRSDGSEKSGDSHPSLESLLSOSSRDSSP"
    "STNSVCSYPSZLTHBTJSTMTTNDTOPTRYTTDTWDTZSUAHUGXUSD"
    "UYUUZSVESVNDVUVWSTXAFXCDXCGXDRXOFXPFXSUYERZARZMW"
    "ZWGZWL";

// The currencies' abbreviations of more than one character that number
// formats and people write beside an amount, a longer before any it starts
// with.
const char* const currency_abbreviations[] = {"US$",
                                              "R$",
                                              "E\u00a3",
                                              "z\u0142",
                                              "K\u010d",
                                              "Ft",
                                              "kr.",
                                              "kr",
                                              "lei",
                                              "\u043b\u0432.",
                                              "\u043b\u0432",
                                              "\u0440\u0443\u0431.",
                                              "\u0440\u0443\u0431",
                                              "\u0433\u0440\u043d",
                                              "Rp",
                                              "Rs.",
                                              "Rs",
                                              "TL",
                                              "SFr.",
                                              "Fr.",
                                              "Fr",
                                              "\u062c.\u0645.",
                                              "\u0631.\u0633.",
                                              "\u062f.\u0625.",
                                              "\u0631\u06cc\u0627\u0644"};

bool is_ascii_letter(char c)
{
    // Only ASCII counts, whatever the locale, so a digit, a blank, a point or a byte of a
    // multi-byte character marks the edge of a word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char upper(char c)
{
    // Only the typed text is raised, as the table is in capitals already; "eur" and "Eur" both
    // match "EUR".
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool is_iso_currency_code(const std::string& text, std::size_t at)
{
    // Fewer than three bytes from here on cannot hold a code, and the comparisons below would run
    // past the end.
    if (at + 3 > text.size()) {
        return false;
    }
    // Steps of three keep the comparison on whole codes: "EDA", which straddles "AED" and "AFN",
    // is not found. The array's size includes its closing null, so the strict comparison still
    // admits the last code and stops after it.
    for (std::size_t code = 0; code + 3 < sizeof iso_currency_codes;
         code += 3) {
        if (upper(text[at]) == iso_currency_codes[code] &&
            upper(text[at + 1]) == iso_currency_codes[code + 1] &&
            upper(text[at + 2]) == iso_currency_codes[code + 2]) {
            return true;
        }
    }
    return false;
}

// The length of the currency a text starts with, or 0. A word must not go
// on into a letter ("EURO" is no "EUR").
std::size_t leading_currency(const std::string& text)
{
    if (text.empty()) {
        return 0;
    }
    // Only the first character is tested, so "US$" is not caught here and is left for the
    // abbreviations.
    const character first = character_at(text, 0);
    if (first.valid && is_currency_sign(first.code)) {
        return first.length;
    }
    const auto ends_word = [&text](std::size_t length) {
        // A currency that is the whole text counts as ended, so "EUR" typed alone is taken and
        // leaves an empty text.
        return length == text.size() || !is_ascii_letter(text[length]);
    };
    if (is_iso_currency_code(text, 0) && ends_word(3)) {
        return 3;
    }
    for (const char* word : currency_abbreviations) {
        // Lengths are in bytes and the match is byte for byte, so the table's literals must be
        // encoded in UTF-8 like the text. Case matters here, unlike for ISO codes: "kr" matches
        // and "KR" does not.
        const std::size_t length = std::strlen(word);
        // No length test is needed, because compare takes what there is of a shorter text and
        // finds it unequal.
        if (text.compare(0, length, word) == 0 && ends_word(length)) {
            return length;
        }
    }
    return 0;
}

// The length of the currency a text ends with, or 0.
std::size_t trailing_currency(const std::string& text)
{
    if (text.empty()) {
        return 0;
    }
    const character last = last_character(text);
    if (last.valid && is_currency_sign(last.code)) {
        return last.length;
    }
    // The mirror of the test in leading_currency: the byte just before the word must not be a
    // letter. In "12kr." with length 3 that byte is the "2", so the word is taken.
    const auto starts_word = [&text](std::size_t length) {
        return length == text.size() ||
               !is_ascii_letter(text[text.size() - length - 1]);
    };
    // The size test has to come first, as the subtraction would wrap round on a shorter text.
    if (text.size() >= 3 && is_iso_currency_code(text, text.size() - 3) &&
        starts_word(3)) {
        return 3;
    }
    for (const char* word : currency_abbreviations) {
        const std::size_t length = std::strlen(word);
        // Counting back from the end needs this guard, which the search at the front does without.
        if (text.size() >= length &&
            text.compare(text.size() - length, length, word) == 0 &&
            starts_word(length)) {
            return length;
        }
    }
    return 0;
}

bool ends_with(const std::string& text, const char* end)
{
    const std::size_t length = std::strlen(end);
    return text.size() >= length &&
           text.compare(text.size() - length, length, end) == 0;
}

} // namespace

// Takes away a % before or after a rate; a currency before or after an
// amount and ",-", ".-", ",–" or ".–" after it (500,- €); the spaces
// beside them.
decoration strip_decoration(std::string& text, figure_kind kind)
{
    // Besides leaving whole figures untouched, this return guarantees the calls of front() and
    // back() below a character to look at.
    if (text.empty() || kind == figure_kind::whole) {
        return {false, false};
    }
    if (kind == figure_kind::rate) {
        // One sign at most is removed, so "%5%" keeps its second one and does not read as a
        // number. A "%" alone leaves an empty text with `any` set, which read_figure reports as
        // unfinished.
        if (text.front() == '%') {
            text = trimmed(text.substr(1));
            return {true, false};
        }
        if (text.back() == '%') {
            text = trimmed(text.substr(0, text.size() - 1));
            return {true, false};
        }
        return {false, false};
    }
    bool any = false;
    // Again one currency at most goes: "$5 USD" becomes "5 USD". This step must precede the search
    // for a whole-amount mark, which may be hidden behind the currency: "500,- €" first becomes
    // "500,-" and only then ends with the mark.
    if (const std::size_t length = leading_currency(text); length != 0) {
        text = trimmed(text.substr(length));
        any = true;
    } else if (const std::size_t end = trailing_currency(text); end != 0) {
        text = trimmed(text.substr(0, text.size() - end));
        any = true;
    }
    // The minus sign 0x2212 needs no entry, since figure_characters has made it a hyphen by the
    // time read_figure calls this.
    const char* const whole_marks[] = {",-", ".-", ",\u2013", ".\u2013"};
    const auto* const mark =
        std::find_if(std::begin(whole_marks), std::end(whole_marks),
                     [&text](const char* end) { return ends_with(text, end); });
    if (mark != std::end(whole_marks)) {
        text.erase(text.size() - std::strlen(*mark));
        // The second flag makes read_figure refuse a value with a fraction: where the point is the
        // decimal mark, "1.5,-" leaves 1.5 and is no number.
        return {true, true};
    }
    return {any, false};
}
