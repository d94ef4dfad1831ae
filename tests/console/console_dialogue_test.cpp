#include "console_dialogue.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using worked_examples::amounts_prompt;
using worked_examples::rate_prompt;

struct dialogue_run {
    std::string output;
    std::string errors;
    int status;
};

dialogue_run run_on(const std::string& text)
{
    std::istringstream input(text);
    std::ostringstream output;
    std::ostringstream errors;
    const int status = run_dialogue(input, output, errors);
    return {output.str(), errors.str(), status};
}

const std::string table_10_10_20 =
    worked_examples::table(worked_examples::rows_10_10_20);

// A negative rate or the end of input where a rate is due ends the dialogue with status 0; input
// that stops within a set, or a word that is no number, ends it with status 1. The amounts prompt
// follows only a rate that is accepted, so "-0.001 10 20" shows the rate prompt alone.
TEST(ConsoleDialogue, EndsAndReportsAsInputDictates)
{
    // The same message serves whether both amounts are missing, as after "5", or only the payment,
    // as after "5 100".
    const std::string ended_early =
        "studyloan: input ended before the loan and payment amounts\n";
    struct dialogue_case {
        const char* input;
        std::string output;
        std::string errors;
        int status;
    } const cases[] = {
        {"-1\n", rate_prompt, "", 0},
        {"-0.001 10 20", rate_prompt, "", 0},
        {"", rate_prompt, "", 0},
        {" \n\t\n", rate_prompt, "", 0},
        {"5\n", rate_prompt + amounts_prompt, ended_early, 1},
        {"5 100", rate_prompt + amounts_prompt, ended_early, 1},
        {"abc 10 20", rate_prompt, "studyloan: not a number: \"abc\"\n", 1},
        {"5 1,000 20", rate_prompt + amounts_prompt,
         "studyloan: not a number: \"1,000\"\n", 1},
        {"5 10 20%", rate_prompt + amounts_prompt,
         "studyloan: not a number: \"20%\"\n", 1},
        {"1e400", rate_prompt, "studyloan: number out of range: \"1e400\"\n",
         1},
        {"10 10 20\n-5\n",
         rate_prompt + amounts_prompt + table_10_10_20 + rate_prompt, "", 0},
        {"10 10 20 ",
         rate_prompt + amounts_prompt + table_10_10_20 + rate_prompt, "", 0},
        // The table before a refused word stands; nothing follows it.
        {"10\n10\n20\nten\n",
         rate_prompt + amounts_prompt + table_10_10_20 + rate_prompt,
         "studyloan: not a number: \"ten\"\n", 1},
    };
    for (const dialogue_case& c : cases) {
        const dialogue_run run = run_on(c.input);
        EXPECT_EQ(run.output, c.output) << c.input;
        EXPECT_EQ(run.errors, c.errors) << c.input;
        EXPECT_EQ(run.status, c.status) << c.input;
    }
}

// Negative zero compares equal to zero, so it must not end the dialogue as a rate below zero does,
// and its table must match that of plain zero.
TEST(ConsoleDialogue, RatesOfZeroAndNegativeZeroGoOn)
{
    // Without interest the debt is 10 for each study year, repaid at 10 a year: 4 years give
    // 40.00, cleared in 4 payments that total 40.00.
    const std::string table_0_10_10 =
        "\n"
        " Study Years   Graduation Debt  Payment Years   Total Paid\n"
        "-----------------------------------------------------------\n"
        "     4               40.00              4           40.00\n"
        "     5               50.00              5           50.00\n"
        "     6               60.00              6           60.00\n"
        "     7               70.00              7           70.00\n"
        "     8               80.00              8           80.00\n"
        "     9               90.00              9           90.00\n"
        "    10              100.00             10          100.00\n"
        "\n";
    const dialogue_run run = run_on("0 10 10 -0 10 10 -1");
    EXPECT_EQ(run.output, rate_prompt + amounts_prompt + table_0_10_10 +
                              rate_prompt + amounts_prompt + table_0_10_10 +
                              rate_prompt);
    EXPECT_EQ(run.status, 0);
}

