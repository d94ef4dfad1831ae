// The number grammar on whole texts: the command line's arguments and the
// page's fields.
#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

namespace {

TEST(NumberText, ReadsOneWordWithBlanksAround)
{
    const struct {
        std::string text;
        read_status status;
        double value;
        std::string word; // as the message quotes it
    } cases[] = {
        {"5", read_status::number, 5, ""},
        {" \t-2.5e1\n", read_status::number, -25, ""},
        {"+.5", read_status::number, 0.5, ""},
        {"1e-400", read_status::number, 0, ""},
        {"1e400", read_status::out_of_range, 0, "1e400"},
        {"  abc ", read_status::not_a_number, 0, "abc"},
        // Nothing, or more than one word: the whole text is quoted.
        {"", read_status::not_a_number, 0, ""},
        {" \t ", read_status::not_a_number, 0, " \\x09 "},
        {"1 2", read_status::not_a_number, 0, "1 2"},
        {"5 abc", read_status::not_a_number, 0, "5 abc"},
        // A word refused before its end is read only as far as its quote,
        // and what follows it makes the whole text the quote.
        {" x" + std::string(45, '1'), read_status::not_a_number, 0,
         " x" + std::string(38, '1') + "..."},
        // A refused word of 41 bytes is read whole, and quoted alone.
        {" x" + std::string(40, '1'), read_status::not_a_number, 0,
         "x" + std::string(39, '1') + "..."},
        {std::string(45, '1') + "x", read_status::not_a_number, 0,
         std::string(40, '1') + "..."},
        {std::string("5\0", 2), read_status::not_a_number, 0, "5\\x00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const read_result read = read_number_text(c.text);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.value, c.value);
        EXPECT_EQ(read.word, c.word);
    }
    EXPECT_TRUE(std::signbit(read_number_text(" -0 ").value));
}

// Blanks around a word take time in proportion to their number, however
// many a page's field or an argument holds: 16 MiB each side, taken one
// at a time from the front of the text, would take hours.
TEST(NumberText, LongRunsOfBlanksAreSkipped)
{
    std::string blanks(std::size_t{16} << 20U, ' ');
    for (std::size_t at = 0; at < blanks.size(); at += 3) {
        blanks[at] = at % 2 == 0 ? '\t' : '\n';
    }
    const read_result five = read_number_text(blanks + "5" + blanks);
    EXPECT_EQ(five.status, read_status::number);
    EXPECT_EQ(five.value, 5.0);
    EXPECT_TRUE(is_unfinished_number_text(std::string(blanks.size(), ' ') +
                                          "-" +
                                          std::string(blanks.size(), ' ')));
}

// A refused text gives no number: 0 is a number like any other where the
// range holds it.
constexpr std::optional<int> refused = std::nullopt;

TEST(NumberText, WholeNumbersArePlain)
{
    const struct {
        const char* text;
        int first;
        int last;
        std::optional<int> number;
    } cases[] = {
        // clang-format off
        {"4", 4, 10, 4},        {"10", 4, 10, 10},     {"7", 4, 10, 7},
        {"3", 4, 10, refused},  {"11", 4, 10, refused}, {"04", 4, 10, refused},
        {"+4", 4, 10, refused}, {" 4", 4, 10, refused}, {"4 ", 4, 10, refused},
        {"4.0", 4, 10, refused}, {"", 4, 10, refused},  {"0x4", 4, 10, refused},
        // A range that holds 0 takes it, written as "0" alone.
        {"0", 0, 50, 0},        {"50", 0, 50, 50},     {"51", 0, 50, refused},
        {"00", 0, 50, refused}, {"-0", 0, 50, refused}, {"-1", 0, 50, refused},
        {"0", 1, 50, refused},
        // Beyond an int, refused rather than wrapped into the range.
        {"4294967300", 0, 50, refused},
        {"99999999999999999999", 0, 50, refused},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read_whole_number_text(c.text, c.first, c.last), c.number)
            << c.text << " in " << c.first << " to " << c.last;
    }
}

// A rise in percent, read as hundredths up to 20 % (2000): one rule
// whatever the leading zeros, and a minus sign only before zero.
TEST(NumberText, HundredthsAreReadWhateverTheirLeadingZeros)
{
    const struct {
        const char* text;
        std::optional<int> hundredths;
    } cases[] = {
        // clang-format off
        {"3", 300},           {"2.5", 250},       {"0.25", 25},
        {".5", 50},           {"4.", 400},        {"20", 2000},
        {"0020", 2000},       {"0000020", 2000},  {"000002.5", 250},
        {"00000000", 0},      {"-0", 0},          {"-0.00", 0},
        {"-000", 0},          {"20.01", refused}, {"21", refused},
        {"0000021", refused}, {"1000000", refused}, {"-1", refused},
        {"-0.01", refused},   {"2.555", refused}, {"", refused},
        {"-", refused},       {".", refused},     {"+2", refused},
        {"2 ", refused},      {"1e1", refused},   {"--0", refused},
        {"0-", refused},
        // clang-format on
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read_hundredths_text(c.text, 2000), c.hundredths) << c.text;
    }
    // Where the range is 0 alone, 0 is taken and nothing more.
    EXPECT_EQ(read_hundredths_text("0", 0), 0);
    EXPECT_EQ(read_hundredths_text("-0.0", 0), 0);
    EXPECT_EQ(read_hundredths_text("0.01", 0), refused);
}

TEST(NumberText, UnfinishedNumbersAreStartsOfNumbers)
{
    for (const char* start :
         {"-", "+", ".", "-.", "1e", "2.5e-", "1E+", " - "}) {
        EXPECT_TRUE(is_unfinished_number_text(start)) << start;
    }
    for (const char* other :
         {"", "  ", "1", "1.", "-.5", "1e5", "e", ".e", "1-", "--", "1e5.",
          "abc", "- 1", "1.2.", "1e-x"}) {
        EXPECT_FALSE(is_unfinished_number_text(other)) << other;
    }
}

TEST(NumberText, QuotesShowEveryByteAndStopAtForty)
{
    EXPECT_EQ(quoted_text("a\"b\\c"), "a\\x22b\\x5cc");
    EXPECT_EQ(quoted_text("\xc3\xa9\x7f\x1f~ "), "\\xc3\\xa9\\x7f\\x1f~ ");
    EXPECT_EQ(quoted_text(std::string(40, 'x')), std::string(40, 'x'));
    EXPECT_EQ(quoted_text(std::string(41, 'x')), std::string(40, 'x') + "...");
}

} // namespace
