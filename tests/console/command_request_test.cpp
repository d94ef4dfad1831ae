// The request each argument vector makes, and the usage errors it may
// hold.
#include "command_request.h"

#include "argument_words.h"
#include "test_terms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Each case compares every listed field of the request and expects an empty problem, so an option
// that leaks into another field is caught. The cases cover both spellings of a valued option,
// "--schedule=10" and "--schedule 4", and options placed before, between and after the figures.
TEST(CommandRequest, ArgumentVectorsMakeTheirRequests)
{
    const struct {
        const char* arguments;
        command_action action;
        // True whenever "--csv" is given, whatever the action: alone it makes csv_batch, while
        // beside the figures 1, 2 and 3 the action stays figures.
        bool csv;
        // Zero stands for an option that was not given; the same holds for clear_in_years. Neither
        // can be confused with a real value, since the accepted ranges start at 4 and at 1.
        int schedule_years;
        int clear_in_years;
        // Figures stay text, in the order given, with an option's value taken out: "1 --schedule 4
        // 2 --csv 3" leaves 1, 2 and 3. Help and version end the reading where they stand, so "1 2
        // 3 --help" keeps its three figures, "--version 1" has none, and "-h --frobnicate" is no
        // error.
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
        // All cases share the expectations below, so a failure needs the argument string to show
        // which case it came from.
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

// The message is compared in full, so its wording, its ranges and the quoted word are all fixed
// here; a changed limit or phrase in the parser must be changed in these cases too.
TEST(CommandRequest, UsageErrorsSayWhatIsWrong)
{
    const struct {
        const char* arguments;
        // A refused word is quoted as typed: "04" and "+5" fail although their values lie in
        // range, because the spelling counts too. A count covers only what remains after options
        // take their values: in "--schedule 4 1 2" the 4 is the study years, which leaves 2
        // figures of the 3 needed. In "--extra=7=2" the first equals sign ends the option's name
        // and the second parts year from amount, so it repeats year 7.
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
        // A plan: its rise and extra payments.
        {"--rise 20.01 1 2 3", "the rise for \"--rise\" must be a percentage "
                               "from 0 to 20 with at most two decimals: "
                               "\"20.01\""},
        {"--rise=2.345 1 2 3", "the rise for \"--rise\" must be a percentage "
                               "from 0 to 20 with at most two decimals: "
                               "\"2.345\""},
        {"--rise -1 1 2 3", "the rise for \"--rise\" must be a percentage "
                            "from 0 to 20 with at most two decimals: \"-1\""},
        {"--rise . 1 2 3", "the rise for \"--rise\" must be a percentage "
                           "from 0 to 20 with at most two decimals: \".\""},
        {"--rise 1 --rise 1 1 2 3", "option \"--rise\" given more than once"},
        {"1 2 3 --rise", "option \"--rise\" needs the yearly rise in percent"},
        {"--extra 0=5 1 2 3", "the year for \"--extra\" must be a whole "
                              "number from 1 to 50: \"0\""},
        {"--extra 51=5 1 2 3", "the year for \"--extra\" must be a whole "
                               "number from 1 to 50: \"51\""},
        {"--extra =5 1 2 3", "the year for \"--extra\" must be a whole "
                             "number from 1 to 50: \"\""},
        {"--extra 7=1 --extra=7=2 1 2 3",
         "an extra payment for year 7 given more than once"},
        {"--extra 7=-0.01 1 2 3", "the amount for \"--extra\" must be a "
                                  "number of 0 or more: \"-0.01\""},
        {"--extra 7=12a 1 2 3", "the amount for \"--extra\" must be a "
                                "number of 0 or more: \"12a\""},
        {"--extra 7= 1 2 3", "the amount for \"--extra\" must be a "
                             "number of 0 or more: \"\""},
        {"--extra 7=inf 1 2 3", "the amount for \"--extra\" must be a "
                                "number of 0 or more: \"inf\""},
        {"--extra 7 1 2 3", "option \"--extra\" needs YEAR=AMOUNT: \"7\""},
        {"1 2 3 --extra", "option \"--extra\" needs YEAR=AMOUNT"},
        {"--rise 3", "option \"--rise\" needs the figures RATE LOAN PAYMENT"},
        {"--extra 1=1", "option \"--extra\" needs the figures RATE LOAN "
                        "PAYMENT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const command_request request = parse(c.arguments);
        // Only the action and the message are checked after an error; what the other fields then
        // hold is not fixed by this test.
        EXPECT_EQ(request.action, command_action::misuse);
        EXPECT_EQ(request.problem, c.problem);
    }
}

// The plan's options, in either form and any order; the payment stays a
// figure. Without them the plan is level.
TEST(CommandRequest, PlanOptionsMakeThePlan)
{
    const command_request level = parse("1 2 3");
    EXPECT_TRUE(!plan_columns_of(level.plan).savings);

    const struct {
        const char* arguments;
        int rise_hundredths;
        std::uint64_t extra_years;
    } cases[] = {
        {"--rise 3 1 2 3", 300, 0},
        {"--rise=0.5 1 2 3", 50, 0},
        {"--rise .25 1 2 3", 25, 0},
        {"--rise 20 1 2 3", 2000, 0},
        {"--rise 0 1 2 3", 0, 0},
        {"1 --extra 1=100 2 --extra=50=0.5 3", 0,
         1U | (std::uint64_t{1} << 49U)},
        {"--csv --rise 1.5 --extra 2=1e3", 150, 2U},
        {"--clear-in 5 --rise 7 --extra 3=0 1 2", 700, 4U},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const command_request request = parse(c.arguments);
        EXPECT_EQ(request.problem, "");
        EXPECT_EQ(request.plan.rise_hundredths, c.rise_hundredths);
        EXPECT_EQ(extra_year_bits(request.plan.extras), c.extra_years);
    }
    const command_request extras = parse("--extra 1=100 --extra 50=0.5 1 2 3");
    EXPECT_EQ(extra_in(extras.plan.extras, 1), 100.0);
    EXPECT_EQ(extra_in(extras.plan.extras, 50), 0.5);
    EXPECT_EQ(extra_in(parse("--csv --extra 2=1e3").plan.extras, 2), 1000.0);
}

// The options choose the form; without figures, --csv makes a batch and
// no --csv the dialogue.
TEST(CommandRequest, OptionsChooseTheForm)
{
    const struct {
        const char* arguments;
        command_form form;
    } cases[] = {
        {"", command_form::dialogue},
        {"--csv", command_form::csv_batch},
        {"--csv --rise 2 --extra 1=1", command_form::csv_batch},
        {"--clear-in 7 --csv", command_form::csv_clearing_batch},
        {"1 2 3", command_form::table},
        {"--rise 2 1 2 3", command_form::table},
        {"--schedule 4 1 2 3", command_form::schedule},
        {"1 2 3 --csv", command_form::csv_table},
        {"--csv --schedule=5 1 2 3", command_form::csv_schedule},
        {"--clear-in 5 1 2", command_form::clearing_table},
        {"--schedule 4 --clear-in 5 1 2", command_form::clearing_schedule},
        {"--csv --clear-in 5 1 2", command_form::csv_clearing_table},
        {"--schedule 4 1 --csv 2 --clear-in 5",
         command_form::csv_clearing_schedule},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const command_request request = parse(c.arguments);
        EXPECT_EQ(request.problem, "");
        EXPECT_EQ(request.form, c.form);
    }
}

// Each option once more after itself: only --extra may come again (for
// another year), and the repeat is refused before its value is read. The
// answers of their own, --help and --version, answer at the first; after
// "--" the second is a figure.
TEST(CommandRequest, OnlyExtraPaymentsMayBeRepeated)
{
    const struct {
        const char* arguments;
        const char* problem; // "": taken
    } cases[] = {
        {"--csv --csv 1 2 3", "option \"--csv\" given more than once"},
        {"--schedule 4 --schedule=4 1 2 3",
         "option \"--schedule\" given more than once"},
        {"--schedule 4 --schedule", "option \"--schedule\" given more than "
                                    "once"},
        {"--clear-in=9 --clear-in 9 1 2",
         "option \"--clear-in\" given more than once"},
        {"--clear-in 9 --clear-in 0 1 2",
         "option \"--clear-in\" given more than once"},
        {"--rise 1 --rise=1 1 2 3", "option \"--rise\" given more than once"},
        {"--rise 1 --rise 99 1 2 3", "option \"--rise\" given more than once"},
        {"--extra 1=1 --extra=2=1 --extra 3=1 1 2 3", ""},
        {"-h -h", ""},
        {"--help -h", ""},
        {"--version --version", ""},
        {"-- -- 1 2", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(parse(c.arguments).problem, c.problem);
    }
    EXPECT_EQ(
        extra_year_bits(
            parse("--extra 1=1 --extra=2=1 --extra 3=1 1 2 3").plan.extras),
        7U);
    EXPECT_EQ(parse("-- -- 1 2").figures,
              (std::vector<std::string>{"--", "1", "2"}));
}

// Without figures the dialogue takes no option, and a batch no schedule.
// Where several need them, the first in the help's order is named, in any
// order of the arguments.
TEST(CommandRequest, OptionsThatNeedTheFigures)
{
    const std::string rate_loan_payment = "the figures RATE LOAN PAYMENT";
    const std::string rate_loan = "the figures RATE LOAN";
    const command_action batch = command_action::csv_batch;
    const struct {
        const char* arguments;
        std::string problem; // "": taken
        command_action action = command_action::misuse;
    } cases[] = {
        {"--schedule 4", "option \"--schedule\" needs " + rate_loan_payment},
        {"--csv --schedule 4",
         "option \"--schedule\" needs " + rate_loan_payment},
        {"--rise 1 --schedule 4",
         "option \"--schedule\" needs " + rate_loan_payment},
        {"--csv --clear-in 4 --schedule 4",
         "option \"--schedule\" needs " + rate_loan},
        {"--clear-in 4", "option \"--clear-in\" needs " + rate_loan},
        {"--extra 2=1 --clear-in 4",
         "option \"--clear-in\" needs " + rate_loan},
        {"--csv --clear-in 4", "", batch},
        {"--rise 0", "option \"--rise\" needs " + rate_loan_payment},
        {"--extra 2=1 --rise 0",
         "option \"--rise\" needs " + rate_loan_payment},
        {"--csv --rise 0", "", batch},
        {"--extra 2=0", "option \"--extra\" needs " + rate_loan_payment},
        {"--csv --extra 2=0", "", batch},
        {"--csv --clear-in 4 --rise 1 --extra 2=1", "", batch},
        {"--", "", command_action::dialogue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const command_request request = parse(c.arguments);
        EXPECT_EQ(request.problem, c.problem);
        EXPECT_EQ(request.action, c.action);
    }
}

} // namespace
