// The batches of figures read from a stream and written as CSV.
#include "csv_batch.h"

#include "worked_examples.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace worked_examples;

struct batch_run {
    std::string output;
    std::string errors;
    int status;
};

batch_run run_batch(const std::string& input, int clear_in_years)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream errors;
    const int status =
        clear_in_years == 0
            ? run_csv_batch(in, out, errors)
            : run_csv_clearing_batch(in, out, errors, clear_in_years);
    return {out.str(), errors.str(), status};
}

// The first records of rate 10, loan 10 (and payment 20): the worked
// example's first row in each batch.
const std::string first_set_row = "10,10,20,4,51.05,4,61.92,0.00,repaid\n";
const std::string first_pair_row = "10,10,10,4,51.05,8.31,10,83.07\n";

TEST(CsvBatch, BothBatchesReadAsTheDialogueReads)
{
    const std::string mark = "\xef\xbb\xbf";
    const struct {
        std::string input;
        int clear_in_years;
        std::string first_record; // empty: the header alone
        std::string errors;
        int status;
    } cases[] = {
        // A byte-order mark before the first figure is skipped by both.
        {mark + "10 10 20", 0, first_set_row, "", 0},
        {mark + "10 10", 10, first_pair_row, "", 0},
        {"10 10 20\n-1\n", 0, first_set_row, "", 0},
        {"10 10 -1 99", 10, first_pair_row, "", 0},
        // A byte-order mark anywhere else is a word like any other.
        {"10 " + mark + "10", 10, "",
         "studyloan: not a number: "
         "\"\\xef\\xbb\\xbf10\"\n",
         1},
        // The end of input within a set.
        {"10 10", 0, "",
         "studyloan: input ended before the loan and payment amounts\n", 1},
        {"10", 10, "", "studyloan: input ended before the loan amount\n", 1},
        {"10 10 20 x", 0, first_set_row, "studyloan: not a number: \"x\"\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clear_in_years << " " << c.input);
        const batch_run run = run_batch(c.input, c.clear_in_years);
        const std::string& header =
            c.clear_in_years == 0 ? csv_rows_header : csv_clearing_header;
        EXPECT_EQ(run.output.substr(0, header.size() + c.first_record.size()),
                  header + c.first_record);
        if (c.first_record.empty()) {
            EXPECT_EQ(run.output, header);
        }
        EXPECT_EQ(run.errors, c.errors);
        EXPECT_EQ(run.status, c.status);
    }
}

} // namespace
