// Runs the built program as a user or a script would: piped input, real
// descriptors, exit statuses.
#include "test_sizes.h"
#include "worked_examples.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

const std::string program = STUDYLOAN_PROGRAM;
using worked_examples::amounts_prompt;
using worked_examples::header;
using worked_examples::rate_prompt;
using worked_examples::rows_0_eighth_1;
using worked_examples::rows_10_10_20;
using worked_examples::table;

const std::string version = STUDYLOAN_VERSION;

struct program_run {
    std::string output;
    std::string errors;
    int status; // exit status, or 128 + signal
};

std::string file_text(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string scratch_path(const std::string& name)
{
    return testing::TempDir() + "studyloan_e2e_" + std::to_string(getpid()) +
           "_" + name;
}

// Runs the program through the shell with `input` on standard input and
// both outputs captured in files; `redirections` may then reroute or close
// descriptors, `pipeline` may follow the program's output, and
// `environment` (NAME=value ...) is set for the program.
program_run run_program(const std::string& input,
                        const std::string& redirections = "",
                        const std::string& pipeline = "",
                        const std::string& environment = "",
                        const std::string& arguments = "")
{
    const std::string in = scratch_path("in");
    const std::string out = scratch_path("out");
    const std::string err = scratch_path("err");
    std::ofstream(in, std::ios::binary) << input;
    std::string command;
    if (pipeline.empty()) {
        command = "exec env " + environment + " '" + program + "' " +
                  arguments + " <'" + in + "' >'" + out + "' 2>'" + err + "' " +
                  redirections;
    } else {
        // The program's own status, whatever the rest of the pipeline does.
        command = "{ env " + environment + " '" + program + "' " + arguments +
                  " <'" + in + "' 2>'" + err + "' " + redirections +
                  "; echo $? >'" + out + ".status'; } | " + pipeline + " >'" +
                  out + "'";
    }
    const int wait_status = std::system(command.c_str());
    program_run run{file_text(out), file_text(err), -1};
    if (!pipeline.empty()) {
        run.status = std::atoi(file_text(out + ".status").c_str());
    } else if (WIFEXITED(wait_status)) {
        run.status = WEXITSTATUS(wait_status);
    }
    for (const std::string& path : {in, out, err, out + ".status"}) {
        std::remove(path.c_str());
    }
    return run;
}

TEST(EndToEnd, TwoTablesThenNegativeRate)
{
    const program_run run = run_program("10\n10 20\n0 0.125\n1\n-1\n");
    EXPECT_EQ(run.output, rate_prompt + amounts_prompt + table(rows_10_10_20) +
                              rate_prompt + amounts_prompt +
                              table(rows_0_eighth_1) + rate_prompt);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.status, 0);
}

// Equal payments that clear an interest-free debt take as many years as
// there were loans, however the cents fall in binary; and a debt cleared by
// the fiftieth payment is repaid, not aborted.
TEST(EndToEnd, PaymentsThatClearTheDebtExactlyTakeNoExtraYear)
{
    const program_run run = run_program("0 123.45 123.45 0 12.35 0.988 -1");
    const std::string aborted = "       Calcs aborted at 50 years\n";
    EXPECT_EQ(
        run.output,
        rate_prompt + amounts_prompt +
            table(
                "     4              493.80              4          493.80\n"
                "     5              617.25              5          617.25\n"
                "     6              740.70              6          740.70\n"
                "     7              864.15              7          864.15\n"
                "     8              987.60              8          987.60\n"
                "     9             1111.05              9         1111.05\n"
                "    10             1234.50             10         1234.50\n") +
            rate_prompt + amounts_prompt +
            table("     4               49.40             50           49.40\n"
                  "     5               61.75" +
                  aborted + "     6               74.10" + aborted +
                  "     7               86.45" + aborted +
                  "     8               98.80" + aborted +
                  "     9              111.15" + aborted +
                  "    10              123.50" + aborted) +
            rate_prompt);
    EXPECT_EQ(run.status, 0);
}

