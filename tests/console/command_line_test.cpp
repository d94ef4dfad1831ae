// The command line in the tests' own process: what carrying out each
// request writes, its messages and its exit status.
#include "command_line.h"

#include "argument_words.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace worked_examples;

struct command_run {
    std::string output;
    std::string errors;
    int status;
};

command_run run_arguments(const std::string& arguments,
                          const std::string& input = "")
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream errors;
    const int status = run_request(parse(arguments), in, out, errors);
    return {out.str(), errors.str(), status};
}

// A row of the clearing table whose debt no whole-cent payment clears.
std::string no_clearing_row(int study_years, const std::string& debt)
{
    std::string row = std::to_string(study_years);
    row.insert(0, 6 - row.size(), ' ');
    std::string debt_column = debt;
    if (debt_column.size() < 19) {
        debt_column.insert(0, 19 - debt_column.size(), ' ');
    }
    return row + " " + debt_column +
           "       No payment in whole cents repays it.\n";
}

TEST(CommandLine, CommandLinesAndTheirAnswers)
{
    const std::string try_help = "Try 'studyloan --help'.\n";
    // Rows of rate 5, loan -100, payment 50 from the exact model: a negative
    // debt is settled in its first repayment year.
    const std::string rows_5_minus_100_50 =
        "     4             -452.56              1         -475.19\n"
        "     5             -580.19              1         -609.20\n"
        "     6             -714.20              1         -749.91\n"
        "     7             -854.91              1         -897.66\n"
        "     8            -1002.66              1        -1052.79\n"
        "     9            -1157.79              1        -1215.68\n"
        "    10            -1320.68              1        -1386.71\n";
    // Rate 5, loan -0.5, payment 20, from the exact model.
    const std::string rows_5_minus_half_20 =
        "     4               -2.26              1           -2.38\n"
        "     5               -2.90              1           -3.05\n"
        "     6               -3.57              1           -3.75\n"
        "     7               -4.27              1           -4.49\n"
        "     8               -5.01              1           -5.26\n"
        "     9               -5.79              1           -6.08\n"
        "    10               -6.60              1           -6.93\n";
    struct command_case {
        std::string arguments;
        std::string output;
        std::string errors;
        int status;
    } const cases[] = {
        // Options are whole words: a word that only starts like one is
        // unknown; an option given twice is a usage error.
        {"--clear-in:10 10 10", "",
         "studyloan: unknown option \"--clear-in:10\"\n" + try_help, 2},
        {"--schedulex 4 10 10 20", "",
         "studyloan: unknown option \"--schedulex\"\n" + try_help, 2},
        {"--schedule 4 --schedule 5 10 10 20", "",
         "studyloan: option \"--schedule\" given more than once\n" + try_help,
         2},
        {"--clear-in=10 --clear-in 10 10 10", "",
         "studyloan: option \"--clear-in\" given more than once\n" + try_help,
         2},
        {"--csv 10 --csv 10 20", "",
         "studyloan: option \"--csv\" given more than once\n" + try_help, 2},
        // A negative rate is quoted as every refused word is: 40 bytes and
        // "...".
        {"-- -1." + std::string(47, '0') + "1 10 20", "",
         "studyloan: the interest rate cannot be negative: \"-1." +
             std::string(37, '0') + "...\"\n" + try_help,
         2},
        // The schedule of one row at the payment that clears it: 4 study
        // years of the worked example at 8.31 a year (the first row of
        // the clearing table above), in exact decimals: 51.051 x 1.1 less
        // 8.31 a year, and the last year's 7.5314... x 1.1.
        {"--clear-in 10 --schedule 4 10 10",
         " Year  Phase             Borrowed            Paid                "
         "Debt\n"
         "-------------------------------------------------------------------"
         "--\n"
         "    1  study                10.00                               "
         "11.00\n"
         "    2  study                10.00                               "
         "23.10\n"
         "    3  study                10.00                               "
         "36.41\n"
         "    4  study                10.00                               "
         "51.05\n"
         "    5  repayment                             8.31               "
         "47.85\n"
         "    6  repayment                             8.31               "
         "44.32\n"
         "    7  repayment                             8.31               "
         "40.44\n"
         "    8  repayment                             8.31               "
         "36.18\n"
         "    9  repayment                             8.31               "
         "31.48\n"
         "   10  repayment                             8.31               "
         "26.32\n"
         "   11  repayment                             8.31               "
         "20.65\n"
         "   12  repayment                             8.31               "
         "14.40\n"
         "   13  repayment                             8.31                "
         "7.53\n"
         "   14  repayment                             8.28                "
         "0.00\n"
         "Total borrowed 40.00, paid 83.07, interest 43.07\n",
         "", 0},
        // The same schedule as CSV.
        {"--csv --clear-in 10 --schedule 4 10 10",
         csv_schedule_header + "1,study,10.00,0.00,11.00\n"
                               "2,study,10.00,0.00,23.10\n"
                               "3,study,10.00,0.00,36.41\n"
                               "4,study,10.00,0.00,51.05\n"
                               "5,repayment,0.00,8.31,47.85\n"
                               "6,repayment,0.00,8.31,44.32\n"
                               "7,repayment,0.00,8.31,40.44\n"
                               "8,repayment,0.00,8.31,36.18\n"
                               "9,repayment,0.00,8.31,31.48\n"
                               "10,repayment,0.00,8.31,26.32\n"
                               "11,repayment,0.00,8.31,20.65\n"
                               "12,repayment,0.00,8.31,14.40\n"
                               "13,repayment,0.00,8.31,7.53\n"
                               "14,repayment,0.00,8.28,0.00\n",
         "", 0},
        // No payment in whole cents clears 400,000,000,000,000 in a year:
        // it would be more cents than a double counts exactly.
        {"--clear-in 1 --schedule 4 0 1e14", "",
         "studyloan: no payment in whole cents repays the debt of 4 study "
         "years\n",
         1},
        {"--csv --clear-in 1 --schedule 4 0 1e14", "",
         "studyloan: no payment in whole cents repays the debt of 4 study "
         "years\n",
         1},
        {"--clear-in 1 0 1e14",
         clearing_header + no_clearing_row(4, "400000000000000.00") +
             no_clearing_row(5, "500000000000000.00") +
             no_clearing_row(6, "600000000000000.00") +
             no_clearing_row(7, "700000000000000.00") +
             no_clearing_row(8, "800000000000000.00") +
             no_clearing_row(9, "900000000000000.00") +
             no_clearing_row(10, "1000000000000000.00"),
         "", 0},
        {"--csv --clear-in 1 0 1e14",
         csv_clearing_header + "0,1e+14,1,4,400000000000000.00,,,\n" +
             "0,1e+14,1,5,500000000000000.00,,,\n" +
             "0,1e+14,1,6,600000000000000.00,,,\n" +
             "0,1e+14,1,7,700000000000000.00,,,\n" +
             "0,1e+14,1,8,800000000000000.00,,,\n" +
             "0,1e+14,1,9,900000000000000.00,,,\n" +
             "0,1e+14,1,10,1000000000000000.00,,,\n",
         "", 0},
        {"10 10 20", header + rows_10_10_20, "", 0},
        {"0 0.125 1", header + rows_0_eighth_1, "", 0},
        {"-- 10 10 20", header + rows_10_10_20, "", 0},
        {"5 -100 50", header + rows_5_minus_100_50, "", 0},
        {"-1 10 20", "",
         "studyloan: the interest rate cannot be negative: \"-1\"\n" + try_help,
         2},
        {"10 10", "",
         "studyloan: too few figures: 2 given, 3 needed (RATE LOAN PAYMENT)\n" +
             try_help,
         2},
        {"10 10 20 30", "",
         "studyloan: too many figures: 4 given, 3 needed (RATE LOAN "
         "PAYMENT)\n" +
             try_help,
         2},
        {"--frobnicate 10 10 20", "",
         "studyloan: unknown option \"--frobnicate\"\n" + try_help, 2},
        {"-x", "", "studyloan: unknown option \"-x\"\n" + try_help, 2},
        {"--schedule 3 10 10 20", "",
         "studyloan: study years for \"--schedule\" must be a whole number "
         "from "
         "4 to 10: \"3\"\n" +
             try_help,
         2},
        {"--schedule=11 10 10 20", "",
         "studyloan: study years for \"--schedule\" must be a whole number "
         "from "
         "4 to 10: \"11\"\n" +
             try_help,
         2},
        {"--schedule", "",
         "studyloan: option \"--schedule\" needs the number of study years\n" +
             try_help,
         2},
        {"--schedule 4", "",
         "studyloan: option \"--schedule\" needs the figures RATE LOAN "
         "PAYMENT\n" +
             try_help,
         2},
        // A lone minus sign is a figure word, not an option, and so is a
        // minus sign before a point; after "--" every word is a figure.
        {"- 10 20", "", "studyloan: not a number: \"-\"\n", 1},
        {"5 -.5 20", header + rows_5_minus_half_20, "", 0},
        {"-- -x 10 20", "", "studyloan: not a number: \"-x\"\n", 1},
        {"--schedule= 10 10 20", "",
         "studyloan: study years for \"--schedule\" must be a whole number "
         "from "
         "4 to 10: \"\"\n" +
             try_help,
         2},
        {"--csv --schedule 4", "",
         "studyloan: option \"--schedule\" needs the figures RATE LOAN "
         "PAYMENT\n" +
             try_help,
         2},
        {"--clear-in 10 10 10", clearing_header + clearing_rows_10_10_within_10,
         "", 0},
        {"--csv --clear-in=25 10 10",
         csv_clearing_header + "10,10,25,4,51.05,5.63,25,140.18\n10,10,25,5,67."
                               "16,7.40,25,184.85\n"
                               "10,10,25,6,84.87,9.36,25,233.03\n10,10,25,7,"
                               "104.36,11.50,25,287.21\n"
                               "10,10,25,8,125.79,13.86,25,346.36\n10,10,25,9,"
                               "149.37,16.46,25,411."
                               "13\n"
                               "10,10,25,10,175.31,19.32,25,482.39\n",
         "", 0},
        {"--clear-in 0 10 10", "",
         "studyloan: years for \"--clear-in\" must be a whole number from 1 "
         "to 50: \"0\"\n" +
             try_help,
         2},
        {"--clear-in=51 10 10", "",
         "studyloan: years for \"--clear-in\" must be a whole number from 1 "
         "to 50: \"51\"\n" +
             try_help,
         2},
        {"--clear-in", "",
         "studyloan: option \"--clear-in\" needs the number of years\n" +
             try_help,
         2},
        {"--clear-in 10", "",
         "studyloan: option \"--clear-in\" needs the figures RATE LOAN\n" +
             try_help,
         2},
        {"--clear-in 10 --schedule 4", "",
         "studyloan: option \"--schedule\" needs the figures RATE LOAN\n" +
             try_help,
         2},
        {"--clear-in 10 5", "",
         "studyloan: too few figures: 1 given, 2 needed (RATE LOAN)\n" +
             try_help,
         2},
        {"--clear-in 10 5 10 20", "",
         "studyloan: too many figures: 3 given, 2 needed (RATE LOAN)\n" +
             try_help,
         2},
        {"--clear-in 10 -- -1 10", "",
         "studyloan: the interest rate cannot be negative: \"-1\"\n" + try_help,
         2},
        {"--clear-in 10 5 abc", "", "studyloan: not a number: \"abc\"\n", 1},
        {"10 5% 20", "", "studyloan: not a number: \"5%\"\n", 1},
        {"10 10 1e400", "", "studyloan: number out of range: \"1e400\"\n", 1},
        {"'10 10' 20 30", "", "studyloan: not a number: \"10 10\"\n", 1},
        {"--schedule 4 10 10 20", schedule_4_10_10_20, "", 0},
        {"--csv --schedule 4 10 10 20",
         csv_schedule_header + "1,study,10.00,0.00,11.00\n"
                               "2,study,10.00,0.00,23.10\n"
                               "3,study,10.00,0.00,36.41\n"
                               "4,study,10.00,0.00,51.05\n"
                               "5,repayment,0.00,20.00,36.16\n"
                               "6,repayment,0.00,20.00,19.77\n"
                               "7,repayment,0.00,20.00,1.75\n"
                               "8,repayment,0.00,1.92,0.00\n",
         "", 0},
    };
    for (const command_case& c : cases) {
        const command_run run = run_arguments(c.arguments);
        EXPECT_EQ(run.output, c.output) << c.arguments;
        EXPECT_EQ(run.errors, c.errors) << c.arguments;
        EXPECT_EQ(run.status, c.status) << c.arguments;
    }

    // Rate 0, loan 100, payment 1: 400 less 1 a year for 50 years; what is
    // left and paid shows for a row that is not repaid.
    const command_run csv = run_arguments("--csv 0 100 1");
    EXPECT_EQ(csv.output.substr(0, 130),
              csv_rows_header + "0,100,1,4,400.00,50,50.00,350.00,aborted\n");

    // Help, short or long: every form of the command line and the ranges
    // of its options, status 0.
    for (const char* help : {"--help", "-h", "10 --help"}) {
        const command_run run = run_arguments(help);
        for (const char* form :
             {"Usage: studyloan\n", "studyloan [PLAN] RATE LOAN PAYMENT\n",
              "studyloan --schedule YEARS [PLAN] RATE LOAN PAYMENT\n",
              "studyloan --csv [--schedule YEARS] [PLAN] RATE LOAN PAYMENT\n",
              "studyloan --csv [PLAN] < FIGURES\n", "--schedule=YEARS",
              "\n  --  ",
              "studyloan [--csv] --clear-in YEARS [--schedule N] [PLAN] RATE "
              "LOAN\n",
              "--rise PERCENT", "(0 to 20", "--extra YEAR=AMOUNT",
              "--clear-in=YEARS", "man studyloan", "YEARS (4 to 10) of study",
              "within YEARS (1 to 50)"}) {
            EXPECT_NE(run.output.find(form), std::string::npos) << help << form;
        }
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(run.status, 0);
    }
}

