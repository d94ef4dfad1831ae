// The lines the web page is given: the console's figures and messages, in
// tab-separated fields.
#include "web_interface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

TEST(WebInterface, RowsAreTheConsolesFigures)
{
    EXPECT_EQ(page_text("10", "10", "20", 0), "row\t4\t51.05\t4\t61.92\n"
                                              "row\t5\t67.16\t5\t86.05\n"
                                              "row\t6\t84.87\t6\t116.04\n"
                                              "row\t7\t104.36\t8\t154.98\n"
                                              "row\t8\t125.79\t11\t208.28\n"
                                              "row\t9\t149.37\t15\t288.52\n"
                                              "row\t10\t175.31\t22\t439.03\n");
    // Rate 0, loan 100, payment 1: 400 less 1 a year, not cleared.
    const std::string aborted = page_text("0", "100", "1", 0);
    EXPECT_EQ(aborted.substr(0, aborted.find('\n') + 1),
              "row\t4\t400.00\tCalcs aborted at 50 years\n");
}

TEST(WebInterface, EveryBadFieldHasItsMessage)
{
    struct field_case {
        const char* rate;
        const char* loan;
        const char* payment;
        std::string lines;
    } const cases[] = {
        {"5%", "10", "20", "error\trate\tnot a number: \"5%\"\n"},
        {"5", "", "1e400",
         "error\tloan\tnot a number: \"\"\n"
         "error\tpayment\tnumber out of range: \"1e400\"\n"},
        {"<b>x</b> 1", "10", "20",
         "error\trate\tnot a number: \"<b>x</b> 1\"\n"},
        {"\t7", "1\n", "a\tb", "error\tpayment\tnot a number: \"a\\x09b\"\n"},
        {"-1", "10", "20",
         "error\trate\tthe interest rate cannot be negative: \"-1\"\n"},
    };
    for (const field_case& c : cases) {
        EXPECT_EQ(page_text(c.rate, c.loan, c.payment, 4), c.lines) << c.rate;
    }
}

// Rate 10, loan 10, payment 20, 4 study years, by hand: 11, 23.10, 36.41,
// 51.051, then x 1.1 - 20 each year, 1.9237691 paid last. The last field of
// a year is the stored debt itself, for the chart: the hand value within
// the rounding of the doubles.
TEST(WebInterface, ScheduleFollowsTheRows)
{
    const std::string text = page_text("10", "10", "20", 4);
    std::istringstream lines(text.substr(text.find("year\t")));
    const struct {
        const char* shown;
        double debt;
    } expected[] = {
        {"year\t1\tstudy\t10.00\t\t11.00", 11},
        {"year\t2\tstudy\t10.00\t\t23.10", 23.1},
        {"year\t3\tstudy\t10.00\t\t36.41", 36.41},
        {"year\t4\tstudy\t10.00\t\t51.05", 51.051},
        {"year\t5\trepayment\t\t20.00\t36.16", 36.1561},
        {"year\t6\trepayment\t\t20.00\t19.77", 19.77171},
        {"year\t7\trepayment\t\t20.00\t1.75", 1.748881},
        {"year\t8\trepayment\t\t1.92\t0.00", 0},
    };
    std::string line;
    for (const auto& year : expected) {
        ASSERT_TRUE(std::getline(lines, line));
        const std::size_t last_tab = line.rfind('\t');
        EXPECT_EQ(line.substr(0, last_tab), year.shown);
        EXPECT_NEAR(std::strtod(line.c_str() + last_tab + 1, nullptr),
                    year.debt, 1e-12);
    }
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "total\t40.00\t61.92\t21.92");
    EXPECT_FALSE(std::getline(lines, line));
    EXPECT_EQ(page_text("10", "10", "20", 3).find("year\t"), std::string::npos);
}

// The payments that clear each row, from the exact search
// (tests/exact_reference.py --clear-in 10 10 10); they need no payment of
// the user's, and a clear_in that is no whole number of 1 to 50 years has
// its message.
TEST(WebInterface, ClearingRowsAreTheConsolesPayments)
{
    const std::string clearing = "clear\t4\t51.05\t8.31\t10\t83.07\n"
                                 "clear\t5\t67.16\t10.93\t10\t109.29\n"
                                 "clear\t6\t84.87\t13.82\t10\t138.08\n"
                                 "clear\t7\t104.36\t16.99\t10\t169.80\n"
                                 "clear\t8\t125.79\t20.48\t10\t204.68\n"
                                 "clear\t9\t149.37\t24.31\t10\t243.10\n"
                                 "clear\t10\t175.31\t28.54\t10\t285.26\n";
    const std::string with_payment = page_text("10", "10", "20", 0, "10");
    EXPECT_EQ(with_payment.substr(with_payment.find("clear\t")), clearing);
    EXPECT_EQ(page_text("10", "10", "", 0, "10"),
              "error\tpayment\tnot a number: \"\"\n" + clearing);
    EXPECT_EQ(page_text("10", "10", "20", 0, "").find("clear"),
              std::string::npos);
    for (const char* bad : {"0", "51", "1.5", "x", " 5"}) {
        EXPECT_EQ(page_text("10", "10", "20", 0, bad).find("clear\t"),
                  std::string::npos)
            << bad;
        EXPECT_NE(page_text("10", "10", "20", 0, bad)
                      .find("error\tclear_in\tyears to clear the debt must be "
                            "a whole number from 1 to 50: \"" +
                            std::string(bad) + "\"\n"),
                  std::string::npos)
            << bad;
    }
    EXPECT_EQ(page_text("-1", "10", "20", 0, "10").find("clear\t"),
              std::string::npos);
}

} // namespace