TEST(EndToEnd, EndsAndReportsAsInputDictates)
{
    struct input_case {
        std::string input;
        std::string output;
        std::string errors;
        int status;
    } const cases[] = {
        {"-1", rate_prompt, "", 0},
        {"", rate_prompt, "", 0},
        {"7\r\n", rate_prompt + amounts_prompt,
         "studyloan: input ended before the loan and payment amounts\n", 1},
        {"nan", rate_prompt, "studyloan: not a number: \"nan\"\n", 1},
        {"5 -1e400 1", rate_prompt + amounts_prompt,
         "studyloan: number out of range: \"-1e400\"\n", 1},
        // A byte-order mark at the very start is skipped, anywhere else
        // it is a word.
        {"\xef\xbb\xbf-1", rate_prompt, "", 0},
        {"5 \xef\xbb\xbf"
         "10 20",
         rate_prompt + amounts_prompt,
         "studyloan: not a number: \"\\xef\\xbb\\xbf10\"\n", 1},
        {"5" + std::string(5000000, '0') + "x", rate_prompt,
         std::string("studyloan: not a number: \"5") + std::string(39, '0') +
             "...\"\n",
         1},
    };
    for (const input_case& c : cases) {
        const program_run run = run_program(c.input);
        EXPECT_EQ(run.output, c.output) << c.input.substr(0, 20);
        EXPECT_EQ(run.errors, c.errors) << c.input.substr(0, 20);
        EXPECT_EQ(run.status, c.status) << c.input.substr(0, 20);
    }
}

// Huge but valid amounts overflow to infinity; the table is still complete.
TEST(EndToEnd, OverflowingAmountsStillGiveSevenRows)
{
    const program_run run = run_program("1e300 1e307 1 -1");
    std::string rows;
    for (int years = 4; years <= 10; ++years) {
        rows += (years < 10 ? "     " : "    ") + std::to_string(years) +
                "                 inf       The debt keeps on growing.\n";
    }
    EXPECT_EQ(run.output, rate_prompt + amounts_prompt + "\n" + header + rows +
                              "\n" + rate_prompt);
    EXPECT_EQ(run.status, 0);
}

TEST(EndToEnd, FailsLoudlyWhenStreamsAreUnusable)
{
    struct stream_case {
        const char* redirections;
        const char* errors;
    } const cases[] = {
        {">/dev/full", "studyloan: cannot write standard output\n"},
        {">&-", "studyloan: cannot write standard output\n"},
        {"<&-", "studyloan: cannot read standard input\n"},
    };
    for (const stream_case& c : cases) {
        const program_run run = run_program("10 10 20 -1\n", c.redirections);
        EXPECT_EQ(run.errors, c.errors) << c.redirections;
        EXPECT_EQ(run.status, 1) << c.redirections;
    }
}

// Endless input that is no number is refused at once, not read to its end.
TEST(EndToEnd, EndlessWordIsRefusedAtOnce)
{
    std::string zeros;
    for (int i = 0; i < 40; ++i) {
        zeros += "\\x00";
    }
    const program_run run = run_program("", "</dev/zero");
    EXPECT_EQ(run.output, rate_prompt);
    EXPECT_EQ(run.errors, "studyloan: not a number: \"" + zeros + "...\"\n");
    EXPECT_EQ(run.status, 1);
}

// A failure that shows only when standard output is closed still fails the
// run; once output has failed, it is reported only once.
TEST(EndToEnd, FailureToCloseOutputIsReported)
{
    // The sanitizers' runtime must otherwise come first of all libraries.
    const std::string preload = std::string("LD_PRELOAD=") +
                                STUDYLOAN_FCLOSE_FAILS +
                                " ASAN_OPTIONS=verify_asan_link_order=0";
    program_run run = run_program("10 10 20 -1", "", "", preload);
    EXPECT_EQ(run.output, rate_prompt + amounts_prompt + table(rows_10_10_20) +
                              rate_prompt);
    EXPECT_EQ(run.errors, "studyloan: cannot write standard output\n");
    EXPECT_EQ(run.status, 1);

    run = run_program("10 10 20 -1", ">/dev/full", "", preload);
    EXPECT_EQ(run.errors, "studyloan: cannot write standard output\n");
    EXPECT_EQ(run.status, 1);
}

#if defined(__SANITIZE_ADDRESS__)
#define STUDYLOAN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STUDYLOAN_ADDRESS_SANITIZER 1
#endif
#endif

// With less and less memory the program either cannot start at all, or
// says it ran out of memory, or runs to its end: it never aborts and never
// blames standard output.
TEST(EndToEnd, OutOfMemoryIsReported)
{
#ifdef STUDYLOAN_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer needs far more address space";
#else
    const std::string complete =
        rate_prompt + amounts_prompt + table(rows_10_10_20) + rate_prompt;
    int out_of_memory = 0;
    for (int kib = 1000; kib <= 40000; kib += 100) {
        const program_run run = run_program(
            "10 10 20 -1", "", "",
            "sh -c 'ulimit -v " + std::to_string(kib) + " && exec \"$0\"'");
        if (run.status == 0) {
            EXPECT_EQ(run.output, complete) << kib << " KiB";
            break;
        }
        if (run.errors == "studyloan: out of memory\n") {
            EXPECT_EQ(run.status, 1) << kib << " KiB";
            ++out_of_memory;
            continue;
        }
        // The loader's own refusal, before the program runs.
        EXPECT_EQ(run.status, 127) << kib << " KiB: " << run.errors;
        EXPECT_EQ(run.output, "") << kib << " KiB";
    }
    EXPECT_GT(out_of_memory, 0);
#endif
}

