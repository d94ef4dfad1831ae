#include "number_reader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace {

read_result read_one(const std::string& text)
{
    std::istringstream input(text);
    return read_number(input);
}

TEST(NumberReader, AcceptsEveryDecimalForm)
{
    struct accepted {
        const char* word;
        double value;
    } const cases[] = {
        {"5", 5},
        {"+5", 5},
        {"-2.5", -2.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E+2", 100},
        {"25e-2", 0.25},
        {"0.1", 0.1},
        {"007", 7},
        {"0.000123", 0.000123},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"1.7976931348623157e308", DBL_MAX},
        {"4.9406564584124654e-324", 0x1p-1074},
        // Too small for a double: read as zero, keeping the sign.
        {"1e-400", 0},
        {"0.0000e99999999999999999999", 0},
        {"5e-18446744073709551615", 0},
        {"5e-18446744073709551616", 0},
        {"5e-36893488147419103233", 0},
    };
    for (const accepted& c : cases) {
        const read_result read = read_one(c.word);
        EXPECT_EQ(read.status, read_status::number) << c.word;
        EXPECT_EQ(read.value, c.value) << c.word;
    }
    EXPECT_TRUE(std::signbit(read_one("-0").value));
    EXPECT_TRUE(std::signbit(read_one("-1e-400").value));
    EXPECT_FALSE(std::signbit(read_one("0").value));
}

TEST(NumberReader, RefusesWordsThatAreNotWholeNumbers)
{
    struct refused {
        std::string word;
        read_status status;
        std::string shown;
    } const cases[] = {
        {"abc", read_status::not_a_number, "abc"},
        {"5%", read_status::not_a_number, "5%"},
        {"1,000", read_status::not_a_number, "1,000"},
        {"0x10", read_status::not_a_number, "0x10"},
        {"nan", read_status::not_a_number, "nan"},
        {"inf", read_status::not_a_number, "inf"},
        {"--5", read_status::not_a_number, "--5"},
        {"5e", read_status::not_a_number, "5e"},
        {"1e+", read_status::not_a_number, "1e+"},
        {"e5", read_status::not_a_number, "e5"},
        {".", read_status::not_a_number, "."},
        {"-", read_status::not_a_number, "-"},
        {".e1", read_status::not_a_number, ".e1"},
        {"1.2.3", read_status::not_a_number, "1.2.3"},
        {"5-", read_status::not_a_number, "5-"},
        {"1e5.5", read_status::not_a_number, "1e5.5"},
        {std::string("a\0b", 3), read_status::not_a_number, "a\\x00b"},
        {"say\"hi\"\\", read_status::not_a_number, "say\\x22hi\\x22\\x5c"},
        {"1e400", read_status::out_of_range, "1e400"},
        {"-1.8e308", read_status::out_of_range, "-1.8e308"},
        {"1e99999999999999999999", read_status::out_of_range,
         "1e99999999999999999999"},
        // Exponents past 2^64: no counter may wrap them into range.
        {"1e18446744073709551616", read_status::out_of_range,
         "1e18446744073709551616"},
        {"1e36893488147419103232", read_status::out_of_range,
         "1e36893488147419103232"},
        // DEL and every byte above 0x7f are quoted by their code.
        {"a\x7f", read_status::not_a_number, "a\\x7f"},
        {"\xc3\xa9t\xc3\xa9", read_status::not_a_number,
         "\\xc3\\xa9t\\xc3\\xa9"},
        {"\xef\xbb\xbf"
         "5",
         read_status::not_a_number, "\\xef\\xbb\\xbf5"},
        {std::string(45, 'x'), read_status::not_a_number,
         std::string(40, 'x') + "..."},
    };
    for (const refused& c : cases) {
        const read_result read = read_one(c.word + " 7");
        EXPECT_EQ(read.status, c.status) << c.word;
        EXPECT_EQ(read.word, c.shown) << c.word;
    }
}

TEST(NumberReader, SplitsWordsAtEveryKindOfWhiteSpace)
{
    std::istringstream input(" 1\t2\r\n3\v4\f5\n\n");
    for (double expected = 1; expected <= 5; ++expected) {
        const read_result read = read_number(input);
        ASSERT_EQ(read.status, read_status::number);
        EXPECT_EQ(read.value, expected);
    }
    EXPECT_EQ(read_number(input).status, read_status::end_of_input);
}

// 1 + 2^-53 lies exactly halfway between 1 and the next double; ties go to
// the even neighbour, 1, and anything above the midpoint goes up, however
// far beyond the 800th digit it lies.
TEST(NumberReader, RoundsLongNumbersCorrectly)
{
    const std::string midpoint =
        "1.00000000000000011102230246251565404236316680908203125";
    const std::string zeros(1000, '0');
    EXPECT_EQ(read_one(midpoint).value, 1.0);
    EXPECT_EQ(read_one(midpoint + zeros).value, 1.0);
    EXPECT_EQ(read_one(midpoint + zeros + "1").value, 1.0 + 0x1p-52);
    EXPECT_EQ(read_one(zeros + "42").value, 42.0);
    EXPECT_EQ(read_one("0." + zeros + "1e1005").value, 1e4);
    EXPECT_EQ(read_one("1" + zeros + "e-1000").value, 1.0);
}

