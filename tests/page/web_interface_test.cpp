// The lines the web page is given: the console's figures and messages, in
// tab-separated fields.
#include "web_interface.h"

#include "command_line.h"
#include "page_contract.h"
#include "page_fields.h"
#include "test_terms.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The page's texts for the three figures, and a chosen length of study.
std::string page(const char* rate, const char* loan, const char* payment,
                 const char* study_years = "", const char* clear_in = "")
{
    return page_text({{rate, loan, payment, clear_in}, study_years});
}

// The lines of a page's answer that start with `kind`.
std::string lines_of(const std::string& text, const std::string& kind)
{
    std::istringstream lines(text);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, kind.size() + 1, kind + "\t") == 0) {
            found += line + "\n";
        }
    }
    return found;
}

TEST(WebInterface, RowsAreTheConsolesFigures)
{
    EXPECT_EQ(lines_of(page("10", "10", "20"), "row"),
              "row\t4\t51.05\trepaid\t4\t61.92\t\t\n"
              "row\t5\t67.16\trepaid\t5\t86.05\t\t\n"
              "row\t6\t84.87\trepaid\t6\t116.04\t\t\n"
              "row\t7\t104.36\trepaid\t8\t154.98\t\t\n"
              "row\t8\t125.79\trepaid\t11\t208.28\t\t\n"
              "row\t9\t149.37\trepaid\t15\t288.52\t\t\n"
              "row\t10\t175.31\trepaid\t22\t439.03\t\t\n");
    // Rate 0, loan 100, payment 1: 400 less 50 payments of 1, not cleared.
    // Rate 10, loan 100, payment 5: 510.51 at graduation, and after 50
    // years 510.51 x 1.1^50 - 5 x (1.1^50 - 1) / 0.1 = 54109.66.
    const std::string aborted = lines_of(page("0", "100", "1"), "row");
    EXPECT_EQ(aborted.substr(0, aborted.find('\n') + 1),
              "row\t4\t400.00\taborted\t\t\t350.00\tCalcs aborted at 50 "
              "years\n");
    const std::string growing = lines_of(page("10", "100", "5"), "row");
    EXPECT_EQ(growing.substr(0, growing.find('\n') + 1),
              "row\t4\t510.51\tgrowing\t\t\t54109.66\tThe debt keeps on "
              "growing.\n");
}

// The summary is the chosen row's, or the first row's: when repaid its
// years, total and interest (61.9237691 paid for 40 borrowed); otherwise
// the debt left and the payment that repays the graduation debt in 50
// years (400 at rate 0: 8.00; 510.51 at rate 10: the annuity payment
// 510.51 x 0.1 / (1 - 1.1^-50) = 51.4896..., so 51.49).
TEST(WebInterface, SummaryOfTheChosenRow)
{
    EXPECT_EQ(lines_of(page("10", "10", "20"), "summary"),
              "summary\t4\trepaid\t4\t61.92\t21.92\t\t\n");
    EXPECT_EQ(lines_of(page("0", "100", "1", "4"), "summary"),
              "summary\t4\taborted\t\t\t\t350.00\t8.00\n");
    EXPECT_EQ(lines_of(page("10", "100", "5"), "summary"),
              "summary\t4\tgrowing\t\t\t\t54109.66\t51.49\n");
    // Rate 0, loan 10, payment 4 over 5 years: 50 in 13 payments of 4 and
    // one of 2, no interest.
    EXPECT_EQ(lines_of(page("0", "10", "4", "5"), "summary"),
              "summary\t5\trepaid\t13\t50.00\t0.00\t\t\n");
}

// Each field's problem; the figures a page refuses that the console takes
// (control characters, negative amounts, figures beyond the page's limits)
// and the start of a number marked unfinished. A good field gives its
// number in the plain form.
TEST(WebInterface, EveryBadFieldHasItsMessage)
{
    // A field's error line: its code, the text as typed, the range.
    const auto rate = [](const std::string& code, const std::string& text) {
        return "error\trate\t" + code + "\t" + text + "\t0\t30\n";
    };
    const auto amount = [](const std::string& field, const std::string& code,
                           const std::string& text) {
        return "error\t" + field + "\t" + code + "\t" + text +
               "\t0\t1000000000\n";
    };
    const auto unfinished = [](std::string line) {
        line.insert(line.size() - 1, "\tunfinished");
        return line;
    };
    struct field_case {
        std::string rate;
        std::string loan;
        std::string payment;
        std::string lines;
    } const cases[] = {
        {"5x", "10", "20",
         rate("not_a_number", "5x") +
             "figure\tloan\t10\nfigure\tpayment\t20\n"},
        {"5", "", "1e400",
         "figure\trate\t5\n" + amount("loan", "not_a_number", "") +
             amount("payment", "above_limit", "1e400")},
        {"<b>x</b> 1", "10", "1" + std::string(400, '0'),
         rate("not_a_number", "<b>x</b> 1") + "figure\tloan\t10\n" +
             amount("payment", "above_limit",
                    "1" + std::string(39, '0') + "...")},
        {"-1", "10", "20",
         rate("negative", "-1") + "figure\tloan\t10\nfigure\tpayment\t20\n"},
        {"5", "-10", "-0.01",
         "figure\trate\t5\n" + amount("loan", "negative", "-10") +
             amount("payment", "negative", "-0.01")},
        {"30.000000000000004", "1e9", "1000000000.01",
         rate("above_limit", "30.000000000000004") +
             "figure\tloan\t1000000000\n" +
             amount("payment", "above_limit", "1000000000.01")},
        {std::string{'5', '\0', '1'}, "1\n", "a\tb",
         rate("control_characters", "5\\x001") +
             amount("loan", "control_characters", "1\\x0a") +
             amount("payment", "control_characters", "a\\x09b")},
        {"\x7f", "-", "5\x1f",
         rate("control_characters", "\\x7f") +
             unfinished(amount("loan", "not_a_number", "-")) +
             amount("payment", "control_characters", "5\\x1f")},
        {"1e", " -. ", "2.5E-",
         unfinished(rate("not_a_number", "1e")) +
             unfinished(amount("loan", "not_a_number", " -. ")) +
             unfinished(amount("payment", "not_a_number", "2.5E-"))},
        {"e", "1e5e", ".e",
         rate("not_a_number", "e") + amount("loan", "not_a_number", "1e5e") +
             amount("payment", "not_a_number", ".e")},
        // Signs the page takes: a percent sign on the rate, a currency sign
        // on an amount; not the other way round.
        {"10 %", "\u20ac10", "20$",
         "figure\trate\t10\nfigure\tloan\t10\nfigure\tpayment\t20\n"},
        {"\u20ac10", "10%", "20",
         rate("not_a_number", "\u20ac10") +
             amount("loan", "not_a_number", "10%") + "figure\tpayment\t20\n"},
    };
    for (const field_case& c : cases) {
        page_texts texts{{c.rate, c.loan, c.payment, ""}, "4"};
        texts.marks.group = ""; // the plain form alone: 1000000000
        EXPECT_EQ(page_text(texts).substr(0, c.lines.size() + 14),
                  c.lines + "study_years\t4\n")
            << c.rate;
    }
    // At the limits, and -0, the table is there.
    EXPECT_NE(page("30", "1e9", "-0").find("row\t10\t"), std::string::npos);
}

