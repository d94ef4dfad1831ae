/*
 * Checks in memory, without starting the program, how words become numbers, how a whole dialogue
 * answers its input and how one table row is laid out. The helpers read_one, run_on and row_text
 * build new string streams on each call, so no case leaves state behind for the next. Number tests
 * compare values exactly; dialogue and row tests compare whole texts, so a single changed space
 * fails them. The loops over case tables use EXPECT, so one failing case does not hide those after
 * it.
 */
#include "console_dialogue.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <sstream>
#include <string>

namespace {

using worked_examples::amounts_prompt;
using worked_examples::rate_prompt;

// Only the first word of the text counts: the stream, with whatever follows that word, is gone
// when the call returns.
number_read read_one(const std::string& text)
{
    std::istringstream input(text);
    return read_number(input);
}

// EXPECT_EQ compares doubles exactly, so a value one step away from the expected double fails. The
// range ends at DBL_MAX and at 2^-1074, the smallest double above zero. An enormous exponent does
// no harm after zero digits: the value is 0, not out of range.
TEST(ReadNumber, AcceptsEveryDecimalForm)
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
    };
    for (const accepted& c : cases) {
        const number_read read = read_one(c.word);
        EXPECT_EQ(read.status, read_status::number) << c.word;
        EXPECT_EQ(read.value, c.value) << c.word;
    }
    // Negative zero equals zero under ==, so the loop above cannot notice a lost sign; signbit
    // can.
    EXPECT_TRUE(std::signbit(read_one("-0").value));
    EXPECT_TRUE(std::signbit(read_one("-1e-400").value));
    EXPECT_FALSE(std::signbit(read_one("0").value));
}

// A word is taken whole or refused whole: "5%" does not yield 5 with "%" left over. Hexadecimal,
// "nan" and "inf", which strtod would accept, are refused too.
TEST(ReadNumber, RefusesWordsThatAreNotWholeNumbers)
{
    struct refused {
        // A std::string rather than a C string, because one case holds a NUL byte, at which a C
        // string would end.
        std::string word;
        read_status status;
        // The word as it is kept for messages: a NUL, a double quote or a backslash turns into \x
        // and two hex digits, and a word of 45 characters is cut to 40 followed by "...".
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
        {std::string(45, 'x'), read_status::not_a_number,
         std::string(40, 'x') + "..."},
    };
    for (const refused& c : cases) {
        // The 7 is a valid number waiting behind the bad word; a reader that skipped the bad word
        // would return it and fail the status check.
        const number_read read = read_one(c.word + " 7");
        EXPECT_EQ(read.status, c.status) << c.word;
        EXPECT_EQ(read.word, c.shown) << c.word;
    }
}

TEST(ReadNumber, SplitsWordsAtEveryKindOfWhiteSpace)
{
    std::istringstream input(" 1\t2\r\n3\v4\f5\n\n");
    for (double expected = 1; expected <= 5; ++expected) {
        const number_read read = read_number(input);
        // ASSERT, since after a failed read the remaining expected values would no longer line up
        // with the words.
        ASSERT_EQ(read.status, read_status::number);
        EXPECT_EQ(read.value, expected);
    }
    // The two line ends after the 5 hold no word, so they give the end of input, not an empty
    // word.
    EXPECT_EQ(read_number(input).status, read_status::end_of_input);
}

// 1 + 2^-53 lies exactly halfway between 1 and the next double; ties go to
// the even neighbour, 1, and anything above the midpoint goes up, however
// far beyond the 800th digit it lies.
TEST(ReadNumber, RoundsLongNumbersCorrectly)
{
    const std::string midpoint =
        "1.00000000000000011102230246251565404236316680908203125";
    const std::string zeros(1000, '0');
    EXPECT_EQ(read_one(midpoint).value, 1.0);
    EXPECT_EQ(read_one(midpoint + zeros).value, 1.0);
    // The only digit above the midpoint is the 1054th decimal, so a reader that drops late digits
    // would give 1.0 here.
    EXPECT_EQ(read_one(midpoint + zeros + "1").value, 1.0 + 0x1p-52);
    EXPECT_EQ(read_one(zeros + "42").value, 42.0);
    // The 1 stands in decimal place 1001, so the value is 10^-1001 x 10^1005 = 10^4. Here and in
    // the next line the digits alone lie outside the range of a double; only digits and exponent
    // taken together give the right value.
    EXPECT_EQ(read_one("0." + zeros + "1e1005").value, 1e4);
    EXPECT_EQ(read_one("1" + zeros + "e-1000").value, 1.0);
}