// A reader that goes away: what it read is the start of the output, and
// the program ends by the broken-pipe signal or, where that signal is
// ignored, with a message and status 1. It never keeps running.
TEST(EndToEnd, ReaderThatGoesAway)
{
    std::string input;
    for (int i = 0; i < 3000; ++i) {
        input += "10 10 20\n";
    }
    const std::string start =
        (rate_prompt + amounts_prompt + "\n" + header).substr(0, 100);

    struct sigpipe_case {
        void (*disposition)(int);
        int status;
        const char* errors;
    } const cases[] = {
        {SIG_DFL, 128 + SIGPIPE, ""},
        {SIG_IGN, 1, "studyloan: cannot write standard output\n"},
    };
    for (const sigpipe_case& c : cases) {
        void (*previous)(int) = std::signal(SIGPIPE, c.disposition);
        const program_run run = run_program(input, "", "head -c 100");
        std::signal(SIGPIPE, previous);
        EXPECT_EQ(run.output, start);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.errors, c.errors);
    }
}

const std::string two_tables_input = "10.5 1000.25 200.5\n0 0.125 1\n-1\n";

// Line ends of CR LF, and a single line of many megabytes, read as usual.
TEST(EndToEnd, UnusualLinesReadAsUsual)
{
    const program_run plain = run_program(two_tables_input);
    ASSERT_EQ(plain.status, 0);
    const std::string inputs[] = {
        "10.5\r\n1000.25 200.5\r\n0\r\n0.125\r\n1\r\n-1\r\n",
        std::string(30000000, ' ') + "10.5\t1000.25 200.5 " +
            std::string(1000000, '\t') + "0 0.125 1 -1",
    };
    for (const std::string& input : inputs) {
        const program_run run = run_program(input);
        EXPECT_EQ(run.output, plain.output);
        EXPECT_EQ(run.errors, "");
        EXPECT_EQ(run.status, 0);
    }
}

// A user's locale with a decimal comma changes nothing: the point stays the
// decimal mark in input and output.
TEST(EndToEnd, LocaleChangesNothing)
{
    const char* german = "de_DE.UTF-8";
    if (std::setlocale(LC_ALL, german) == nullptr) {
        GTEST_SKIP() << german << " is not installed";
    }
    const bool decimal_comma =
        std::string(std::localeconv()->decimal_point) == ",";
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(decimal_comma);

    const program_run plain = run_program(two_tables_input, "", "", "LC_ALL=C");
    const program_run localised =
        run_program(two_tables_input, "", "", std::string("LC_ALL=") + german);
    EXPECT_NE(
        plain.output.find(
            "     9                1.12              2            1.12\n"),
        std::string::npos);
    EXPECT_EQ(localised.output, plain.output);
    EXPECT_EQ(localised.status, 0);
    const program_run comma =
        run_program("10,5 1 1", "", "", std::string("LC_ALL=") + german);
    EXPECT_EQ(comma.errors, "studyloan: not a number: \"10,5\"\n");
    EXPECT_EQ(comma.status, 1);
}

// Reads what the program writes until `expected` has arrived in full, or
// fails after a few seconds of silence.
std::string read_until(int descriptor, const std::string& expected)
{
    std::string received;
    while (received.size() < expected.size()) {
        pollfd ready{descriptor, POLLIN, 0};
        if (poll(&ready, 1, 5000) <= 0) {
            break;
        }
        char buffer[4096];
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(count));
    }
    return received;
}