// A loan, a payment, a rise or an extra payment of -0 is one of 0: no
// "-0.00" borrowed in the tables or the downloads, no rise said to have
// too many decimals.
TEST(WebInterface, MinusZeroIsZero)
{
    page_texts texts{{"5", "-0", "-0,00", "10"}, "4"};
    texts.marks = {",", ".", 3, 3};
    texts.fields[field_index("rise")] = "-0";
    texts.fields[field_index("extra")] = "3\t-0";
    const std::string answer = page_text(texts);
    EXPECT_EQ(lines_of(answer, "figure"), "figure\trate\t5\n"
                                          "figure\tloan\t0\n"
                                          "figure\tpayment\t0\n"
                                          "figure\trise\t0\n"
                                          "figure\textra\t3:0\n"
                                          "figure\tclear_in\t10\n");
    EXPECT_EQ(lines_of(answer, "error"), "");
    EXPECT_EQ(answer.find("-0"), std::string::npos);
    for (const page_download download :
         {page_download::table, page_download::schedule,
          page_download::clearing}) {
        const std::string csv = page_csv(texts, download);
        EXPECT_NE(csv, "");
        EXPECT_EQ(csv.find("-0"), std::string::npos) << csv;
    }
}

// In the reader's language: the figures as it writes them, its limits and
// its example; where the two readings differ, the figure says so.
TEST(WebInterface, FiguresInTheReadersLanguage)
{
    page_texts texts{{"10,5", "1.000", "2.000,50", ""}, ""};
    texts.marks = {",", ".", 3, 3};
    const std::string german = page_text(texts);
    // Small figures in the plain form too, without an exponent.
    EXPECT_NE(page("2.5e-5", "1e9", "0.1")
                  .find("figure\trate\t0.000025\n"
                        "figure\tloan\t1000000000\n"
                        "figure\tpayment\t0.1\n"),
              std::string::npos);
    EXPECT_EQ(german.substr(0, german.find("row\t")),
              "figure\trate\t10.5\n"
              "figure\tloan\t1000\tdiffer\n"
              "figure\tpayment\t2000.5\n");
    // From the address, the plain form wins: a loan of 1.
    texts.from_address = from_address_bit("loan");
    EXPECT_NE(page_text(texts).find("figure\tloan\t1\tdiffer\n"),
              std::string::npos);
    texts.fields[field_index("loan")] = "2e9";
    EXPECT_NE(
        page_text(texts).find("error\tloan\tabove_limit\t2e9\t0\t1000000000\n"),
        std::string::npos);
    // Grouped with a space, as in Spain, not in the reader's way: read,
    // and noted; a text no reading takes is refused.
    texts.from_address = 0;
    texts.fields[field_index("loan")] = "1\u202f000";
    EXPECT_NE(page_text(texts).find("figure\tloan\t1000\tdiffer\n"),
              std::string::npos);
    texts.fields[field_index("loan")] = "1\u202f00";
    EXPECT_NE(page_text(texts).find(
                  "error\tloan\tnot_a_number\t1\u202f00\t0\t1000000000\n"),
              std::string::npos);
}

// A point followed by three digits, for a reader whose decimal mark is a
// comma, groups digits unless the field cannot take the number it makes
// and can take the decimal one: a rate of 3.125 is no 3125.
TEST(WebInterface, AnAmbiguousMarkIsReadAsTheFieldCanTakeIt)
{
    page_texts texts{{"3.125", "3.125", "1.000", ""}, ""};
    texts.marks = {",", "\u202f", 3, 3}; // French
    EXPECT_EQ(lines_of(page_text(texts), "figure"),
              "figure\trate\t3.125\tdiffer\n"
              "figure\tloan\t3125\tdiffer\n"
              "figure\tpayment\t1000\tdiffer\n");
    // Above the limit either way: refused as typed.
    texts.fields[field_index("rate")] = "31.000";
    EXPECT_NE(
        page_text(texts).find("error\trate\tabove_limit\t31.000\t0\t30\n"),
        std::string::npos);
}