TEST(ReadNumber, HandlesWordsOfManyMegabytes)
{
    const std::string digits(10000000, '7');
    EXPECT_EQ(read_one(digits).status, read_status::out_of_range);
    // Ten million sevens after the point round to the double nearest 7/9.
    EXPECT_EQ(read_one("0." + digits).value, 0x1.8e38e38e38e39p-1);
    EXPECT_EQ(read_one("0." + std::string(10000000, '0') + "1").value, 0.0);
    // The digits alone would be out of range, but the final x makes the word no number, and that
    // verdict wins.
    const number_read refused = read_one(digits + "x");
    EXPECT_EQ(refused.status, read_status::not_a_number);
    EXPECT_EQ(refused.word, std::string(40, '7') + "...");
}

struct dialogue_run {
    std::string output;
    std::string errors;
    int status;
};

// Keeps output and errors in separate streams, so a case can show that a message did not end up
// among the prompts.
dialogue_run run_on(const std::string& text)
{
    std::istringstream input(text);
    std::ostringstream output;
    std::ostringstream errors;
    const int status = run_dialogue(input, output, errors);
    return {output.str(), errors.str(), status};
}

const std::string table_10_10_20 =
    worked_examples::table(worked_examples::rows_10_10_20);

// Where the input ends decides the status: at a rate prompt it is a normal end with 0, but once a
// rate has been accepted both amounts must follow, or the run ends with 1. A negative rate stops
// before the amounts prompt, even when amounts follow it, as in "-0.001 10 20".
TEST(Dialogue, EndsAndReportsAsInputDictates)
{
    const std::string ended_early =
        "studyloan: input ended before the loan and payment amounts\n";
    struct dialogue_case {
        const char* input;
        std::string output;
        std::string errors;
        int status;
    } const cases[] = {
        {"-1\n", rate_prompt, "", 0},
        {"-0.001 10 20", rate_prompt, "", 0},
        {"", rate_prompt, "", 0},
        {" \n\t\n", rate_prompt, "", 0},
        {"5\n", rate_prompt + amounts_prompt, ended_early, 1},
        {"5 100", rate_prompt + amounts_prompt, ended_early, 1},
        {"abc 10 20", rate_prompt, "studyloan: not a number: \"abc\"\n", 1},
        {"5 1,000 20", rate_prompt + amounts_prompt,
         "studyloan: not a number: \"1,000\"\n", 1},
        {"5 10 20%", rate_prompt + amounts_prompt,
         "studyloan: not a number: \"20%\"\n", 1},
        {"1e400", rate_prompt, "studyloan: number out of range: \"1e400\"\n",
         1},
        {"10 10 20\n-5\n",
         rate_prompt + amounts_prompt + table_10_10_20 + rate_prompt, "", 0},
        {"10 10 20 ",
         rate_prompt + amounts_prompt + table_10_10_20 + rate_prompt, "", 0},
        // The table before a refused word stands; nothing follows it.
        {"10\n10\n20\nten\n",
         rate_prompt + amounts_prompt + table_10_10_20 + rate_prompt,
         "studyloan: not a number: \"ten\"\n", 1},
    };
    for (const dialogue_case& c : cases) {
        const dialogue_run run = run_on(c.input);
        EXPECT_EQ(run.output, c.output) << c.input;
        EXPECT_EQ(run.errors, c.errors) << c.input;
        EXPECT_EQ(run.status, c.status) << c.input;
    }
}