// Each prompt must be visible while the program waits for its answer: the
// test answers only after it has read the prompt.
TEST(EndToEnd, EachPromptIsVisibleWhileWaiting)
{
    int to_program[2];
    int from_program[2];
    ASSERT_EQ(pipe(to_program), 0);
    ASSERT_EQ(pipe(from_program), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(to_program[0], STDIN_FILENO);
        dup2(from_program[1], STDOUT_FILENO);
        close(to_program[1]);
        close(from_program[0]);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(to_program[0]);
    close(from_program[1]);
    const int answer = to_program[1];
    const int prompts = from_program[0];

    EXPECT_EQ(read_until(prompts, rate_prompt), rate_prompt);
    ASSERT_EQ(write(answer, "10\n", 3), 3);
    EXPECT_EQ(read_until(prompts, amounts_prompt), amounts_prompt);
    // One amount answers the first read; the program then waits for the
    // second without writing anything.
    ASSERT_EQ(write(answer, "10\n", 3), 3);
    pollfd quiet{prompts, POLLIN, 0};
    EXPECT_EQ(poll(&quiet, 1, 300), 0);
    ASSERT_EQ(write(answer, "20\n", 3), 3);
    const std::string table_and_prompt = table(rows_10_10_20) + rate_prompt;
    EXPECT_EQ(read_until(prompts, table_and_prompt), table_and_prompt);
    ASSERT_EQ(write(answer, "-1\n", 3), 3);
    close(answer);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(read_until(prompts, "x"), ""); // nothing after the last prompt
    close(prompts);
}

// Runs the program with the given arguments (shell words) and no input.
program_run run_with_arguments(const std::string& arguments,
                               const std::string& input = "")
{
    return run_program(input, "", "", "", arguments);
}

TEST(EndToEnd, CommandLinesAndTheirAnswers)
{
    // The answers themselves are tested in the process of the tests
    // (command_line_test.cpp); here the program's own arguments, streams
    // and exit status.
    const std::string try_help = "Try 'studyloan --help'.\n";
    struct command_case {
        const char* arguments;
        std::string output;
        std::string errors;
        int status;
    } const cases[] = {
        {"--version", "studyloan " + version + "\n", "", 0},
        {"10 10 20", header + rows_10_10_20, "", 0},
        {"'10 10' 20 30", "", "studyloan: not a number: \"10 10\"\n", 1},
        {"--frobnicate 10 10 20", "",
         "studyloan: unknown option \"--frobnicate\"\n" + try_help, 2},
    };
    for (const command_case& c : cases) {
        const program_run run = run_with_arguments(c.arguments);
        EXPECT_EQ(run.output, c.output) << c.arguments;
        EXPECT_EQ(run.errors, c.errors) << c.arguments;
        EXPECT_EQ(run.status, c.status) << c.arguments;
    }
}

// Every form that writes reports output that cannot be written, whatever
// it writes and however little.
TEST(EndToEnd, EveryFormReportsLostOutput)
{
    struct lost_case {
        const char* arguments;
        const char* input;
    } const cases[] = {
        {"10 10 20", ""},
        {"--schedule 4 10 10 20", ""},
        {"--csv 10 10 20", ""},
        {"--csv --schedule 4 10 10 20", ""},
        {"--csv", "10 10 20 -1"},
        {"--csv", ""},
        // Lost output takes precedence over a bad word that follows: the
        // records before it are lost too.
        {"--csv", "10 10 20 abc"},
        {"--csv", "10 10 20 5 abc 1"},
        {"--help", ""},
        {"--version", ""},
        {"--clear-in 10 10 10", ""},
        {"--csv --clear-in 10 10 10", ""},
        {"--clear-in 10 --schedule 4 10 10", ""},
        {"--csv --clear-in 10", "10 10 -1"},
    };
    for (const lost_case& c : cases) {
        const program_run run =
            run_program(c.input, ">/dev/full", "", "", c.arguments);
        EXPECT_EQ(run.errors, "studyloan: cannot write standard output\n")
            << c.arguments << " < " << c.input;
        EXPECT_EQ(run.status, 1) << c.arguments << " < " << c.input;
    }
}

// In a batch of CSV, every record of the sets before a bad word reaches the
// output before the message does (both outputs here go to one file); a bad
// loan ends the batch without reading the payment after it.
TEST(EndToEnd, CsvBatchWritesEarlierSetsBeforeTheMessage)
{
    const std::string csv_header =
        "rate,loan,payment,study_years,graduation_debt,payment_years,"
        "total_paid,debt_left,outcome\n";
    const std::string records_10_10_20 =
        "10,10,20,4,51.05,4,61.92,0.00,repaid\n"
        "10,10,20,5,67.16,5,86.05,0.00,repaid\n"
        "10,10,20,6,84.87,6,116.04,0.00,repaid\n"
        "10,10,20,7,104.36,8,154.98,0.00,repaid\n"
        "10,10,20,8,125.79,11,208.28,0.00,repaid\n"
        "10,10,20,9,149.37,15,288.52,0.00,repaid\n"
        "10,10,20,10,175.31,22,439.03,0.00,repaid\n";
    const std::string clearing_header =
        "rate,loan,clear_in_years,study_years,graduation_debt,payment,"
        "payment_years,total_paid\n";
    const std::string clearing_10_10_in_10 =
        "10,10,10,4,51.05,8.31,10,83.07\n10,10,10,5,67.16,10.93,10,109.29\n"
        "10,10,10,6,84.87,13.82,10,138.08\n10,10,10,7,104.36,16.99,10,169.80\n"
        "10,10,10,8,125.79,20.48,10,204.68\n10,10,10,9,149.37,24.31,10,243.10\n"
        "10,10,10,10,175.31,28.54,10,285.26\n";
    struct batch_case {
        const char* arguments;
        const char* input;
        std::string output; // standard output and error together
        int status;
    } const cases[] = {
        // Pairs RATE LOAN, a negative rate or the end of input ending them.
        {"--csv --clear-in 10", "10 10\n-1 5",
         clearing_header + clearing_10_10_in_10, 0},
        {"--csv --clear-in 10", "10 10 5",
         clearing_header + clearing_10_10_in_10 +
             "studyloan: input ended before the loan amount\n",
         1},
        {"--csv --clear-in 10", "10 10 5 x",
         clearing_header + clearing_10_10_in_10 +
             "studyloan: not a number: \"x\"\n",
         1},
        {"--csv", "10 10 20 abc",
         csv_header + records_10_10_20 + "studyloan: not a number: \"abc\"\n",
         1},
        {"--csv", "10 10 20 5 1e999 1",
         csv_header + records_10_10_20 +
             "studyloan: number out of range: \"1e999\"\n",
         1},
        {"--csv", "10 abc 20",
         csv_header + "studyloan: not a number: \"abc\"\n", 1},
        {"--csv", "10 10 20 5 10",
         csv_header + records_10_10_20 +
             "studyloan: input ended before the loan and payment amounts\n",
         1},
    };
    for (const batch_case& c : cases) {
        const program_run run =
            run_program(c.input, "2>&1", "", "", c.arguments);
        EXPECT_EQ(run.output, c.output) << c.input;
        EXPECT_EQ(run.status, c.status) << c.input;
    }
}

// A schedule's years show what was paid in them: the year that settles a
// remainder below half a cent pays it too. A debt cleared by the fiftieth
// payment closes as repaid, with its interest.
TEST(EndToEnd, ScheduleShowsSettledRemaindersAndTheFiftiethYear)
{
    // 4 x 1.00175 = 4.007; 4.003 paid leaves 0.004, settled in the same
    // year: 4.007 paid in all.
    program_run run = run_with_arguments("--schedule 4 0 1.00175 4.003");
    EXPECT_NE(run.output.find("\n    4  study                 1.00"
                              "                                4.01\n"
                              "    5  repayment"
                              "                             4.01"
                              "                0.00\n"
                              "Total borrowed 4.01, paid 4.01, interest "),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.status, 0);

    // 50.00 less 1.00 a year: the fiftieth payment clears it.
    run = run_with_arguments("--schedule 4 0 12.5 1");
    const std::string closing = "   54  repayment"
                                "                             1.00"
                                "                0.00\n"
                                "Total borrowed 50.00, paid 50.00, "
                                "interest 0.00\n";
    ASSERT_GE(run.output.size(), closing.size());
    EXPECT_EQ(run.output.substr(run.output.size() - closing.size()), closing);
    EXPECT_EQ(run.status, 0);
}

// The figures as arguments write the very table the dialogue writes for
// them, on figures of every kind.
TEST(EndToEnd, ArgumentsGiveTheDialoguesTable)
{
    std::mt19937_64 random(1215);
    const char* const kinds[] = {"%.2f", "%.0f", "%.6g", "%.17g"};
    const long sets = test_size("STUDYLOAN_COMMAND_LINE_SETS", 60) / 3;
    for (long i = 0; i < sets; ++i) {
        std::string figures;
        for (int f = 0; f < 3; ++f) {
            const double magnitude =
                f == 0 ? 20.0 : (i % 10 == 0 ? 1e12 : 30000.0);
            double value =
                static_cast<double>(random() % 1000001U) / 1e6 * magnitude;
            if (f > 0 && random() % 8U == 0) {
                value = -value;
            }
            char text[64];
            std::snprintf(text, sizeof text, kinds[random() % 4U], value);
            figures += std::string(f > 0 ? " " : "") + text;
        }
        const program_run dialogue = run_program(figures + " -1");
        const program_run arguments = run_with_arguments(figures);
        const std::string expected = dialogue.output.substr(
            rate_prompt.size() + amounts_prompt.size() + 1,
            dialogue.output.size() - rate_prompt.size() -
                amounts_prompt.size() - 2 - rate_prompt.size());
        EXPECT_EQ(arguments.output, expected) << figures;
        EXPECT_EQ(arguments.status, 0) << figures;
    }
}

} // namespace
