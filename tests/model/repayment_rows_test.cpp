// The table's rows worked out together against each row worked out alone:
// the same bits, NaNs and signs of zero included, on edge cases and on
// random figures, on whichever extended arithmetic the build uses.
#include "repayment_rows.h"

#include "loan_model.h"
#include "loan_terms.h"
#include "repayment_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double largest = std::numeric_limits<double>::max();
constexpr double smallest = std::numeric_limits<double>::denorm_min();

std::uint64_t bits_of(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Whether two results are the same to the last bit.
::testing::AssertionResult same_result(const repayment_result& together,
                                       const repayment_result& alone)
{
    if (together.payment_years == alone.payment_years &&
        bits_of(together.total_payments) == bits_of(alone.total_payments) &&
        bits_of(together.debt) == bits_of(alone.debt) &&
        together.outcome == alone.outcome) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "together " << together.payment_years << " years, paid "
           << together.total_payments << ", debt " << together.debt
           << ", outcome " << static_cast<int>(together.outcome) << "; alone "
           << alone.payment_years << " years, paid " << alone.total_payments
           << ", debt " << alone.debt << ", outcome "
           << static_cast<int>(alone.outcome);
}

// Every row of a level table against accumulate_graduation_debt and
// simulate_repayment for that row alone.
void expect_rows_alone(const loan_table& table, double rate, double loan,
                       double payment)
{
    for (int i = 0; i < table_row_count; ++i) {
        const int study_years = first_study_years + i;
        const double debt = accumulate_graduation_debt(rate, loan, study_years);
        const table_row& row = table.rows[i];
        SCOPED_TRACE("rate " + std::to_string(rate) + ", loan " +
                     std::to_string(loan) + ", payment " +
                     std::to_string(payment) + ", study years " +
                     std::to_string(study_years));
        EXPECT_EQ(row.study_years, study_years);
        EXPECT_EQ(bits_of(row.graduation_debt), bits_of(debt));
        EXPECT_TRUE(
            same_result(row.result, simulate_repayment(rate, debt, payment)));
    }
}

void expect_table_as_rows(double rate, double loan, double payment)
{
    loan_table table{};
    repayment_run::level_rows(rate, loan, payment, table);
    expect_rows_alone(table, rate, loan, payment);
}

// Seven debts of any kind, not only those of one study run, repaid side by
// side against each repaid alone.
void expect_repayments_as_rows(double rate,
                               const double (&debts)[table_row_count],
                               double payment)
{
    loan_table table{};
    for (int i = 0; i < table_row_count; ++i) {
        table.rows[i].graduation_debt = debts[i];
    }
    repayment_run::level_repayments(repayment_run::growth_factor(rate), payment,
                                    table);
    for (int i = 0; i < table_row_count; ++i) {
        SCOPED_TRACE("rate " + std::to_string(rate) + ", debt " +
                     std::to_string(debts[i]) + ", payment " +
                     std::to_string(payment));
        EXPECT_TRUE(same_result(table.rows[i].result,
                                simulate_repayment(rate, debts[i], payment)));
    }
}

// Rates that repay, grow, shrink the debt to nothing or flip its sign, and
// overflow; amounts of every size and kind.
const double edge_rates[] = {0,    10,  5,     4.35,   0.01, -100, -150,
                             -250, 1e6, 1e300, 1e-300, nan,  inf,  -inf};
const double edge_loans[] = {10,       100,  0,       -0.0,  -10,
                             0.125,    12.5, 5234.17, 1e308, largest,
                             smallest, 3e9,  nan,     inf,   -inf};
const double edge_payments[] = {20,      50,       1,     0,       -0.0,
                                -5,      0.004,    0.005, 3120.55, 1e308,
                                largest, smallest, nan,   inf,     -inf};

TEST(RepaymentRows, EdgeCasesAreEachRowsOwnRun)
{
    for (const double rate : edge_rates) {
        for (const double loan : edge_loans) {
            for (const double payment : edge_payments) {
                expect_table_as_rows(rate, loan, payment);
            }
        }
    }
}

// Rows that stop in different years, some at once, some never: the
// lanes leave the run one by one and must keep what they had.
TEST(RepaymentRows, RowsStoppingAtDifferentYearsKeepTheirOwnResults)
{
    const struct {
        double rate;
        double debts[table_row_count];
        double payment;
    } cases[] = {
        // Repaid at once, never started, settled below half a cent,
        // repaid in 50 years, aborted, growing, overflowing.
        {0, {1, 0, 50, 62.5, -3, 1e308, 0.004}, 1},
        {10, {nan, inf, -inf, 0, -0.0, 100, 1e307}, 20},
        {5, {100, 200, 400, 800, 1000, 1e300, largest}, 50},
        // Four payments of 123.45 leave a remainder of binary fractions.
        {0, {493.8, 370.35, 246.9, 123.45, 617.25, 0.01, 123.44}, 123.45},
        // The interest alone takes the debt past the range of a double.
        {1e6, {1, 1e300, largest, smallest, -1e300, 0, 1e-300}, 1},
    };
    for (const auto& set : cases) {
        expect_repayments_as_rows(set.rate, set.debts, set.payment);
    }
}

// Figures as people give them, and doubles of any bits.
TEST(RepaymentRows, RandomFiguresAreEachRowsOwnRun)
{
    std::mt19937_64 random(20270103);
    std::uniform_real_distribution<double> rate_percent(0.0, 20.0);
    std::uniform_real_distribution<double> magnitude(-3.0, 12.0);
    std::uniform_int_distribution<int> choice(0, 9);
    const auto amount = [&]() {
        const double value =
            std::round(std::pow(10.0, magnitude(random)) * 100.0) / 100.0;
        return choice(random) == 0 ? -value : value;
    };
    const auto any_double = [&]() {
        const std::uint64_t bits = random();
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    };
    for (int i = 0; i < 20000; ++i) {
        const bool wild = i % 10 == 0;
        const double rate =
            wild ? any_double()
                 : std::round(rate_percent(random) * 100.0) / 100.0;
        const double loan =
            wild && choice(random) < 5 ? any_double() : amount();
        const double payment =
            wild && choice(random) < 5 ? any_double() : amount();
        expect_table_as_rows(rate, loan, payment);
        if (HasFailure()) {
            return;
        }
    }
}

// Seven unrelated debts at a time, special values among them.
TEST(RepaymentRows, RandomDebtsSideBySideAreEachRowsOwnRun)
{
    std::mt19937_64 random(47);
    std::uniform_real_distribution<double> magnitude(-3.0, 8.0);
    std::uniform_int_distribution<int> choice(0, 19);
    const double specials[] = {0, -0.0, nan, inf, -inf, largest, smallest};
    const auto debt = [&]() {
        const int pick = choice(random);
        if (pick < 7) {
            return specials[pick];
        }
        const double value = std::pow(10.0, magnitude(random));
        return pick == 7 ? -value : value;
    };
    for (int i = 0; i < 20000; ++i) {
        const double rate = std::round(i % 2000 / 100.0 * 100.0) / 100.0;
        double debts[table_row_count];
        for (double& row_debt : debts) {
            row_debt = debt();
        }
        const double payment = std::pow(10.0, magnitude(random));
        expect_repayments_as_rows(rate, debts, payment);
        if (HasFailure()) {
            return;
        }
    }
}

// What a table shows, against the whole runs: every bit the same, but the
// total paid and the last debt of a growing row, on the edge cases and on figures that grow,
// shrink and change sign from year to year (rates of -100 and below).
TEST(RepaymentRows, RowsShownAreTheWholeRunsButAGrowingDebt)
{
    const auto expect_shown_as_whole = [](double rate, double loan,
                                          double payment) {
        loan_table whole{};
        repayment_run::level_rows(rate, loan, payment, whole);
        loan_table shown{};
        repayment_run::level_rows(rate, loan, payment, shown, true);
        for (int i = 0; i < table_row_count; ++i) {
            SCOPED_TRACE("rate " + std::to_string(rate) + ", loan " +
                         std::to_string(loan) + ", payment " +
                         std::to_string(payment) + ", row " +
                         std::to_string(i));
            repayment_result expected = whole.rows[i].result;
            if (expected.outcome == repayment_outcome::growing) {
                expected.total_payments = shown.rows[i].result.total_payments;
                expected.debt = shown.rows[i].result.debt;
            }
            EXPECT_EQ(bits_of(shown.rows[i].graduation_debt),
                      bits_of(whole.rows[i].graduation_debt));
            EXPECT_TRUE(same_result(shown.rows[i].result, expected));
        }
    };
    for (const double rate : edge_rates) {
        for (const double loan : edge_loans) {
            for (const double payment : edge_payments) {
                expect_shown_as_whole(rate, loan, payment);
            }
        }
    }
    std::mt19937_64 random(1103);
    std::uniform_real_distribution<double> magnitude(-3.0, 6.0);
    std::uniform_int_distribution<int> choice(0, 9);
    for (int i = 0; i < 20000; ++i) {
        const double rate = choice(random) == 0
                                ? -100.0 * std::pow(10.0, magnitude(random))
                                : std::round(i % 2500 / 100.0 * 100.0) / 100.0;
        const double loan =
            std::pow(10.0, magnitude(random)) * (choice(random) < 2 ? -1 : 1);
        const double payment =
            std::pow(10.0, magnitude(random)) * (choice(random) < 2 ? -1 : 1);
        expect_shown_as_whole(rate, loan, payment);
        if (HasFailure()) {
            return;
        }
    }
}

// The table the model gives for a level loan is the level rows, with no
// savings worked out.
TEST(RepaymentRows, LevelLoansTableIsItsRowsAlone)
{
    const double figures[][3] = {
        {10, 10, 20}, {5, 100, 50}, {0, 100, 1}, {4.35, 5234.17, 3120.55}};
    for (const auto& set : figures) {
        const loan_table table =
            compute_table(level_loan(set[0], set[1], set[2]));
        expect_rows_alone(table, set[0], set[1], set[2]);
        for (const table_row& row : table.rows) {
            EXPECT_FALSE(row.savings.known);
            EXPECT_EQ(row.savings.level.payment_years, 0);
            EXPECT_EQ(row.savings.level.outcome, repayment_outcome::growing);
        }
    }
}

} // namespace
