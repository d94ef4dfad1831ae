// The three figures read from their texts, and the rule by which a rate
// carries the dialogue on.
#include "loan_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

TEST(LoanFigures, ReadsAllThreeAndFindsTheFirstBadOne)
{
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
        EXPECT_EQ(reading.negative_rate, c.negative_rate);
        const read_result* failed = first_failed_read(reading);
        EXPECT_EQ(failed == nullptr, c.all_numbers);
        if (failed != nullptr) {
            EXPECT_EQ(failed->word, c.first_bad_word);
        }
    }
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
    EXPECT_FALSE(rate_goes_on({read_status::number, -1e-300, {}}));
    EXPECT_FALSE(rate_goes_on({read_status::end_of_input, 0.0, {}}));
    EXPECT_FALSE(rate_goes_on({read_status::not_a_number, 0.0, "abc"}));
}

// The stop rule's loop over words given in turn: the sets it hands on, in
// order, and the read that ended it.
TEST(LoanFigures, SetsAreReadUntilTheStopRuleEndsThem)
{
    const read_result end = {read_status::end_of_input, 0.0, {}};
    const auto number = [](double value) {
        return read_result{read_status::number, value, {}};
    };
    const read_result bad = {read_status::not_a_number, 0.0, "x"};
    const struct {
        int figure_count;
        std::vector<read_result> reads;
        int sets_taken_before_loss; // -1: the output is never lost
        std::vector<std::vector<double>> sets;
        read_status end_status;
        bool at_rate;
    } cases[] = {
        {3, {end}, -1, {}, read_status::end_of_input, true},
        {3, {number(-1)}, -1, {}, read_status::number, true},
        {3,
         {number(5), number(1), number(2), number(-0.5)},
         -1,
         {{5, 1, 2}},
         read_status::number,
         true},
        // Negative zero carries it on; so does a second set.
        {3,
         {number(-0.0), number(1), number(2), number(3), number(4), number(5),
          end},
         -1,
         {{-0.0, 1, 2}, {3, 4, 5}},
         read_status::end_of_input,
         true},
        // The end of input, or a bad word, within a set fails it.
        {3,
         {number(5), number(1), end},
         -1,
         {},
         read_status::end_of_input,
         false},
        {2, {number(5), bad}, -1, {}, read_status::not_a_number, false},
        {2,
         {number(5), number(1), bad},
         -1,
         {{5, 1}},
         read_status::not_a_number,
         true},
        // Pairs: two figures a set.
        {2,
         {number(5), number(1), number(6), number(2), end},
         -1,
         {{5, 1}, {6, 2}},
         read_status::end_of_input,
         true},
        // Lost output ends it after the set that found it lost.
        {2,
         {number(5), number(1), number(6), number(2), end},
         0,
         {{5, 1}},
         read_status::output_failed,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.figure_count << " figures, "
                                        << c.reads.size() << " reads");
        std::size_t next = 0;
        std::vector<int> figures_asked;
        std::vector<std::vector<double>> sets;
        const sets_end ended = read_sets(
            c.figure_count,
            [&](int figure) {
                figures_asked.push_back(figure);
                return c.reads.at(next++);
            },
            [&](const double* figures) {
                sets.emplace_back(figures, figures + c.figure_count);
                return c.sets_taken_before_loss < 0 ||
                       static_cast<int>(sets.size()) <=
                           c.sets_taken_before_loss;
            });
        EXPECT_EQ(sets, c.sets);
        EXPECT_EQ(ended.read.status, c.end_status);
        EXPECT_EQ(ended.at_rate, c.at_rate);
        // Each read asks for its place in the set, and nothing is read
        // after the end.
        for (std::size_t i = 0; i < figures_asked.size(); ++i) {
            EXPECT_EQ(
                figures_asked[i],
                static_cast<int>(i % static_cast<std::size_t>(c.figure_count)));
        }
        if (c.end_status != read_status::output_failed) {
            EXPECT_EQ(next, c.reads.size());
        }
    }
}

} // namespace