TEST(ConsoleDialogue, StopsReadingOnceOutputIsLost)
{
    std::istringstream input("10 10 20 -1");
    // A stream built without a buffer is bad from the start, so the failure is there before the
    // first prompt.
    std::ostream output(nullptr); // every write fails
    std::ostringstream errors;
    EXPECT_EQ(run_dialogue(input, output, errors), 1);
    EXPECT_EQ(errors.str(), "studyloan: cannot write standard output\n");
    // tellg gives -1 on a failed stream, so 0 also shows that the input never ran into its end.
    EXPECT_EQ(input.tellg(), 0); // nothing was read
}

// Output that records what each flush hands on, as one write call each;
// the flushes after `good_flushes` fail, as a closed pipe's would.
struct recorded_writes : std::streambuf {
    std::string pending;
    std::vector<std::string> writes;
    std::size_t good_flushes = static_cast<std::size_t>(-1);

    int_type overflow(int_type c) override
    {
        pending += traits_type::to_char_type(c);
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending.append(text, static_cast<std::size_t>(count));
        return count;
    }
    int sync() override
    {
        if (!pending.empty()) {
            if (writes.size() == good_flushes) {
                return -1;
            }
            writes.push_back(pending);
            pending.clear();
        }
        return 0;
    }
};

// The pieces of "0 10 10 -1": each prompt, and each line of the table
// and the blank lines around it, handed on by a flush of its own.
std::vector<std::string> pieces_of_0_10_10()
{
    std::vector<std::string> pieces = {rate_prompt, amounts_prompt, "\n",
                                       " Study Years   Graduation Debt  "
                                       "Payment Years   Total Paid\n",
                                       std::string(59, '-') + "\n"};
    const char* const rows[] = {
        "     4               40.00              4           40.00\n",
        "     5               50.00              5           50.00\n",
        "     6               60.00              6           60.00\n",
        "     7               70.00              7           70.00\n",
        "     8               80.00              8           80.00\n",
        "     9               90.00              9           90.00\n",
        "    10              100.00             10          100.00\n",
    };
    pieces.insert(pieces.end(), std::begin(rows), std::end(rows));
    pieces.insert(pieces.end(), {"\n", rate_prompt});
    return pieces;
}

TEST(ConsoleDialogue, FlushesEveryLineAndEveryPrompt)
{
    std::istringstream input("0 10 10 -1");
    recorded_writes written;
    std::ostream output(&written);
    std::ostringstream errors;
    EXPECT_EQ(run_dialogue(input, output, errors), 0);
    EXPECT_EQ(written.writes, pieces_of_0_10_10());
    EXPECT_EQ(errors.str(), "");
}

// A flush that fails within a table makes the stream bad: nothing more is
// handed on, and the dialogue stops there and reports lost output.
TEST(ConsoleDialogue, StopsAtTheFlushThatFails)
{
    const std::vector<std::string> all = pieces_of_0_10_10();
    for (std::size_t good : {std::size_t{2}, std::size_t{3}, std::size_t{7},
                             all.size() - 2}) {
        std::istringstream input("0 10 10 0 10 10 -1");
        recorded_writes written;
        written.good_flushes = good;
        std::ostream output(&written);
        std::ostringstream errors;
        EXPECT_EQ(run_dialogue(input, output, errors), 1) << good;
        EXPECT_EQ(written.writes,
                  std::vector<std::string>(all.begin(), all.begin() + good))
            << good;
        EXPECT_EQ(errors.str(), "studyloan: cannot write standard output\n")
            << good;
    }
}

// A message goes out in one piece, even on a stream that flushes after
// every insertion as standard error does, so that it cannot interleave
// with another writer's.
TEST(ConsoleDialogue, WritesEachMessageInOnePiece)
{
    const std::vector<std::string> expected = {
        "studyloan: not a number: \"abc\"\n"};
    std::istringstream input("abc");
    std::ostringstream output;
    recorded_writes written;
    std::ostream errors(&written);
    // With unitbuf each insertion ends in a flush and so in a call of sync; a message inserted in
    // parts would leave several entries in writes instead of the single one expected.
    errors.setf(std::ios::unitbuf);
    EXPECT_EQ(run_dialogue(input, output, errors), 1);
    EXPECT_EQ(written.writes, expected);
}

} // namespace
