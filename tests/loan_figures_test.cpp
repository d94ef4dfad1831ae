// The three figures read from their texts, and the rule by which a rate
// carries the dialogue on.
#include "loan_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(LoanFigures, ReadsAllThreeAndFindsTheFirstBadOne)
{
    // A negative rate is reported only when all three texts are numbers: the last row's rate is
    // -1, yet its flag stays false because 1e400 fails.
    struct figures_case {
        loan_figure_texts texts;
        bool all_numbers;
        bool negative_rate;
        std::string first_bad_word; // "" when all three are numbers
    } const cases[] = {
        {{"10", " 10 ", "2e1"}, true, false, ""},
        {{"-0", "-10", "-20"}, true, false, ""}, // negative zero is no negative
        {{"-0.5", "10", "20"}, true, true, ""},
        {{"5", "abc", "x"}, false, false, "abc"},
        {{"", "10", "20"}, false, false, ""},
        {{"-1", "10", "1e400"}, false, false, "1e400"},
    };
    for (const figures_case& c : cases) {
        const loan_figures_reading reading = read_loan_figures(c.texts);
        SCOPED_TRACE(c.texts.rate + " " + c.texts.loan + " " + c.texts.payment);
        EXPECT_EQ(reading.all_numbers, c.all_numbers);
        EXPECT_EQ(reading.negative_rate, c.negative_rate);
        const read_result* failed = first_failed_read(reading);
        // An empty text fails with an empty word, so the null pointer, not the word, tells success
        // from failure.
        EXPECT_EQ(failed == nullptr, c.all_numbers);
        // EXPECT_EQ lets the test run on after a mismatch, so the pointer is checked before it is
        // read.
        if (failed != nullptr) {
            EXPECT_EQ(failed->word, c.first_bad_word);
        }
    }
    // Three different values, each exact as a double, show up swapped fields and allow plain
    // equality.
    const loan_figures figures =
        read_loan_figures({"10", "-10.5", "20"}).figures;
    EXPECT_EQ(figures.interest_rate, 10);
    EXPECT_EQ(figures.loan_amount, -10.5);
    EXPECT_EQ(figures.payment_amount, 20);
}

TEST(LoanFigures, ARateOfZeroOrMoreGoesOn)
{
    EXPECT_TRUE(rate_goes_on({read_status::number, 0.0, {}}));
    EXPECT_TRUE(rate_goes_on({read_status::number, -0.0, {}}));
    EXPECT_TRUE(rate_goes_on({read_status::number, 5.0, {}}));
    // There is no tolerance around zero: even the tiniest negative rate stops the dialogue.
    EXPECT_FALSE(rate_goes_on({read_status::number, -1e-300, {}}));
    // The value 0.0 would pass by itself; the status decides here.
    EXPECT_FALSE(rate_goes_on({read_status::end_of_input, 0.0, {}}));
    EXPECT_FALSE(rate_goes_on({read_status::not_a_number, 0.0, "abc"}));
}

} // namespace