// A plan in every form, worked by hand at rate 0, where the debt is the
// loans' sum: 250 a year gives 1000 after 4 years up to 2500 after 10.
// Paying 300 a year and 200 more in the first repayment year clears 1000
// in 3 years (500, 300, 200) against 4 at 300 alone; 1500 in 5 years as
// at 300 alone (1500 is five payments of 300); an extra payment in year 9
// comes after every row's debt is repaid.
TEST(CommandLine, PlansInEveryForm)
{
    struct command_case {
        std::string arguments;
        std::string output;
        std::string input;
    } const cases[] = {
        // The schedule at the first payment that clears 1000 in two years
        // rising 10 %: 476.19, then 523.81; 476.19 every year takes three.
        {"--clear-in 2 --schedule 4 --rise 10 0 250",
         " Year  Phase             Borrowed            Paid                "
         "Debt\n" +
             std::string(69, '-') +
             "\n"
             "    1  study               250.00                              "
             "250.00\n"
             "    2  study               250.00                              "
             "500.00\n"
             "    3  study               250.00                              "
             "750.00\n"
             "    4  study               250.00                             "
             "1000.00\n"
             "    5  repayment                           476.19              "
             "523.81\n"
             "    6  repayment                           523.81                "
             "0.00\n"
             "Total borrowed 1000.00, paid 1000.00, interest 0.00\n"
             "Compared with 476.19 every year: 1 year sooner, the same "
             "interest\n",
         ""},
    };
    for (const command_case& c : cases) {
        const command_run run = run_arguments(c.arguments, c.input);
        EXPECT_EQ(run.output, c.output) << c.arguments;
        EXPECT_EQ(run.errors, "") << c.arguments;
        EXPECT_EQ(run.status, 0) << c.arguments;
    }

    // The CSV's plan fields come last: the rise as written, the extras as
    // YEAR:AMOUNT, then what it saves. 300, 330.50, 363 leave 6.50 of 1000.
    const command_run csv =
        run_arguments("--csv --rise 10 --extra 2=0.5 --extra 9=1 0 250 300");
    EXPECT_EQ(
        csv.output.substr(0, csv.output.find('\n', 140) + 1),
        "rate,loan,payment,study_years,graduation_debt,payment_years,"
        "total_paid,debt_left,outcome,rise,extras,years_saved,"
        "interest_saved\n"
        "0,250,300,4,1000.00,4,1000.00,0.00,repaid,10,2:0.5;9:1,0,0.00\n");
    // The first payment of a rising plan: P + 1.1 P clears 1000 in two
    // years from 476.19 (then 523.81).
    const command_run clearing =
        run_arguments("--csv --clear-in 2 --rise 10 0 250");
    EXPECT_EQ(clearing.output.substr(0, clearing.output.find('\n', 100) + 1),
              "rate,loan,clear_in_years,study_years,graduation_debt,payment,"
              "payment_years,total_paid,rise,extras\n"
              "0,250,2,4,1000.00,476.19,2,1000.00,10,\n");
    // A batch takes the plan for every set.
    const command_run batch =
        run_arguments("--csv --extra 1=200", "0 250 300\n0 250 300\n");
    const std::string first_row =
        "0,250,300,4,1000.00,3,1000.00,0.00,repaid,0,1:200,1,0.00\n";
    const std::size_t first = batch.output.find(first_row);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(batch.output.find(first_row, first + 1), std::string::npos);
    EXPECT_EQ(batch.status, 0);
}

