// The table's rows as the console lays them out: the same columns for
// every outcome, halfway cents to even, and figures wider than their column
// written in full.
#include "console_tables.h"
#include "fixed_point_facet.h"

#include <gtest/gtest.h>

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

} // namespace
