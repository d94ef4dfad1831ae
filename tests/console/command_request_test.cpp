// The request each argument vector makes, and the usage errors it may
// hold.
#include "command_request.h"

#include "argument_words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CommandRequest, ArgumentVectorsMakeTheirRequests)
{
    const struct {
        const char* arguments;
        command_action action;
        bool csv;
        int schedule_years;
        int clear_in_years;
        std::vector<std::string> figures;
    } cases[] = {
        {"", command_action::dialogue, false, 0, 0, {}},
        {"--csv", command_action::csv_batch, true, 0, 0, {}},
        {"--csv --clear-in 7", command_action::csv_batch, true, 0, 7, {}},
        {"1 2 3", command_action::figures, false, 0, 0, {"1", "2", "3"}},
        {"--schedule=10 1 2 3",
         command_action::figures,
         false,
         10,
         0,
         {"1", "2", "3"}},
        {"1 --schedule 4 2 --csv 3",
         command_action::figures,
         true,
         4,
         0,
         {"1", "2", "3"}},
        {"--clear-in=50 1 2",
         command_action::figures,
         false,
         0,
         50,
         {"1", "2"}},
        {"--clear-in 1 --schedule 4 1 2",
         command_action::figures,
         false,
         4,
         1,
         {"1", "2"}},
        // Words that begin with a minus sign and a digit or a point are
        // figures; after "--" every word is.
        {"-1 -.5 -2",
         command_action::figures,
         false,
         0,
         0,
         {"-1", "-.5", "-2"}},
        {"-- --csv -x -",
         command_action::figures,
         false,
         0,
         0,
         {"--csv", "-x", "-"}},
        {"1 2 3 --help", command_action::help, false, 0, 0, {"1", "2", "3"}},
        {"-h --frobnicate", command_action::help, false, 0, 0, {}},
        {"--version 1", command_action::version, false, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const command_request request = parse(c.arguments);
        EXPECT_EQ(request.action, c.action);
        EXPECT_EQ(request.csv, c.csv);
        EXPECT_EQ(request.schedule_years, c.schedule_years);
        EXPECT_EQ(request.clear_in_years, c.clear_in_years);
        EXPECT_EQ(request.figures, c.figures);
        EXPECT_EQ(request.problem, "");
    }
}

TEST(CommandRequest, UsageErrorsSayWhatIsWrong)
{
    const struct {
        const char* arguments;
        const char* problem;
    } cases[] = {
        {"--clear-in:10 10 10", "unknown option \"--clear-in:10\""},
        {"--csvx", "unknown option \"--csvx\""},
        {"--Schedule 4 1 2 3", "unknown option \"--Schedule\""},
        {"--schedule 04 1 2 3",
         "study years for \"--schedule\" must be a whole number from 4 to "
         "10: \"04\""},
        {"--clear-in +5 1 2",
         "years for \"--clear-in\" must be a whole number from 1 to 50: "
         "\"+5\""},
        {"--clear-in 50 --clear-in=50 1 2",
         "option \"--clear-in\" given more than once"},
        {"--csv --csv", "option \"--csv\" given more than once"},
        {"--schedule 4 1 2", "too few figures: 2 given, 3 needed (RATE LOAN "
                             "PAYMENT)"},
        {"--clear-in 3", "option \"--clear-in\" needs the figures RATE LOAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const command_request request = parse(c.arguments);
        EXPECT_EQ(request.action, command_action::misuse);
        EXPECT_EQ(request.problem, c.problem);
    }
}

} // namespace