// Marks no language has are taken as the plain form's, so that no message
// carries a line break or a tab into the answer's lines; group sizes no
// language has count as threes.
TEST(WebInterface, MarksNoLanguageHasAreThePlainForms)
{
    // Read as points grouping digits, which the page notes, since a point
    // is not the plain form's group mark.
    const std::string plain = "figure\tloan\t1234567\tdiffer";
    const struct {
        number_marks marks;
        std::string loan; // the line of the loan "1.234.567"
    } cases[] = {
        {{".", "\n", 3, 3}, plain},
        {{"\t", ",", 3, 3}, plain},
        {{"", ",", 3, 3}, plain},
        {{",", ".", 0, -7}, "figure\tloan\t1234567"},
        {{",", ".", 10, 3}, "figure\tloan\t1234567"},
    };
    for (const auto& c : cases) {
        page_texts texts{{"x", "1.234.567", "1", ""}, ""};
        texts.marks = c.marks;
        const std::string answer = page_text(texts);
        EXPECT_EQ(answer.substr(0, answer.find('\n') + 1),
                  "error\trate\tnot_a_number\tx\t0\t30\n")
            << c.marks.decimal << c.marks.group << c.marks.last_group;
        EXPECT_NE(answer.find("\n" + c.loan + "\n"), std::string::npos)
            << answer;
    }
}

// A debt that neither grows nor falls: nothing paid at rate 0 (4 x 10 =
// 40 left after 50 years), or a payment of exactly a year's interest
// (rate 25 on 4 x 0.25 borrowed: 0.3125, 0.7031..., 1.1914..., 1.7392...;
// rate 0, loan 10, payment 0 is the simplest).
TEST(WebInterface, ADebtThatStaysIsSteady)
{
    EXPECT_EQ(lines_of(page("0", "10", "0"), "row").substr(0, 44),
              "row\t4\t40.00\tsteady\t\t\t40.00\tThe debt keeps on");
    EXPECT_EQ(lines_of(page("0", "10", "0"), "summary"),
              "summary\t4\tsteady\t\t\t\t40.00\t0.80\n");
    // Rate 10 on 100 a year: 510.51 at graduation; a payment of 5 leaves it
    // growing.
    EXPECT_NE(page("10", "100", "5").find("\tgrowing\t"), std::string::npos);
}

// The chosen length of study is read as strictly as the fields.
TEST(WebInterface, StudyYearsAreAPlainWholeNumberOfTheTable)
{
    EXPECT_EQ(lines_of(page("10", "10", "20", "10"), "study_years"),
              "study_years\t10\n");
    EXPECT_NE(page("10", "10", "20", "10").find("year\t32\t"),
              std::string::npos);
    for (const char* bad : {"", "3", "11", "04", "0x4", "4 ", "+4", "4.0"}) {
        EXPECT_EQ(lines_of(page("10", "10", "20", bad), "study_years"), "")
            << bad;
        EXPECT_EQ(lines_of(page("10", "10", "20", bad), "year"), "") << bad;
    }
}

// Rate 10, loan 10, payment 20, 4 study years, by hand: 11, 23.10, 36.41,
// 51.051, then x 1.1 - 20 each year, 1.9237691 paid last. The last field of
// a year is the stored debt itself, for the chart: the hand value within
// the rounding of the doubles.
TEST(WebInterface, ScheduleFollowsTheRows)
{
    const std::string text = page("10", "10", "20", "4");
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
        // The debt's value, then an empty calendar year.
        ASSERT_EQ(line.back(), '\t');
        const std::size_t value_tab = line.rfind('\t', line.size() - 2);
        EXPECT_EQ(line.substr(0, value_tab), year.shown);
        EXPECT_NEAR(std::strtod(line.c_str() + value_tab + 1, nullptr),
                    year.debt, 1e-12);
    }
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "total\t40.00\t61.92\t21.92");
    EXPECT_FALSE(std::getline(lines, line));
    EXPECT_EQ(page("10", "10", "20", "3").find("year\t"), std::string::npos);
}

