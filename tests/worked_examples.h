// What the program must write, from the worked examples of the loan table:
// rate 10, loan 10, payment 20, and rate 0, loan 0.125, payment 1.
#ifndef STUDYLOAN_TESTS_WORKED_EXAMPLES_H
#define STUDYLOAN_TESTS_WORKED_EXAMPLES_H

#include <string>

namespace worked_examples {

const std::string rate_prompt = "Enter interest rate (in %, -ve to stop): ";
const std::string amounts_prompt = "Enter loan and payment amounts: ";
const std::string header =
    " Study Years   Graduation Debt  Payment Years   Total Paid\n"
    "-----------------------------------------------------------\n";

const std::string rows_10_10_20 =
    "     4               51.05              4           61.92\n"
    "     5               67.16              5           86.05\n"
    "     6               84.87              6          116.04\n"
    "     7              104.36              8          154.98\n"
    "     8              125.79             11          208.28\n"
    "     9              149.37             15          288.52\n"
    "    10              175.31             22          439.03\n";

// Halfway cents (0.625, 0.875, 1.125) go to the even neighbour.
const std::string rows_0_eighth_1 =
    "     4                0.50              1            0.50\n"
    "     5                0.62              1            0.62\n"
    "     6                0.75              1            0.75\n"
    "     7                0.88              1            0.88\n"
    "     8                1.00              1            1.00\n"
    "     9                1.12              2            1.12\n"
    "    10                1.25              2            1.25\n";

// The schedule of 4 study years at 10 %, 10 a year, paid off at 20 a year,
// by hand: 11, 23.10, 36.41, 51.05 while studying, then 20 a year off
// 51.05 x 1.1 and so on.
const std::string schedule_4_10_10_20 =
    " Year  Phase             Borrowed            Paid                Debt\n"
    "---------------------------------------------------------------------\n"
    "    1  study                10.00                               11.00\n"
    "    2  study                10.00                               23.10\n"
    "    3  study                10.00                               36.41\n"
    "    4  study                10.00                               51.05\n"
    "    5  repayment                            20.00               36.16\n"
    "    6  repayment                            20.00               19.77\n"
    "    7  repayment                            20.00                1.75\n"
    "    8  repayment                             1.92                0.00\n"
    "Total borrowed 40.00, paid 61.92, interest 21.92\n";

const std::string clearing_header =
    " Study Years   Graduation Debt   Yearly Payment  Payment Years   "
    "Total Paid\n"
    "-----------------------------------------------------------------"
    "-----------\n";

// The payments that clear each row of rate 10, loan 10 within 10 years,
// from the search in exact arithmetic (tests/exact_reference.py
// --clear-in).
const std::string clearing_rows_10_10_within_10 =
    "     4               51.05             8.31             10           "
    "83.07\n"
    "     5               67.16            10.93             10          "
    "109.29\n"
    "     6               84.87            13.82             10          "
    "138.08\n"
    "     7              104.36            16.99             10          "
    "169.80\n"
    "     8              125.79            20.48             10          "
    "204.68\n"
    "     9              149.37            24.31             10          "
    "243.10\n"
    "    10              175.31            28.54             10          "
    "285.26\n";

// The header lines of the three kinds of CSV.
const std::string csv_rows_header =
    "rate,loan,payment,study_years,graduation_debt,payment_years,"
    "total_paid,debt_left,outcome\n";
const std::string csv_schedule_header = "year,phase,borrowed,paid,debt\n";
const std::string csv_clearing_header =
    "rate,loan,clear_in_years,study_years,graduation_debt,payment,"
    "payment_years,total_paid\n";

// A whole table as written after the amounts prompt: a line end, header,
// rule, the rows, and the empty line below.
inline std::string table(const std::string& rows)
{
    return "\n" + header + rows + "\n";
}

} // namespace worked_examples

#endif