TEST(NumberReader, HandlesWordsOfManyMegabytes)
{
    const std::string digits(10000000, '7');
    EXPECT_EQ(read_one(digits).status, read_status::out_of_range);
    EXPECT_EQ(read_one("0." + digits).value, 0x1.8e38e38e38e39p-1);
    EXPECT_EQ(read_one("0." + std::string(10000000, '0') + "1").value, 0.0);
    const read_result refused = read_one(digits + "x");
    EXPECT_EQ(refused.status, read_status::not_a_number);
    EXPECT_EQ(refused.word, std::string(40, '7') + "...");
}

// Input that arrives in the given pieces, one refill each, as from a pipe,
// then ends; or, with `fails` set, then fails as a broken device does. Past
// `limit` bytes it fails too, so a reader that never stops is caught rather
// than waited for.
struct piecewise_input : std::streambuf {
    std::vector<std::string> pieces;
    bool fails = false;
    std::string endless; // served again and again after the pieces
    std::size_t next = 0;
    std::size_t served = 0;
    std::size_t limit = 100000000;

    int_type underflow() override
    {
        std::string* piece = nullptr;
        if (next < pieces.size()) {
            piece = &pieces[next++];
        } else if (!endless.empty()) {
            piece = &endless;
        }
        if (piece == nullptr && !fails) {
            return traits_type::eof();
        }
        if (piece == nullptr || served > limit) {
            throw std::ios_base::failure("input/output error");
        }
        served += piece->size();
        setg(piece->data(), piece->data(), piece->data() + piece->size());
        return traits_type::to_int_type(piece->front());
    }
};

TEST(NumberReader, TakesWordsAcrossRefills)
{
    piecewise_input pieces;
    pieces.pieces = {"1", "2", " ", "  3.", "5e", "1", "\n"};
    std::istream input(&pieces);
    read_result read = read_number(input);
    ASSERT_EQ(read.status, read_status::number);
    EXPECT_EQ(read.value, 12);
    read = read_number(input);
    ASSERT_EQ(read.status, read_status::number);
    EXPECT_EQ(read.value, 35);
    EXPECT_EQ(read_number(input).status, read_status::end_of_input);
}

// A word cut short by a failing read is a failed read, never the number
// made of the bytes that came before; and a failure is no end of input.
TEST(NumberReader, ReadErrorIsNeitherANumberNorTheEnd)
{
    const std::vector<std::vector<std::string>> cases = {
        {"12"}, {"1", "2"}, {"1", "2."}, {}, {"  "}, {"x"}};
    for (const std::vector<std::string>& before_failure : cases) {
        piecewise_input pieces;
        pieces.pieces = before_failure;
        pieces.fails = true;
        std::istream input(&pieces);
        EXPECT_EQ(read_number(input).status, read_status::input_failed)
            << testing::PrintToString(before_failure);
    }
}

// A word that can no longer be a number is read only as far as its message
// quotes it: endless input ends at once.
TEST(NumberReader, RefusesAnEndlessWordWithoutReadingIt)
{
    struct endless_case {
        std::string first;
        std::string endless;
        std::string shown;
    } const cases[] = {
        {"", std::string(4096, '\0'),
         [] {
             std::string shown;
             for (int i = 0; i < 40; ++i) {
                 shown += "\\x00";
             }
             return shown + "...";
         }()},
        {"x", std::string(4096, '7'), "x" + std::string(39, '7') + "..."},
        {"12", "ab", "12ababababababababababababababababababab..."},
    };
    for (const endless_case& c : cases) {
        piecewise_input pieces;
        pieces.pieces = {c.first};
        pieces.endless = c.endless;
        pieces.limit = 1000000;
        std::istream input(&pieces);
        const read_result read = read_number(input);
        EXPECT_EQ(read.status, read_status::not_a_number) << c.shown;
        EXPECT_EQ(read.word, c.shown);
    }
}

// A byte-order mark is skipped at the very start of the input only.
TEST(NumberReader, SkipsAByteOrderMarkAtTheStart)
{
    const std::string mark = "\xef\xbb\xbf";
    struct mark_case {
        std::string input;
        bool at_start;
        read_status status;
        std::string shown; // or the value 5
    } const cases[] = {
        {mark + "5", true, read_status::number, ""},
        {mark + "\n5", true, read_status::number, ""},
        {mark, true, read_status::end_of_input, ""},
        {mark + "5", false, read_status::not_a_number, "\\xef\\xbb\\xbf5"},
        {" " + mark + "5", true, read_status::not_a_number, "\\xef\\xbb\\xbf5"},
        {mark + mark + "5", true, read_status::not_a_number,
         "\\xef\\xbb\\xbf5"},
        {"\xef\xbb" + std::string("5"), true, read_status::not_a_number,
         "\\xef\\xbb5"},
        {"\xef 5", true, read_status::not_a_number, "\\xef"},
    };
    for (const mark_case& c : cases) {
        std::istringstream input(c.input);
        const read_result read = read_number(input, c.at_start);
        EXPECT_EQ(read.status, c.status) << c.shown;
        if (c.status == read_status::number) {
            EXPECT_EQ(read.value, 5);
        } else {
            EXPECT_EQ(read.word, c.shown);
        }
    }
}

} // namespace