// The payments that clear each row, from the exact search
// (tests/exact_reference.py --clear-in 10 10 10); they need no payment of
// the user's, and a clear_in that is no whole number of 1 to 50 years has
// its message: a number of years carries no sign, neither a percent nor a
// currency.
TEST(WebInterface, ClearingRowsAreTheConsolesPayments)
{
    const std::string clearing = "clear\t4\t51.05\t8.31\t10\t83.07\n"
                                 "clear\t5\t67.16\t10.93\t10\t109.29\n"
                                 "clear\t6\t84.87\t13.82\t10\t138.08\n"
                                 "clear\t7\t104.36\t16.99\t10\t169.80\n"
                                 "clear\t8\t125.79\t20.48\t10\t204.68\n"
                                 "clear\t9\t149.37\t24.31\t10\t243.10\n"
                                 "clear\t10\t175.31\t28.54\t10\t285.26\n";
    const std::string with_payment = page("10", "10", "20", "", "10");
    EXPECT_EQ(with_payment.substr(with_payment.find("clear\t")), clearing);
    EXPECT_EQ(page("10", "10", "", "", "10"),
              "figure\trate\t10\nfigure\tloan\t10\n"
              "error\tpayment\tnot_a_number\t\t0\t1000000000\n"
              "figure\tclear_in\t10\n" +
                  clearing);
    // A row's years of payments are its own, not the years asked: at rate
    // 0, 4 x 0.2575 = 1.03 needs 0.03 a year (0.02 x 50 is too little),
    // 34 payments of 0.03 and a last one of 0.01.
    const std::string small = page("0", "0.2575", "", "", "50");
    EXPECT_EQ(small.substr(small.find("clear\t"), 26),
              "clear\t4\t1.03\t0.03\t35\t1.03\n");
    EXPECT_EQ(page("10", "10", "20", "", "").find("clear"), std::string::npos);
    // Any form of a whole number, as the other fields take it.
    for (const char* good : {" 10", "+10", "10.0", "1e1", "10 "}) {
        const std::string text = page("10", "10", "20", "", good);
        EXPECT_EQ(text.substr(text.find("clear\t")), clearing) << good;
        EXPECT_NE(text.find("figure\tclear_in\t10\n"), std::string::npos);
    }
    for (const char* bad :
         {"0", "51", "1.5", "x", "-1", "1e400", "5%", "10 \u20ac"}) {
        EXPECT_EQ(page("10", "10", "20", "", bad).find("clear\t"),
                  std::string::npos)
            << bad;
        EXPECT_NE(page("10", "10", "20", "", bad)
                      .find("error\tclear_in\tnot_whole_in_range\t" +
                            std::string(bad) + "\t1\t50\n"),
                  std::string::npos)
            << bad;
    }
    EXPECT_EQ(page("-1", "10", "20", "", "10").find("clear\t"),
              std::string::npos);
}

// With the first year of study, each year of the schedule has its
// calendar year, and the summary the year the debt is cleared: 4 study
// years from 2026 and 4 years of payments, the last in 2033; or the year
// the payments reach their limit, 50 years after 4 study years from 2026.
TEST(WebInterface, CalendarYearsFollowTheFirstYearOfStudy)
{
    page_texts texts{{"10", "10", "20", ""}, "4"};
    texts.fields[field_index("start")] = "2026";
    const std::string text = page_text(texts);
    EXPECT_NE(text.find("figure\tstart\t2026\n"), std::string::npos);
    EXPECT_NE(text.find("last_year\t2033\n"), std::string::npos);
    EXPECT_NE(text.find("year\t1\tstudy\t10.00\t\t11.00\t11\t2026\n"),
              std::string::npos);
    EXPECT_NE(text.find("year\t8\trepayment\t\t1.92\t0.00\t0\t2033\n"),
              std::string::npos);
    // Rate 0, loan 100, payment 1: not repaid in 50 years.
    page_texts aborted{{"0", "100", "1", ""}, ""};
    aborted.fields[field_index("start")] = " 1900";
    EXPECT_EQ(lines_of(page_text(aborted), "last_year"), "last_year\t1953\n");
    // A whole number of 1900 to 2200 in any form; else a message, and no
    // calendar year anywhere.
    for (const char* good : {"2200", "+2026", "2.026e3"}) {
        texts.fields[field_index("start")] = good;
        EXPECT_NE(page_text(texts).find("last_year\t"), std::string::npos)
            << good;
    }
    for (const char* bad : {"1899", "2201", "2026.5", "x", "-2026"}) {
        texts.fields[field_index("start")] = bad;
        const std::string refused = page_text(texts);
        EXPECT_NE(refused.find("error\tstart\tnot_whole_in_range\t" +
                               std::string(bad) + "\t1900\t2200\n"),
                  std::string::npos)
            << bad;
        EXPECT_EQ(refused.find("last_year"), std::string::npos) << bad;
        EXPECT_NE(refused.find("\t11\t\n"), std::string::npos) << bad;
    }
}