TEST(Dialogue, RatesOfZeroAndNegativeZeroGoOn)
{
    // Without interest the debt is 10 x years and is paid off at 10 a year, so 4 years give 40.00
    // in 4 payments. A rate of -0 must give the same text, with no minus sign.
    const std::string table_0_10_10 =
        "\n"
        " Study Years   Graduation Debt  Payment Years   Total Paid\n"
        "-----------------------------------------------------------\n"
        "     4               40.00              4           40.00\n"
        "     5               50.00              5           50.00\n"
        "     6               60.00              6           60.00\n"
        "     7               70.00              7           70.00\n"
        "     8               80.00              8           80.00\n"
        "     9               90.00              9           90.00\n"
        "    10              100.00             10          100.00\n"
        "\n";
    const dialogue_run run = run_on("0 10 10 -0 10 10 -1");
    EXPECT_EQ(run.output, rate_prompt + amounts_prompt + table_0_10_10 +
                              rate_prompt + amounts_prompt + table_0_10_10 +
                              rate_prompt);
    EXPECT_EQ(run.status, 0);
}

TEST(Dialogue, StopsReadingOnceOutputIsLost)
{
    std::istringstream input("10 10 20 -1");
    std::ostream output(nullptr); // every write fails
    std::ostringstream errors;
    EXPECT_EQ(run_dialogue(input, output, errors), 1);
    EXPECT_EQ(errors.str(), "studyloan: cannot write standard output\n");
    // tellg gives -1 once a read has failed, so 0 also rules out an attempt that ran into the end
    // of input.
    EXPECT_EQ(input.tellg(), 0); // nothing was read
}

std::string row_text(int study_years, double interest_rate, double loan_amount,
                     double payment_amount)
{
    std::ostringstream output;
    // Must come before write_row: stream formatting affects only what is written after it.
    set_number_format(output);
    write_row(output, study_years, interest_rate, loan_amount, payment_amount);
    return output.str();
}

// In the first row each loan of 10 bears interest from its own year: 11 + 12.10 + 13.31 + 14.641 =
// 51.051. Each repayment year adds 10% before the payment: three payments of 20 leave 1.92 to pay,
// 61.92 in all. In the third row 5% of 1002.66 is 50.13, just above the payment of 50, so the debt
// grows. A negative debt is settled by one payment: -43.09 x 1.03 = -44.38.
TEST(WriteRow, KeepsTheColumnsOfEveryOutcome)
{
    struct row_case {
        int study_years;
        double interest_rate, loan_amount, payment_amount;
        // In the last case the study years and the debt touch: "44835..." is the 4 followed by
        // 4835..., as the debt fills more than its column.
        const char* text;
    } const cases[] = {
        {4, 10, 10, 20,
         "     4               51.05              4           61.92\n"},
        {4, 0, 100, 1,
         "     4              400.00       Calcs aborted at 50 years\n"},
        {8, 5, 100, 50,
         "     8             1002.66       The debt keeps on growing.\n"},
        {10, 0, 0, 5,
         "    10                0.00              0            0.00\n"},
        {4, 3, -10, 5,
         "     4              -43.09              1          -44.38\n"},
        // Halfway cents go to the even neighbour: 0.625 and 0.875 exactly.
        {5, 0, 0.125, 1,
         "     5                0.62              1            0.62\n"},
        {7, 0, 0.125, 1,
         "     7                0.88              1            0.88\n"},
        // 4 x 2^80 needs 28 characters: written in full, pushing the rest.
        {4, 0, 0x1p80, 0x1p80,
         "     44835703278458516698824704.00              "
         "44835703278458516698824704.00\n"},
    };
    for (const row_case& c : cases) {
        EXPECT_EQ(row_text(c.study_years, c.interest_rate, c.loan_amount,
                           c.payment_amount),
                  c.text);
    }
}

} // namespace