// Our own table of clearing payments keeps a blank between its columns
// whatever the figures: 10 % on 1e13 a year gives 51,051,000,000,000.00
// after 4 years, and payments and totals as wide.
TEST(CommandLine, ClearingColumnsStayApartForLargeFigures)
{
    const command_run run = run_arguments("--clear-in 10 10 1e13");
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.output);
    std::string line;
    int rows = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string study_years;
        std::string debt;
        std::string payment;
        std::string years;
        std::string total;
        std::string more;
        fields >> study_years >> debt >> payment >> years >> total;
        if (study_years.empty() || study_years[0] < '0' ||
            study_years[0] > '9') {
            continue;
        }
        ++rows;
        EXPECT_EQ(years, "10") << line;
        EXPECT_FALSE(fields >> more) << line;
        EXPECT_GE(debt.size(), 17U) << line;
        EXPECT_GE(total.size(), 17U) << line;
    }
    EXPECT_EQ(rows, 7);
    EXPECT_NE(run.output.find("     4   51051000000000.00 "), std::string::npos)
        << run.output;
    // A debt of 20 characters still stands apart from its study years; no
    // payment in whole cents clears 51,051,000,000,000,000.00.
    EXPECT_NE(run_arguments("--clear-in 10 10 1e16")
                  .output.find("\n     4 51051000000000000.00       No "),
              std::string::npos);
}

} // namespace