// Two plans side by side. Plan B pays 25 instead of 20 on the worked
// example: after 4 study years 51.051 x 1.1 - 25 = 31.1561, x 1.1 - 25 =
// 9.27171, x 1.1 = 10.198881 paid last: 3 years, 60.198881 in all, 20.20 of
// it interest, against 4 years, 61.9237691 and 21.92: a year sooner, 1.72
// less in all and in interest (the amounts as shown).
TEST(WebInterface, PlansCompared)
{
    page_texts texts{{"10", "10", "20", ""}, ""};
    texts.fields[field_index("rate_b")] = "10";
    texts.fields[field_index("loan_b")] = "10";
    texts.fields[field_index("payment_b")] = "25";
    const std::string compared = lines_of(page_text(texts), "compare");
    EXPECT_EQ(compared.substr(0, compared.find('\n') + 1),
              "compare\t4\trepaid\t4\t61.92\t21.92\trepaid\t3\t60.20\t20."
              "20\t-1\t-1.72\t-1.72\n");
    EXPECT_EQ(std::count(compared.begin(), compared.end(), '\n'), 7);
    // The same plan twice: nothing between them.
    texts.fields[field_index("payment_b")] = "20";
    const std::string same = lines_of(page_text(texts), "compare");
    EXPECT_EQ(same.substr(0, same.find('\n') + 1),
              "compare\t4\trepaid\t4\t61.92\t21.92\trepaid\t4\t61.92\t21."
              "92\t0\t0.00\t0.00\n");
    // Plan A pays less: the differences are B's more. Plan B that never
    // repays (1 a year against 5.11 of interest): no differences.
    texts.fields[field_index("payment")] = "25";
    EXPECT_NE(page_text(texts).find("\t1\t1.72\t1.72\n"), std::string::npos);
    texts.fields[field_index("payment_b")] = "1";
    const std::string growing = lines_of(page_text(texts), "compare");
    EXPECT_EQ(growing.substr(0, growing.find('\n') + 1),
              "compare\t4\trepaid\t3\t60.20\t20.20\tgrowing\t\t\t\t\t\t\n");
    // A plan B figure that is no good has its message, and no comparison;
    // without plan B's figures, nothing is said of them.
    texts.fields[field_index("rate_b")] = "x";
    texts.fields[field_index("loan_b")] = "";
    const std::string refused = page_text(texts);
    EXPECT_EQ(lines_of(refused, "compare"), "");
    EXPECT_NE(refused.find("error\trate_b\tnot_a_number\tx\t0\t30\n"),
              std::string::npos);
    EXPECT_NE(refused.find("error\tloan_b\tnot_a_number\t\t0\t1000000000\n"),
              std::string::npos);
    EXPECT_NE(refused.find("figure\tpayment_b\t1\n"), std::string::npos);
    texts.fields[field_index("rate_b")] = "31";
    EXPECT_NE(page_text(texts).find("error\trate_b\tabove_limit\t31\t0\t30\n"),
              std::string::npos);
    texts.fields[field_index("rate_b")] = texts.fields[field_index("loan_b")] =
        texts.fields[field_index("payment_b")] = "";
    EXPECT_EQ(page_text(texts).find("_b\t"), std::string::npos);

    // The difference is that of the amounts shown: 4 x 0.0013 = 0.0052
    // shows as 0.01, 4 x 0.0012 = 0.0048 as 0.00, so B pays 0.01 less
    // (the exact difference, 0.0004, would show as -0.00).
    const page_texts small{{"0", "0.0013", "1", "", "", "0", "0.0012", "1"},
                           ""};
    const std::string tiny = lines_of(page_text(small), "compare");
    EXPECT_EQ(tiny.substr(0, tiny.find('\n') + 1),
              "compare\t4\trepaid\t1\t0.01\t0.00\trepaid\t1\t0.00\t0.00\t0\t-"
              "0.01\t0.00\n");
}

// Plan B's figures are read as plan A's are, each by its field's rules: a
// rate may carry a percent sign and an amount a currency, a figure from
// the address is read in the plain form whatever the reader's marks, and a
// figure that is no good has its message and leaves no comparison. Plan A
// is the worked example (rate 10, loan 10, payment 20: for 4 study years 4
// years of payments, 61.92 in all, 21.92 of it interest); the reader is
// German.
TEST(WebInterface, PlanBIsReadAsPlanAIs)
{
    const std::string plan_a_lines =
        "figure\trate\t10\nfigure\tloan\t10\nfigure\tpayment\t20\n";
    const std::string plan_a = "compare\t4\trepaid\t4\t61.92\t21.92\t";
    const auto amount_error = [](const char* field, const char* code,
                                 const char* text) {
        return std::string("error\t") + field + "\t" + code + "\t" + text +
               "\t0\t1000000000\n";
    };
    const struct {
        const char* rate_b;
        const char* loan_b;
        const char* payment_b;
        unsigned from_address;
        std::string lines;    // plan B's fields'
        std::string compared; // the comparison for 4 study years, or none
    } cases[] = {
        // Paying 25 instead of 20 (PlansCompared): a year sooner, 1.72
        // less in all and in interest.
        {"10 %", "\u20ac 10", "25 \u20ac", 0,
         "figure\trate_b\t10\nfigure\tloan_b\t10\nfigure\tpayment_b\t25\n",
         plan_a + "repaid\t3\t60.20\t20.20\t-1\t-1.72\t-1.72\n"},
        // A loan of 1 from the address: 1.1, 2.31, 3.641, 5.1051 after 4
        // study years, 5.61561 paid in one year, 1.61561 of it interest.
        {"10", "1.000", "20", from_address_bit("loan_b"),
         "figure\trate_b\t10\nfigure\tloan_b\t1\tdiffer\n"
         "figure\tpayment_b\t20\n",
         plan_a + "repaid\t1\t5.62\t1.62\t-3\t-56.30\t-20.30\n"},
        // Typed, it is a thousand: 5105.10 at graduation, whose 510.51 of
        // interest a payment of 20 never catches up with.
        {"10", "1.000", "20", 0,
         "figure\trate_b\t10\nfigure\tloan_b\t1000\tdiffer\n"
         "figure\tpayment_b\t20\n",
         plan_a + "growing\t\t\t\t\t\t\n"},
        // No payment of plan B's that is any good, and no comparison.
        {"10", "10", "x", 0,
         "figure\trate_b\t10\nfigure\tloan_b\t10\n" +
             amount_error("payment_b", "not_a_number", "x"),
         ""},
        {"10", "10", "25 %", 0,
         "figure\trate_b\t10\nfigure\tloan_b\t10\n" +
             amount_error("payment_b", "not_a_number", "25 %"),
         ""},
        {"10", "10", "-5", 0,
         "figure\trate_b\t10\nfigure\tloan_b\t10\n" +
             amount_error("payment_b", "negative", "-5"),
         ""},
        {"10", "10", "", 0,
         "figure\trate_b\t10\nfigure\tloan_b\t10\n" +
             amount_error("payment_b", "not_a_number", ""),
         ""},
    };
    for (const auto& c : cases) {
        page_texts texts{{"10", "10", "20", ""}, ""};
        texts.marks = {",", ".", 3, 3};
        texts.fields[field_index("rate_b")] = c.rate_b;
        texts.fields[field_index("loan_b")] = c.loan_b;
        texts.fields[field_index("payment_b")] = c.payment_b;
        texts.from_address = c.from_address;
        const std::string answer = page_text(texts);
        SCOPED_TRACE(std::string(c.rate_b) + " | " + c.loan_b + " | " +
                     c.payment_b);
        EXPECT_EQ(answer.substr(0, answer.find("row\t")),
                  plan_a_lines + c.lines);
        const std::string compared = lines_of(answer, "compare");
        EXPECT_EQ(compared.substr(0, compared.find('\n') + 1), c.compared);
    }
}

