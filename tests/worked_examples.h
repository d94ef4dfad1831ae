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

// A whole table as written after the amounts prompt: a line end, header,
// rule, the rows, and the empty line below.
inline std::string table(const std::string& rows)
{
    return "\n" + header + rows + "\n";
}

} // namespace worked_examples

#endif