// Every option that takes a value is taken in both forms, and the usage
// text names both.
TEST(CommandLine, HelpNamesEveryFormOfEachOption)
{
    const std::string help = run_arguments("--help").output;
    const struct {
        const char* spaced;
        const char* joined;
        const char* arguments; // the joined form at work
    } cases[] = {
        {"--schedule YEARS", "--schedule=YEARS", "--schedule=4 10 10 20"},
        {"--clear-in YEARS", "--clear-in=YEARS", "--clear-in=5 10 10"},
        {"--rise PERCENT", "--rise=PERCENT", "--rise=2.5 10 10 20"},
        {"--extra YEAR=AMOUNT", "--extra=YEAR=AMOUNT", "--extra=2=10 10 10 20"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(help.find(c.spaced), std::string::npos) << c.spaced;
        EXPECT_NE(help.find(c.joined), std::string::npos) << c.joined;
        EXPECT_EQ(run_arguments(c.arguments).status, 0) << c.arguments;
    }
}

// The help's options, their names and what they do in two columns, as the
// help was written by hand: names that reach the second column stand on a
// line of their own.
TEST(CommandLine, HelpListsTheOptionsInTwoColumns)
{
    const std::string options =
        "  --schedule YEARS, --schedule=YEARS\n"
        "                    the year-by-year schedule for YEARS (4 to 10) of "
        "study\n"
        "  --clear-in YEARS, --clear-in=YEARS\n"
        "                    for each length of study, the smallest yearly "
        "payment in\n"
        "                    whole cents that repays the debt within YEARS (1 "
        "to "
        "50);\n"
        "                    with --rise, the first payment; with --schedule "
        "N, "
        "the\n"
        "                    schedule of N study years at it\n"
        "  --rise PERCENT, --rise=PERCENT\n"
        "                    the payment rises by PERCENT (0 to 20, at most "
        "two\n"
        "                    decimals) each year after the first, in whole "
        "cents\n"
        "  --extra YEAR=AMOUNT, --extra=YEAR=AMOUNT\n"
        "                    an extra payment of AMOUNT in repayment year "
        "YEAR\n"
        "                    (1 to 50); repeatable, once for each year\n"
        "  --csv             comma-separated values with a header line; with "
        "no\n"
        "                    figures, reads sets of RATE LOAN PAYMENT from "
        "standard\n"
        "                    input, without prompts, until its end\n"
        "  -h, --help        show this help and exit\n"
        "      --version     show the version and exit\n"
        "  --                the words after it are figures, even those that "
        "begin\n"
        "                    with '-'\n";
    const std::string help = run_arguments("--help").output;
    // A paragraph of their own, before the exit status.
    const std::size_t start = help.find("\n\n  --schedule YEARS");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(help.substr(start + 2, options.size() + 14),
              options + "\nExit status: ");
}