// What the console writes to standard output for these arguments.
std::string console_output(const std::vector<const char*>& arguments)
{
    std::vector<const char*> argv{"studyloan"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream errors;
    run_request(parse_command_line(static_cast<int>(argv.size()), argv.data()),
                in, out, errors);
    return out.str();
}

// The page's downloads are the console's CSV for the same figures, as the
// reader wrote them; nothing where the figures a download needs are not
// all good.
TEST(WebInterface, DownloadsAreTheConsolesCsv)
{
    using namespace worked_examples;
    page_texts texts{{"10", "10", "20", "10"}, "4"};
    EXPECT_EQ(page_csv(texts, page_download::table),
              console_output({"--csv", "10", "10", "20"}));
    // By hand: 10 borrowed at the start of each study year, a year's 10 %
    // on it; then 20 a year off the debt after its year's interest.
    EXPECT_EQ(page_csv(texts, page_download::schedule)
                  .substr(0, csv_schedule_header.size() + 75),
              csv_schedule_header +
                  "1,study,10.00,0.00,11.00\n2,study,10.00,0.00,23.10\n"
                  "3,study,10.00,0.00,36.41\n");
    EXPECT_EQ(page_csv(texts, page_download::schedule),
              console_output({"--csv", "--schedule", "4", "10", "10", "20"}));
    EXPECT_EQ(page_csv(texts, page_download::clearing),
              console_output({"--csv", "--clear-in", "10", "10", "10"}));
    EXPECT_EQ(page_csv(texts, page_download::clearing)
                  .substr(0, csv_clearing_header.size() + 31),
              csv_clearing_header + "10,10,10,4,51.05,8.31,10,83.07\n");

    // Read the reader's way: 1.000,5 in German is 1000.5.
    page_texts german{{"2,5", "1.000,5", "1.234", ""}, "7"};
    german.marks = {",", ".", 3, 3};
    EXPECT_EQ(page_csv(german, page_download::table),
              console_output({"--csv", "2.5", "1000.5", "1234"}));
    EXPECT_EQ(
        page_csv(german, page_download::schedule),
        console_output({"--csv", "--schedule", "7", "2.5", "1000.5", "1234"}));

    const struct {
        page_texts texts;
        page_download download;
    } nothing[] = {
        {{{"10", "10", "x", "10"}, "4"}, page_download::table},
        {{{"10", "10", "x", "10"}, "4"}, page_download::schedule},
        {{{"10", "10", "20", "10"}, "11"}, page_download::schedule},
        {{{"10", "10", "20", ""}, ""}, page_download::schedule},
        {{{"10", "10", "20", ""}, "4"}, page_download::clearing},
        {{{"10", "10", "20", "51"}, "4"}, page_download::clearing},
        {{{"31", "10", "20", "10"}, "4"}, page_download::clearing},
    };
    for (const auto& c : nothing) {
        EXPECT_EQ(page_csv(c.texts, c.download), "")
            << c.texts.fields[field_index("payment")] << " "
            << c.texts.fields[field_index("clear_in")] << " "
            << c.texts.study_years;
    }
    // The payment is not needed for the payments that clear.
    EXPECT_EQ(page_csv({{"10", "10", "x", "10"}, ""}, page_download::clearing),
              console_output({"--csv", "--clear-in", "10", "10", "10"}));
}

// A plan, worked by hand at rate 0 (the debt is the loans' sum): 300 a
// year and 200 more in the first repayment year clear 1000 in 3 years
// (500, 300, 200) against 4 at 300 alone; an extra payment in year 9
// comes after the debt is repaid. The downloads are the console's CSV for
// the same plan, the figures read the reader's way.
TEST(WebInterface, PlansSayWhatTheySave)
{
    page_texts texts{{"0", "250", "300", ""}, "4"};
    texts.fields[field_index("extra")] = "1\t200\n9\t 50 ";
    const std::string answer = page_text(texts);
    EXPECT_EQ(lines_of(answer, "figure"),
              "figure\trate\t0\nfigure\tloan\t250\nfigure\tpayment\t300\n"
              "figure\textra\t1:200,9:50\n");
    const std::string rows = lines_of(answer, "row");
    EXPECT_EQ(rows.substr(0, rows.find('\n') + 1),
              "row\t4\t1000.00\trepaid\t3\t1000.00\t\t\t1\t0.00\n");
    EXPECT_EQ(lines_of(answer, "summary"),
              "summary\t4\trepaid\t3\t1000.00\t0.00\t\t\t1\t0.00\trepaid\n");
    EXPECT_EQ(lines_of(answer, "not_made"), "not_made\t9\n");
    const std::string years = lines_of(answer, "year");
    EXPECT_NE(
        years.find("year\t5\trepayment\t\t300.00\t500.00\t500\t\t200.00\n"),
        std::string::npos);
    EXPECT_NE(years.find("year\t7\trepayment\t\t200.00\t0.00\t0\t\n"),
              std::string::npos);

    // Plans the reader's way: a rise of 2,5 % and 1.000,5 extra in German.
    page_texts german{{"5", "1.000", "1.200", "10"}, "6"};
    german.marks = {",", ".", 3, 3};
    german.fields[field_index("rise")] = "2,5";
    german.fields[field_index("extra")] = "2\t1.000,5\n\t\n12\t0,125";
    EXPECT_NE(page_text(german).find("figure\trise\t2.5\n"), std::string::npos);
    EXPECT_NE(page_text(german).find("figure\textra\t2:1000.5,12:0.125\n"),
              std::string::npos);
    const std::vector<const char*> plan = {"--rise",   "2.5",     "--extra",
                                           "2=1000.5", "--extra", "12=0.125"};
    const auto with_plan = [&plan](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin() + 1, plan.begin(), plan.end());
        return arguments;
    };
    EXPECT_EQ(page_csv(german, page_download::table),
              console_output(with_plan({"--csv", "5", "1000", "1200"})));
    EXPECT_EQ(page_csv(german, page_download::schedule),
              console_output(with_plan(
                  {"--csv", "--schedule", "6", "5", "1000", "1200"})));
    EXPECT_EQ(
        page_csv(german, page_download::clearing),
        console_output(with_plan({"--csv", "--clear-in", "10", "5", "1000"})));
}

