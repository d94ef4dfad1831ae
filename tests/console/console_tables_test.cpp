// The table's rows as the console lays them out: the same columns for
// every outcome, halfway cents to even, and figures wider than their column
// written in full.
#include "console_tables.h"
#include "fixed_point_facet.h"
#include "loan_model.h"
#include "test_terms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <locale>
#include <random>
#include <sstream>
#include <string>

namespace {

std::string row_text(int study_years, double interest_rate, double loan_amount,
                     double payment_amount)
{
    std::ostringstream output;
    set_number_format(output);
    write_row(output, study_years, interest_rate, loan_amount, payment_amount);
    return output.str();
}

TEST(ConsoleTables, KeepsTheColumnsOfEveryOutcome)
{
    struct row_case {
        int study_years;
        double interest_rate, loan_amount, payment_amount;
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

// A plan, worked by hand at rate 0, where the debt is the loans' sum: 250
// a year gives 1000 after 4 years up to 2500 after 10. Paying 300 a year
// and 200 more in the first repayment year clears 1000 in 3 years (500,
// 300, 200) against 4 at 300 alone; 1500 in 5 years as at 300 alone (1500
// is five payments of 300); an extra payment in year 9 comes after every
// row's debt is repaid. Nothing a year never repays, so beside 5000 in the
// first year nothing saved is known.
TEST(ConsoleTables, PlansShowWhatTheySave)
{
    const std::string plan_rule(88, '-');
    const std::string extra_rule(85, '-');
    loan_terms plan = level_loan(0, 0, 300);
    set_extra(plan.extras, 1, 200);
    set_extra(plan.extras, 9, 50);
    loan_terms extras_alone = level_loan(0, 0, 0);
    set_extra(extras_alone.extras, 1, 5000);
    const auto table = [](const loan_terms& shown) {
        std::ostringstream output;
        set_number_format(output);
        write_plan_table(output, with_figures(shown, 0, 250));
        return output.str();
    };
    EXPECT_EQ(
        table(plan),
        " Study Years   Graduation Debt  Payment Years   Total Paid  Years "
        "Saved  Interest Saved\n" +
            plan_rule +
            "\n"
            "     4             1000.00              3         1000.00       "
            "       1            0.00\n"
            "     5             1250.00              4         1250.00       "
            "       1            0.00\n"
            "     6             1500.00              5         1500.00       "
            "       0            0.00\n"
            "     7             1750.00              6         1750.00       "
            "       0            0.00\n"
            "     8             2000.00              6         2000.00       "
            "       1            0.00\n"
            "     9             2250.00              7         2250.00       "
            "       1            0.00\n"
            "    10             2500.00              8         2500.00       "
            "       1            0.00\n"
            "Extra payments after a row's debt is repaid are not made: 4, 5, "
            "6, 7, 8, 9, 10 study years\n");
    EXPECT_EQ(
        table(extras_alone),
        " Study Years   Graduation Debt  Payment Years   Total Paid  Years "
        "Saved  Interest Saved\n" +
            plan_rule +
            "\n"
            "     4             1000.00              1         1000.00\n"
            "     5             1250.00              1         1250.00\n"
            "     6             1500.00              1         1500.00\n"
            "     7             1750.00              1         1750.00\n"
            "     8             2000.00              1         2000.00\n"
            "     9             2250.00              1         2250.00\n"
            "    10             2500.00              1         2500.00\n"
            "Nothing saved is shown where the first payment every year "
            "would not repay the debt.\n");

    std::ostringstream schedule;
    set_number_format(schedule);
    write_plan_schedule(schedule,
                        compute_schedule(with_figures(plan, 0, 250), 4), plan);
    EXPECT_EQ(
        schedule.str(),
        " Year  Phase             Borrowed            Paid           Extra   "
        "             Debt\n" +
            extra_rule +
            "\n"
            "    1  study               250.00                               "
            "               250.00\n"
            "    2  study               250.00                               "
            "               500.00\n"
            "    3  study               250.00                               "
            "               750.00\n"
            "    4  study               250.00                               "
            "              1000.00\n"
            "    5  repayment                           300.00          "
            "200.00              500.00\n"
            "    6  repayment                           300.00            "
            "0.00              200.00\n"
            "    7  repayment                           200.00            "
            "0.00                0.00\n"
            "Total borrowed 1000.00, paid 800.00, extra payments 200.00, "
            "interest 0.00\n"
            "Compared with 300.00 every year and no extra payments: 1 year "
            "sooner, the same interest\n"
            "Extra payments after the debt is repaid are not made: "
            "repayment year 9\n");

    // No payment at all, extras in years 1 and 50 and none in between: the
    // debt of nothing needs no year, so neither is made; beside 5000 in the
    // first year, nothing a year would never repay 1000.
    loan_terms ends = level_loan(0, 0, 0);
    set_extra(ends.extras, 1, 10);
    set_extra(ends.extras, 50, 5);
    std::ostringstream nothing_owed;
    set_number_format(nothing_owed);
    write_plan_schedule(nothing_owed,
                        compute_schedule(with_figures(ends, 0, 0), 4), ends);
    const std::string owed = nothing_owed.str();
    EXPECT_EQ(owed.substr(owed.find("Total")),
              "Total borrowed 0.00, paid 0.00, extra payments 0.00, "
              "interest 0.00\n"
              "Compared with 0.00 every year and no extra payments: the same "
              "number of years, the same interest\n"
              "Extra payments after the debt is repaid are not made: "
              "repayment years 1, 50\n");
    std::ostringstream never;
    set_number_format(never);
    write_plan_schedule(never,
                        compute_schedule(with_figures(extras_alone, 0, 250), 4),
                        extras_alone);
    const std::string level_never = never.str();
    EXPECT_EQ(level_never.substr(level_never.find("Total")),
              "Total borrowed 1000.00, paid 0.00, extra payments 1000.00, "
              "interest 0.00\n"
              "0.00 every year and no extra payments would not repay the "
              "debt.\n");
}

// In the number format a table's rows are put together by hand; the
// stream's own formatting, with the same flags and no fast facet, is the
// judge, on random figures that give every outcome and wide amounts.
TEST(ConsoleTables, RowsPutTogetherAreTheStreamsOwn)
{
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> magnitude(-2.0, 14.0);
    for (int i = 0; i < 2000; ++i) {
        const double rate = static_cast<double>(random() % 1600U) / 100.0;
        const double loan = std::round(std::pow(10.0, magnitude(random)));
        const double payment =
            std::pow(10.0, magnitude(random)) * (i % 9 == 0 ? -1.0 : 1.0);
        std::ostringstream fast;
        set_number_format(fast);
        std::ostringstream standard;
        standard.imbue(std::locale::classic());
        standard << std::setprecision(2)
                 << std::setiosflags(std::ios::fixed | std::ios::showpoint);
        write_table(fast, rate, loan, payment);
        write_table(standard, rate, loan, payment);
        ASSERT_EQ(fast.str(), standard.str())
            << rate << ' ' << loan << ' ' << payment;
    }
}

} // namespace

// The comparison names its base for what differs, and says a cost and a
// saving of nothing as such. The plan: 1000 at rate 0, 476.19 rising 10 %
// (then 523.81), 2 years and 1000.00 in all; what it saves is set by
// hand, so that each line says given figures.
TEST(ConsoleTables, ComparisonSaysWhatDiffersAndWhatItCosts)
{
    loan_terms rising = level_loan(0, 0, 476.19);
    rising.rise_hundredths = 1000;
    loan_terms both = rising;
    set_extra(both.extras, 1, 10);
    const struct {
        const loan_terms* plan;
        plan_savings saved;
        const char* line;
    } cases[] = {
        {&rising,
         {true, 2, 2.5, {}},
         "Compared with 476.19 every year: 2 years sooner, 2.50 less "
         "interest\n"},
        {&rising,
         {true, -1, -0.07, {}},
         "Compared with 476.19 every year: 1 year later, 0.07 more "
         "interest\n"},
        {&rising,
         {true, 1, -3.0, {}},
         "Compared with 476.19 every year: 1 year sooner, 3.00 more "
         "interest\n"},
        // 0.004 less is no cent, either way.
        {&rising,
         {true, 0, 0.004, {}},
         "Compared with 476.19 every year: the same number of years, the "
         "same interest\n"},
        {&rising,
         {true, 0, -0.004, {}},
         "Compared with 476.19 every year: the same number of years, the "
         "same interest\n"},
        {&both,
         {true, 1, 0.0, {}},
         "Compared with 476.19 every year and no extra payments: 1 year "
         "sooner, the same interest\n"},
        {&both,
         {false, 0, 0.0, {50, 100.0, 900.0, repayment_outcome::aborted}},
         "476.19 every year and no extra payments would not repay the "
         "debt.\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream output;
        set_number_format(output);
        repayment_schedule schedule =
            compute_schedule(with_figures(*c.plan, 0, 250), 4);
        schedule.savings = c.saved;
        write_plan_schedule(output, schedule, *c.plan);
        const std::string text = output.str();
        const std::size_t interest = text.find(", interest 0.00\n");
        ASSERT_NE(interest, std::string::npos) << text;
        EXPECT_EQ(text.substr(interest + 16), c.line);
    }
}

// At rate 0, 250 a year is 1000 after 4 study years: an extra payment of
// 1000 in the first year repays it alone, so its payment is 0.00 and a
// note says why; 100 extra leaves 900 to pay, and a negative debt needs
// 0.00 without any extra payment.
TEST(ConsoleTables, ClearingByExtrasAloneIsSaid)
{
    const char note[] = "Where the payment is 0.00, the extra payments alone "
                        "repay the debt in time.\n";
    const struct {
        double loan_amount, extra;
        bool noted;
    } cases[] = {{250, 1000, true}, {250, 100, false}, {-250, 0, false}};
    for (const auto& c : cases) {
        loan_terms plan = level_loan(0, 0, 0);
        set_extra(plan.extras, 1, c.extra);
        std::ostringstream output;
        set_number_format(output);
        write_clearing_table(
            output,
            compute_clearing_table(with_figures(plan, 0, c.loan_amount), 1),
            false);
        const std::string text = output.str();
        EXPECT_EQ(text.find(note) != std::string::npos, c.noted) << text;
        EXPECT_EQ(text.find("     4             1000.00             0.00"
                            "              1         1000.00\n") !=
                      std::string::npos,
                  c.noted)
            << text;
    }
}
