// Figures as people write them in their language, and in the plain form.
#include "figure_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

namespace {

// The marks of the languages the page meets, as their number formats
// write 1234567.5: 1,234,567.5 / 1.234.567,5 / 1 234 567,5 (a narrow
// no-break space) / 1’234’567.5 / 12,34,567.5 / 1 234 567,5 (a no-break
// space, in Austria and Poland) / ١٬٢٣٤٬٥٦٧٫٥ (Arabic and Persian).
const number_marks english{".", ",", 3, 3};
const number_marks german{",", ".", 3, 3};
const number_marks french{",", "\u202f", 3, 3};
const number_marks swiss{".", "\u2019", 3, 3};
const number_marks hindi{".", ",", 3, 2};
const number_marks austrian{",", "\u00a0", 3, 3};
const number_marks arabic{"\u066b", "\u066c", 3, 3};

struct reading_case {
    const char* text;
    const number_marks* marks;
    figure_kind kind;
    double value;    // -1: no number
    bool noted;      // the page says how it read the text
    bool unfinished; // no number, but the start of one
};

const figure_kind rate = figure_kind::rate;
const figure_kind amount = figure_kind::amount;

void expect_readings(const reading_case* begin, const reading_case* end)
{
    for (const reading_case* c = begin; c != end; ++c) {
        const figure_reading read =
            read_figure(c->text, *c->marks, c->kind, figure_source::typed);
        if (c->value < 0) {
            EXPECT_NE(read.status, read_status::number) << c->text;
        } else {
            EXPECT_EQ(read.status, read_status::number) << c->text;
            EXPECT_EQ(read.value, c->value) << c->text;
        }
        EXPECT_EQ(read.noted, c->noted) << c->text;
        EXPECT_EQ(read.unfinished, c->unfinished) << c->text;
    }
}

TEST(FigureReading, TypedFiguresInTheirLanguage)
{
    const reading_case cases[] = {
        // One thousand: grouped in each language's way; in German also a
        // plain one, so the page says which it took.
        {"1.000", &german, amount, 1000, true, false},
        {"1.000,50", &german, amount, 1000.5, false, false},
        {"1,000", &english, amount, 1000, false, false},
        {"1 000", &french, amount, 1000, false, false},
        {"1\u00a0000", &french, amount, 1000, false, false},
        // The figure space, as wide as a digit, groups digits as well.
        {"1\u2007000", &french, amount, 1000, false, false},
        {"1\u2007000\u2007000,5", &french, amount, 1000000.5, false, false},
        {"1\u202f000,25", &french, amount, 1000.25, false, false},
        {"1'000", &swiss, amount, 1000, false, false},
        {"1\u2019000", &swiss, amount, 1000, false, false},
        {"1,00,000", &hindi, amount, 100000, false, false},
        {"12,34,567.5", &hindi, amount, 1234567.5, false, false},
        {"1,234,567.5", &english, amount, 1234567.5, false, false},
        // A decimal comma; the plain form everywhere, noted where its
        // point is not the reader's decimal mark.
        {"10,5", &german, rate, 10.5, false, false},
        {",5", &german, rate, 0.5, false, false},
        {"1e3", &german, amount, 1000, false, false},
        {"1234.56", &english, amount, 1234.56, false, false},
        {"10.5", &german, rate, 10.5, true, false},
        {"1234.56", &french, amount, 1234.56, true, false},
        // What a rate and an amount may carry.
        {"10%", &english, rate, 10, false, false},
        {"10,5 %", &german, rate, 10.5, false, false},
        {"\u20ac500", &english, amount, 500, false, false},
        {"500 \u20ac", &german, amount, 500, false, false},
        {"$1,000.50", &english, amount, 1000.5, false, false},
        {" \u00a31.000 ", &german, amount, 1000, true, false},
        // A currency sign of any kind, before or after.
        {"\u00a51000", &english, amount, 1000, false, false},
        {"\u20ac1000", &english, amount, 1000, false, false},
        {"$1000", &english, amount, 1000, false, false},
        {"\u00a31000", &english, amount, 1000, false, false},
        {"1000 \u00a5", &german, amount, 1000, false, false},
        // Refused: groups of the wrong size, a sign where it does not
        // belong, two signs, marks that no reading takes.
        {"1.00.000", &german, amount, -1, false, false},
        {"1,000,00", &english, amount, -1, false, true},
        {"10%", &english, amount, -1, false, false},
        {"\u20ac10", &english, rate, -1, false, false},
        {"\u20ac\u20ac10", &english, amount, -1, false, false},
        {"1,,000", &english, amount, -1, false, false},
        {",000", &english, amount, -1, false, false},
        {"1.000.5", &english, amount, -1, false, false},
        // The start of a number.
        {"-", &english, amount, -1, false, true},
        {"1e", &english, amount, -1, false, true},
        {"1E", &english, amount, -1, false, true},
        {"1 00", &french, amount, -1, false, true},
        {"1,00,0", &hindi, amount, -1, false, true},
        // A group mark whose three digits are still to come.
        {"1.000.", &german, amount, -1, false, true},
        {"1,000,", &english, amount, -1, false, true},
        {"\u20ac", &english, amount, -1, false, true},
        {"x", &english, amount, -1, false, false},
        // Far too large is not the start of anything.
        {"1e400", &english, amount, -1, false, false},
    };
    expect_readings(std::begin(cases), std::end(cases));
}

// Marks that are not the reader's own are read, never silently: a '.' or
// ',' that is not the reader's decimal mark groups digits when exactly
// three follow it, and is a decimal mark otherwise.
TEST(FigureReading, OtherMarksAreReadAndNoted)
{
    const reading_case cases[] = {
        // Austria and Poland group with a space, France with a narrow one;
        // people there write a thousand as 1.000 too.
        {"1.000", &austrian, amount, 1000, true, false},
        {"1.500", &austrian, amount, 1500, true, false},
        {"1\u00a0500", &austrian, amount, 1500, false, false},
        {"1.000", &french, amount, 1000, true, false},
        {"1.500", &french, amount, 1500, true, false},
        {"1.000.000,5", &french, amount, 1000000.5, true, false},
        {"1.5", &french, amount, 1.5, true, false},
        {"1.5000", &austrian, amount, 1.5, true, false},
        // Another grouping of the reader's decimal mark: a space in Spain,
        // an apostrophe in French Switzerland, threes in India.
        {"1 000", &german, amount, 1000, true, false},
        {"1'000", &french, amount, 1000, true, false},
        {"100,000", &hindi, amount, 100000, true, false},
        {"1 000", &english, amount, 1000, true, false},
        // A grouped number never starts with 0: this is a decimal point.
        {"0.125", &german, rate, 0.125, true, false},
        // The point and the comma the other way round.
        {"1,5", &english, amount, 1.5, true, false},
        // Four digits after the mark: no group of three, so a decimal mark.
        {"1,2345", &english, rate, 1.2345, true, false},
        {"1.2345", &german, rate, 1.2345, true, false},
        {"1.000,5", &english, amount, 1000.5, true, false},
        {"1,000.5", &german, amount, 1000.5, true, false},
    };
    expect_readings(std::begin(cases), std::end(cases));
}

// A thousand or one: the reading not taken is kept, so that a field that
// cannot take a thousand (a rate) takes the other.
TEST(FigureReading, AmbiguousMarksKeepTheOtherReading)
{
    struct ambiguous_case {
        const char* text;
        const number_marks* marks;
        double value;
        double other;
    };
    const ambiguous_case cases[] = {
        {"1.000", &german, 1000, 1},
        {"1.000", &french, 1000, 1},
        {"3.125", &austrian, 3125, 3.125},
        {"12.345", &french, 12345, 12.345},
    };
    for (const ambiguous_case& c : cases) {
        const figure_reading read =
            read_figure(c.text, *c.marks, amount, figure_source::typed);
        EXPECT_EQ(read.value, c.value) << c.text;
        EXPECT_TRUE(read.noted) << c.text;
        EXPECT_TRUE(read.has_other) << c.text;
        EXPECT_EQ(read.other, c.other) << c.text;
    }
    EXPECT_FALSE(
        read_figure("1,000", english, amount, figure_source::typed).has_other);
    EXPECT_FALSE(
        read_figure("1.5", french, amount, figure_source::typed).has_other);
}

// The digits of every script, read with the reader's marks.
TEST(FigureReading, DigitsOfEveryScript)
{
    const reading_case cases[] = {
        // Arabic-Indic, with the Arabic decimal and group separators.
        {"\u0661\u0660\u0660\u0660", &arabic, amount, 1000, false, false},
        {"\u0661\u066c\u0660\u0660\u0660\u066b\u0665", &arabic, amount, 1000.5,
         false, false},
        {"\u0665\u066b\u0665", &arabic, rate, 5.5, false, false},
        {"\u0661\u0660\u066a\u061c", &arabic, rate, 10, false, false},
        // Persian digits.
        {"\u06f1\u066c\u06f2\u06f3\u06f4\u066b\u06f5\u06f6", &arabic, amount,
         1234.56, false, false},
        // Devanagari, grouped the Indian way.
        {"\u0967\u0968,\u0969\u096a,\u096b\u096c\u096d.\u096b", &hindi, amount,
         1234567.5, false, false},
        // Full-width digits and signs, as a Japanese keyboard gives them.
        {"\uff11\uff10\uff10\uff10", &english, amount, 1000, false, false},
        {"\uff11\uff10\uff05", &english, rate, 10, false, false},
        {"\uffe5\uff11\uff0c\uff10\uff10\uff10", &english, amount, 1000, false,
         false},
        // Scripts from all over the table of digits: Bengali, Thai,
        // mathematical bold and, the last, segmented digits.
        {"\u09e7\u09e8\u09e9\u09ea", &english, amount, 1234, false, false},
        {"\u0e51\u0e50.\u0e55", &english, rate, 10.5, false, false},
        {"\U0001d7cf\U0001d7ce", &english, amount, 10, false, false},
        {"\U0001fbf1\U0001fbf9", &english, amount, 19, false, false},
        // Digits of two scripts in one number are still digits; a letter
        // is not.
        {"\u0661\u0660\u06f0", &arabic, amount, 100, false, false},
        {"\u0661a", &arabic, amount, -1, false, false},
    };
    expect_readings(std::begin(cases), std::end(cases));
    // A minus sign after a mark of direction, as Persian and Arabic number
    // formats write it.
    for (const char* minus_five : {"\u200e\u2212\u06f5", "\u061c-\u0665"}) {
        const figure_reading read =
            read_figure(minus_five, arabic, amount, figure_source::typed);
        EXPECT_EQ(read.status, read_status::number) << minus_five;
        EXPECT_EQ(read.value, -5.0) << minus_five;
    }
}

// A percent sign before the number, as Turkish writes it; currencies as
// ISO codes and as local abbreviations; ",-" for a whole amount.
TEST(FigureReading, PercentAndCurrencyAsWritten)
{
    const number_marks turkish{",", ".", 3, 3};
    const number_marks polish{",", "\u00a0", 3, 3};
    const number_marks danish{",", ".", 3, 3};
    const reading_case cases[] = {
        {"%10", &turkish, rate, 10, false, false},
        {"% 10", &turkish, rate, 10, false, false},
        {"%10,5", &turkish, rate, 10.5, false, false},
        {"500 TL", &turkish, amount, 500, false, false},
        {"500TL", &turkish, amount, 500, false, false},
        {"1000 z\u0142", &polish, amount, 1000, false, false},
        {"CHF 500", &swiss, amount, 500, false, false},
        {"EUR 500", &german, amount, 500, false, false},
        {"500 eur", &german, amount, 500, false, false},
        {"PLN 1\u00a0000", &polish, amount, 1000, false, false},
        {"Fr. 500", &swiss, amount, 500, false, false},
        {"500 kr.", &german, amount, 500, false, false},
        // An abbreviation is taken whole, its point too: "kr." before
        // "kr", which would leave ". 1000" (no number) or ".1000" (0.1).
        {"kr. 1000", &danish, amount, 1000, false, false},
        {"kr.1000", &danish, amount, 1000, false, false},
        {"Rs.1000", &hindi, amount, 1000, false, false},
        {"\u043b\u0432.1000", &german, amount, 1000, false, false},
        {"\u0661\u0660\u0660 \u062c.\u0645.\u200f", &arabic, amount, 100, false,
         false},
        {"500,- \u20ac", &german, amount, 500, false, false},
        {"\u20ac 500,-", &german, amount, 500, false, false},
        {"500.\u2013", &swiss, amount, 500, false, false},
        {"500,\u2013", &german, amount, 500, false, false},
        {"500.-", &swiss, amount, 500, false, false},
        // Pasted inside a directional isolate (left-to-right, right-to-left,
        // first strong), as pages put figures into text of either
        // direction.
        {"\u2066500\u2069", &english, amount, 500, false, false},
        {"\u2067\u20ac 1.000,5\u2069", &german, amount, 1000.5, false, false},
        {"\u2068500 \u20ac\u2069", &german, amount, 500, false, false},
        {"\u206810 %\u2069", &english, rate, 10, false, false},
        // Refused as before: no currency, one that is not whole, two.
        {"500 EURO", &german, amount, -1, false, false},
        {"ABC 500", &german, amount, -1, false, false},
        {"1,5,-", &german, amount, -1, false, false},
        {"EUR 500 \u20ac", &german, amount, -1, false, false},
        {"%10%", &turkish, rate, -1, false, false},
        {"500 TL", &turkish, rate, -1, false, false},
        {"%", &turkish, rate, -1, false, true},
        {"EUR", &german, amount, -1, false, true},
    };
    expect_readings(std::begin(cases), std::end(cases));
}

// The example each of the page's messages gives, 1234.56 as the reader's
// number format writes it, is read back as 1234.56 with the same marks
// (as those formats give them: en-US, de-DE, de-AT, fr-FR, pl-PL, es-ES,
// tr-TR, ar-EG, fa-IR, hi-IN with Devanagari digits, ja-JP, de-CH, en-IN).
TEST(FigureReading, EveryExampleIsReadBack)
{
    const number_marks polish{",", "\u00a0", 3, 3};
    const number_marks spanish{",", ".", 3, 3};
    const number_marks swiss_german{".", "'", 3, 3};
    const struct {
        const char* example;
        const number_marks* marks;
    } examples[] = {
        {"1,234.56", &english},
        {"1.234,56", &german},
        {"1\u00a0234,56", &austrian},
        {"1\u202f234,56", &french},
        {"1234,56", &polish},
        {"1234,56", &spanish},
        {"\u0661\u066c\u0662\u0663\u0664\u066b\u0665\u0666", &arabic},
        {"\u06f1\u066c\u06f2\u06f3\u06f4\u066b\u06f5\u06f6", &arabic},
        {"\u0967,\u0968\u0969\u096a.\u096b\u096c", &hindi},
        {"1'234.56", &swiss_german},
        {"1,234.56", &hindi},
    };
    for (const auto& e : examples) {
        for (const figure_kind kind : {rate, amount}) {
            const figure_reading read =
                read_figure(e.example, *e.marks, kind, figure_source::typed);
            EXPECT_EQ(read.status, read_status::number) << e.example;
            EXPECT_EQ(read.value, 1234.56) << e.example;
            EXPECT_FALSE(read.noted) << e.example;
        }
    }
}

// A number beyond the largest double (about 1.8e308) is out of range,
// whichever reading takes its marks, and not the start of a number: 400
// digits, which the plain form takes too; 1e310 and a half in German or
// in English, where the plain form takes only the English one.
TEST(FigureReading, HugeNumbersAreOutOfRange)
{
    const std::string huge = "1" + std::string(310, '0');
    const struct {
        std::string text;
        const number_marks* marks;
    } cases[] = {
        {"1" + std::string(400, '0'), &german},
        {huge + ",5", &german},
        {huge + ".5", &english},
    };
    for (const auto& c : cases) {
        const figure_reading read =
            read_figure(c.text, *c.marks, amount, figure_source::typed);
        EXPECT_EQ(read.status, read_status::out_of_range) << c.text;
        EXPECT_FALSE(read.unfinished) << c.text;
    }
}

// Blanks around a figure take time in proportion to their number: an
// address can hold a figure after hundreds of thousands of '+' (spaces).
// 32 MiB of them, taken away one at a time from the front, would take
// hours; in one go, a fraction of a second.
TEST(FigureReading, LongRunsOfBlanksAreTakenAway)
{
    const std::size_t run = std::size_t{32} << 20U;
    // A run of blanks of one kind, or of several kinds one after another
    // (a byte, two and three long).
    const std::string spaces(run, ' ');
    std::string mixed;
    mixed.reserve(run);
    while (mixed.size() + 6 <= run) {
        mixed += " \u00a0\u202f";
    }
    const struct {
        const char* before;
        const std::string* blanks;
        const char* after;
        figure_kind kind;
    } cases[] = {
        {"", &spaces, "5", amount},
        {"", &mixed, "5", amount},
        {"5", &spaces, "", amount},
        // After what a figure carries, the blanks are taken away again.
        {"\u20ac", &spaces, "5", amount},
        {"%", &mixed, "5", rate},
    };
    for (const auto& c : cases) {
        const std::string text = c.before + *c.blanks + c.after;
        const figure_reading read =
            read_figure(text, english, c.kind, figure_source::typed);
        EXPECT_EQ(read.status, read_status::number) << c.before << c.after;
        EXPECT_EQ(read.value, 5.0) << c.before << c.after;
        EXPECT_FALSE(read.noted) << c.before << c.after;
    }
}

// Nothing with a minus sign is nothing: 0, not -0, however it is written
// and wherever it comes from.
TEST(FigureReading, MinusZeroIsZero)
{
    const struct {
        const char* text;
        const number_marks* marks;
        figure_kind kind;
        figure_source source;
    } cases[] = {
        {"-0", &english, amount, figure_source::typed},
        {"-0", &english, amount, figure_source::address},
        {"-0.00", &english, amount, figure_source::typed},
        {"-0,00", &german, amount, figure_source::typed},
        {"-0.00", &german, amount, figure_source::typed},
        {"\u2212\u06f0", &arabic, amount, figure_source::typed},
        {"-0 \u20ac", &german, amount, figure_source::typed},
        {"-0,- \u20ac", &german, amount, figure_source::typed},
        {"-0 %", &german, rate, figure_source::typed},
        {"-.0", &english, rate, figure_source::address},
        {"-0e5", &english, rate, figure_source::typed},
        // Too small for a double.
        {"-1e-400", &english, rate, figure_source::typed},
        {"-0", &english, figure_kind::whole, figure_source::typed},
    };
    for (const auto& c : cases) {
        const figure_reading read =
            read_figure(c.text, *c.marks, c.kind, c.source);
        EXPECT_EQ(read.status, read_status::number) << c.text;
        EXPECT_EQ(read.value, 0.0) << c.text;
        EXPECT_FALSE(std::signbit(read.value)) << c.text;
    }
}

// The address holds the plain form: where the readings differ, it wins
// there and the language's reading wins for a typed text.
TEST(FigureReading, TheAddressIsReadInThePlainForm)
{
    const figure_reading linked =
        read_figure("1.000", german, amount, figure_source::address);
    EXPECT_EQ(linked.value, 1.0);
    EXPECT_TRUE(linked.noted);
    const figure_reading typed =
        read_figure("1.000", german, amount, figure_source::typed);
    EXPECT_EQ(typed.value, 1000.0);
    // A text only the language's reading takes is its number either way.
    EXPECT_EQ(read_figure("10,5", german, rate, figure_source::address).value,
              10.5);
}

// Quoted as typed: characters as they are, controls and stray bytes as
// \xHH, at most 40 characters.
TEST(FigureReading, TextsQuotedAsCharacters)
{
    EXPECT_EQ(shown_characters("1\u202f000"), "1\u202f000");
    EXPECT_EQ(shown_characters("\u20ac500"), "\u20ac500");
    EXPECT_EQ(shown_characters("\t10"), "\\x0910");
    EXPECT_EQ(shown_characters(std::string{'5', '\0', '1'}), "5\\x001");
    EXPECT_EQ(shown_characters("a\xc2\x85"), "a\\xc2\\x85");
    EXPECT_EQ(shown_characters("\xff"
                               "1"),
              "\\xff1");
    EXPECT_EQ(shown_characters(std::string(41, 'x')),
              std::string(40, 'x') + "...");
    std::string forty_one;
    for (int i = 0; i < 41; ++i) {
        forty_one += "\u20ac";
    }
    EXPECT_EQ(shown_characters(forty_one), forty_one.substr(0, 40 * 3) + "...");
    EXPECT_TRUE(has_control_character("5\x1f"));
    EXPECT_TRUE(has_control_character("\x7f"));
    EXPECT_TRUE(has_control_character("a\xc2\x9f"));
    EXPECT_FALSE(has_control_character("1\u00a0000 \u20ac"));
}

} // namespace