// The worked plan: rate 10, loan 10, payment 20 rising 2.5 % a year,
// extra payments of 10 in repayment year 2 and 5 in year 9, 4 study years
// (51.05 at graduation). By hand: 20.00 in year 1 leaves 36.16; 20.50 and
// the extra 10 in year 2 leave 9.27; 10.20 clears it in year 3, before the
// extra of year 9. The Paid column adds up to 20.00 + 20.50 + 10.20 =
// 50.70, the Extra column to 10.00, and the two to the 60.70 paid in all.
page_texts worked_plan()
{
    page_texts texts{{"10", "10", "20", ""}, "4"};
    texts.fields[field_index("rise")] = "2.5";
    texts.fields[field_index("extra")] = "2\t10\n9\t5";
    return texts;
}

TEST(WebInterface, ScheduleTotalsAreTheirColumnsSums)
{
    const page_texts plan = worked_plan();
    EXPECT_EQ(lines_of(page_text(plan), "total"),
              "total\t40.00\t50.70\t20.70\t10.00\n");
    EXPECT_NE(lines_of(page_text(plan), "summary").find("\t60.70\t20.70\t"),
              std::string::npos);
    // The console's schedule gives the same totals, column by column.
    EXPECT_NE(console_output({"--schedule", "4", "--rise", "2.5", "--extra",
                              "2=10", "--extra", "9=5", "10", "10", "20"})
                  .find("Total borrowed 40.00, paid 50.70, extra payments "
                        "10.00, interest 20.70\n"),
              std::string::npos);
    // A rise alone has no extra payments: no extra total, and the
    // schedule's download no extra column.
    page_texts rise_only = plan;
    rise_only.fields[field_index("extra")] = "";
    const std::string totals = lines_of(page_text(rise_only), "total");
    EXPECT_EQ(std::count(totals.begin(), totals.end(), '\t'), 3) << totals;
    const std::string csv = page_csv(rise_only, page_download::schedule);
    EXPECT_EQ(csv.substr(0, csv.find('\n') + 1),
              worked_examples::csv_schedule_header);
    EXPECT_EQ(csv, console_output({"--csv", "--schedule", "4", "--rise", "2.5",
                                   "10", "10", "20"}));
}

// Plan B is a plan as plan A is: its own rise and extra payments, read by
// the same rules. The worked plan against itself differs in nothing;
// against its three figures alone (the worked example: 4 years, 61.92,
// 21.92 of interest), plan B repays a year later and pays 1.22 more.
TEST(WebInterface, PlanBHasItsOwnRiseAndExtraPayments)
{
    page_texts texts = worked_plan();
    texts.fields[field_index("rate_b")] = "10";
    texts.fields[field_index("loan_b")] = "10";
    texts.fields[field_index("payment_b")] = "20";
    const std::string plan_a = "compare\t4\trepaid\t3\t60.70\t20.70\t";
    const auto first_compare = [](const page_texts& given) {
        const std::string compared = lines_of(page_text(given), "compare");
        return compared.substr(0, compared.find('\n') + 1);
    };
    EXPECT_EQ(first_compare(texts),
              plan_a + "repaid\t4\t61.92\t21.92\t1\t1.22\t1.22\n");
    texts.fields[field_index("rise_b")] = texts.fields[field_index("rise")];
    texts.fields[field_index("extra_b")] = texts.fields[field_index("extra")];
    EXPECT_EQ(first_compare(texts),
              plan_a + "repaid\t3\t60.70\t20.70\t0\t0.00\t0.00\n");
    const std::string answer = page_text(texts);
    EXPECT_NE(answer.find("figure\trise_b\t2.5\n"), std::string::npos);
    EXPECT_NE(answer.find("figure\textra_b\t2:10,9:5\n"), std::string::npos);

    // Plan B's plan that is no good has its message, and no comparison;
    // plan A's table stands.
    const struct {
        const char* rise_b;
        const char* extra_b;
        const char* error;
    } refused[] = {
        {"2.345", "", "error\trise_b\ttoo_many_decimals\t2.345\t0\t20\n"},
        {"-", "", "error\trise_b\tnot_a_number\t-\t0\t20\tunfinished\n"},
        {"", "3\t", "error\textra_b\textra_incomplete\t3\t1\t50\tunfinished\n"},
        {"", "3\t5\n3\t6", "error\textra_b\textra_repeated\t3\t1\t50\n"},
    };
    for (const auto& c : refused) {
        texts.fields[field_index("rise_b")] = c.rise_b;
        texts.fields[field_index("extra_b")] = c.extra_b;
        const std::string bad = page_text(texts);
        SCOPED_TRACE(std::string(c.rise_b) + "|" + c.extra_b);
        EXPECT_EQ(lines_of(bad, "error"), c.error);
        EXPECT_EQ(lines_of(bad, "compare"), "");
        EXPECT_NE(lines_of(bad, "row"), "");
    }
    // Plan B's plan alone opens plan B: its three figures are missing.
    page_texts only_extras = worked_plan();
    only_extras.fields[field_index("extra_b")] = "1\t5";
    EXPECT_NE(page_text(only_extras).find("error\tpayment_b\tnot_a_number"),
              std::string::npos);
}

