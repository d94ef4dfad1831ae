// Figures as people write them in their language, and in the plain form.
#include "figure_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The marks of the languages the page meets, as their number formats
// write 1234567.5: 1,234,567.5 / 1.234.567,5 / 1 234 567,5 (a narrow
// no-break space) / 1’234’567.5 / 12,34,567.5.
const number_marks english{".", ",", 3, 3};
const number_marks german{",", ".", 3, 3};
const number_marks french{",", "\u202f", 3, 3};
const number_marks swiss{".", "\u2019", 3, 3};
const number_marks hindi{".", ",", 3, 2};

struct reading_case {
    const char* text;
    const number_marks* marks;
    figure_kind kind;
    double value;    // -1: no number
    bool differ;     // the two readings took it as different numbers
    bool unfinished; // no number, but the start of one
};

const figure_kind rate = figure_kind::rate;
const figure_kind amount = figure_kind::amount;

TEST(FigureReading, TypedFiguresInTheirLanguage)
{
    const reading_case cases[] = {
        // One thousand: grouped in each language's way.
        {"1.000", &german, amount, 1000, true, false},
        {"1.000,50", &german, amount, 1000.5, false, false},
        {"1,000", &english, amount, 1000, false, false},
        {"1 000", &french, amount, 1000, false, false},
        {"1\u00a0000", &french, amount, 1000, false, false},
        {"1\u202f000,25", &french, amount, 1000.25, false, false},
        {"1'000", &swiss, amount, 1000, false, false},
        {"1\u2019000", &swiss, amount, 1000, false, false},
        {"1,00,000", &hindi, amount, 100000, false, false},
        {"12,34,567.5", &hindi, amount, 1234567.5, false, false},
        {"1,234,567.5", &english, amount, 1234567.5, false, false},
        // A decimal comma; the plain form everywhere.
        {"10,5", &german, rate, 10.5, false, false},
        {",5", &german, rate, 0.5, false, false},
        {"10.5", &german, rate, 10.5, false, false},
        {"1e3", &german, amount, 1000, false, false},
        {"1234.56", &french, amount, 1234.56, false, false},
        // What a rate and an amount may carry.
        {"10%", &english, rate, 10, false, false},
        {"10,5 %", &german, rate, 10.5, false, false},
        {"\u20ac500", &english, amount, 500, false, false},
        {"500 \u20ac", &german, amount, 500, false, false},
        {"$1,000.50", &english, amount, 1000.5, false, false},
        {" \u00a31.000 ", &german, amount, 1000, true, false},
        // Refused: groups of the wrong size, marks of another language,
        // a sign where it does not belong, two signs.
        {"1,0000", &english, amount, -1, false, false},
        {"1.00.000", &german, amount, -1, false, false},
        {"1,000,00", &english, amount, -1, false, true},
        {"123,456", &hindi, amount, -1, false, false},
        {"1.000,5", &english, amount, -1, false, false},
        {"10%", &english, amount, -1, false, false},
        {"\u20ac10", &english, rate, -1, false, false},
        {"\u20ac\u20ac10", &english, amount, -1, false, false},
        {"1,,000", &english, amount, -1, false, false},
        {",000", &english, amount, -1, false, false},
        {"1 000", &english, amount, -1, false, false},
        // The start of a number.
        {"-", &english, amount, -1, false, true},
        {"1e", &english, amount, -1, false, true},
        {"1E", &english, amount, -1, false, true},
        {"1 00", &french, amount, -1, false, true},
        {"1,00,0", &hindi, amount, -1, false, true},
        {"\u20ac", &english, amount, -1, false, true},
        {"x", &english, amount, -1, false, false},
        // Far too large is not the start of anything.
        {"1e400", &english, amount, -1, false, false},
    };
    for (const reading_case& c : cases) {
        const figure_reading read =
            read_figure(c.text, *c.marks, c.kind, figure_source::typed);
        if (c.value < 0) {
            EXPECT_NE(read.status, read_status::number) << c.text;
        } else {
            EXPECT_EQ(read.status, read_status::number) << c.text;
            EXPECT_EQ(read.value, c.value) << c.text;
        }
        EXPECT_EQ(read.readings_differ, c.differ) << c.text;
        EXPECT_EQ(read.unfinished, c.unfinished) << c.text;
    }
}

// A number 400 digits long is out of range in both readings.
TEST(FigureReading, HugeNumbersAreOutOfRange)
{
    const std::string huge = "1" + std::string(400, '0');
    const figure_reading read =
        read_figure(huge, german, amount, figure_source::typed);
    EXPECT_EQ(read.status, read_status::out_of_range);
    EXPECT_FALSE(read.unfinished);
}

// The address holds the plain form: where the readings differ, it wins
// there and the language's reading wins for a typed text.
TEST(FigureReading, TheAddressIsReadInThePlainForm)
{
    const figure_reading linked =
        read_figure("1.000", german, amount, figure_source::address);
    EXPECT_EQ(linked.value, 1.0);
    EXPECT_TRUE(linked.readings_differ);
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