// What is wrong with a plan's fields, each with its message's code and
// the text it quotes; a plan that is no good gives no table.
TEST(WebInterface, EveryBadPlanHasItsMessage)
{
    const struct {
        const char* rise;
        const char* extra;
        const char* error;
    } cases[] = {
        {"20,5", "", "error\trise\tabove_limit\t20,5\t0\t20\n"},
        {"2.345", "", "error\trise\ttoo_many_decimals\t2.345\t0\t20\n"},
        {"-1", "", "error\trise\tnegative\t-1\t0\t20\n"},
        {"", "0\t5", "error\textra\textra_year\t0\t1\t50\n"},
        {"", "51\t5", "error\textra\textra_year\t51\t1\t50\n"},
        {"", "3\t5\n3\t6", "error\textra\textra_repeated\t3\t1\t50\n"},
        {"", "3\t-5", "error\textra\tnegative\t-5\t0\t1000000000\n"},
        {"", "3\tx", "error\textra\tnot_a_number\tx\t0\t1000000000\n"},
        {"", "3\t", "error\textra\textra_incomplete\t3\t1\t50\tunfinished\n"},
        {"", "\t5", "error\textra\textra_incomplete\t5\t1\t50\tunfinished\n"},
        {"", "3\t1e",
         "error\textra\tnot_a_number\t1e\t0\t1000000000\t"
         "unfinished\n"},
    };
    for (const auto& c : cases) {
        page_texts texts{{"5", "1000", "1200", "10"}, "4"};
        texts.fields[field_index("rise")] = c.rise;
        texts.fields[field_index("extra")] = c.extra;
        const std::string answer = page_text(texts);
        SCOPED_TRACE(std::string(c.rise) + "|" + c.extra);
        EXPECT_EQ(lines_of(answer, "error"), c.error);
        EXPECT_EQ(lines_of(answer, "row"), "");
        EXPECT_EQ(lines_of(answer, "clear"), "");
        EXPECT_EQ(page_csv(texts, page_download::table), "");
    }
    // A line for each year of repayment at most, however empty: a longer
    // list is refused at once, its lines counted.
    page_texts texts{{"5", "1000", "1200", "10"}, "4"};
    texts.fields[field_index("extra")] = std::string(49, '\n');
    EXPECT_EQ(lines_of(page_text(texts), "error"), "");
    texts.fields[field_index("extra")] += "\n";
    EXPECT_EQ(lines_of(page_text(texts), "error"),
              "error\textra\textra_too_many\t51\t1\t50\n");
    EXPECT_EQ(lines_of(page_text(texts), "row"), "");
}

// The plan read from its fields the reader's way: a rise of 2,5 % in
// hundredths, each extra payment in its year, the payment its first; a
// plan that is no good stops the table and the payments that clear.
TEST(WebInterface, PlanFieldsMakeThePlan)
{
    page_texts texts{{"5", "1.000", "1.200", "10"}, "6"};
    texts.marks = {",", ".", 3, 3};
    texts.fields[field_index("rise")] = "2,5";
    texts.fields[field_index("extra")] = "2\t1.000,5\n\t\n12\t0,125";
    const page_figures figures = read_page_figures(texts);
    EXPECT_TRUE(figures.plan_good);
    EXPECT_EQ(figures.plan.rise_hundredths, 250);
    EXPECT_EQ(figures.plan.first_payment, 1200.0);
    EXPECT_EQ(extra_year_bits(figures.plan.extras), (1U << 1U) | (1U << 11U));
    EXPECT_EQ(extra_in(figures.plan.extras, 2), 1000.5);
    EXPECT_EQ(extra_in(figures.plan.extras, 12), 0.125);
    EXPECT_TRUE(has_table(figures));

    texts.fields[field_index("extra")] = "2\t5\n2\t6";
    const page_figures twice = read_page_figures(texts);
    EXPECT_FALSE(twice.plan_good);
    EXPECT_FALSE(has_table(twice));
    EXPECT_FALSE(has_rate_and_loan(twice));
    EXPECT_EQ(extra_year_bits(twice.plan.extras), 0U);
    texts.fields[field_index("extra")] = "";
    texts.fields[field_index("rise")] = "2,555";
    EXPECT_FALSE(read_page_figures(texts).plan_good);
    texts.fields[field_index("rise")] = "";
    EXPECT_TRUE(!plan_columns_of(read_page_figures(texts).plan).savings);
    // A rise of nothing is a good figure, and no plan.
    texts.fields[field_index("rise")] = "0";
    const page_figures none = read_page_figures(texts);
    EXPECT_TRUE(none.plan_good);
    EXPECT_TRUE(!plan_columns_of(none.plan).savings);
}

} // namespace
