// Fuzzes the command line: every argument vector, carried out in this
// process with its streams in memory. The first byte says whether standard
// output fails, and after how many bytes; the rest, split at NUL bytes, is
// standard input and then the arguments. Checks what any run must give: a
// status of 0, 1 or 2; a message of one line starting "studyloan: " (and
// the pointer to the help after a usage error); output of the shape its
// form writes; a lost output never reported as success, and nothing
// handed to the output once a write failed.
#include "command_line.h"
#include "fuzz_checks.h"
#include "worked_examples.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Standard output that takes `room` bytes, then fails for good, and
// counts whatever reaches it after its first failure.
class failing_output : public std::streambuf {
  public:
    // The room given is a budget for the whole run: xsputn takes each accepted byte off it, and it
    // is never refilled.
    explicit failing_output(std::size_t room) : room_(room) {}
    std::string written;
    bool failed = false;
    int calls_after_failure = 0;

  protected:
    // No put area is ever set, so characters put one at a time arrive here. Passing them to xsputn
    // keeps the room and the failure count in one place.
    int_type overflow(int_type c) override
    {
        // An end-of-file argument carries no character to store, so it must report success without
        // touching the room; returning it unchanged would read as a failure.
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        // A failed output stays failed, and even an empty write counts as a call after the
        // failure.
        if (failed) {
            ++calls_after_failure;
            return 0;
        }
        const auto wanted = static_cast<std::size_t>(count);
        // With room for 13 bytes, a write of 20 keeps the first 13, marks the failure and returns
        // 13. A write of exactly 13 succeeds, and the next one that is not empty fails with
        // nothing taken.
        const std::size_t taken = wanted < room_ ? wanted : room_;
        written.append(text, taken);
        room_ -= taken;
        if (taken < wanted) {
            failed = true;
        }
        return static_cast<std::streamsize>(taken);
    }
    // A flush after the failure counts just as a write does, and reports the loss again.
    int sync() override
    {
        if (failed) {
            ++calls_after_failure;
        }
        return failed ? -1 : 0;
    }

  private:
    std::size_t room_;
};

// Splits at line ends without keeping them. A final line end adds no empty line, a last line
// without one still counts, and empty text gives no lines: "a\n\nb" gives "a", "" and "b".
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A text shorter than the prefix compares unequal, so it needs no length check first.
bool starts_with(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// One less than the number of fields, which is enough to compare the widths of records.
std::size_t commas(const std::string& line)
{
    std::size_t count = 0;
    for (const char c : line) {
        count += c == ',' ? 1 : 0;
    }
    return count;
}

// Every record of a CSV output has as many fields as its header.
void check_csv(const std::string& output, const std::string& detail)
{
    const std::vector<std::string> lines = lines_of(output);
    // Testing for empty output first keeps back() off an empty string.
    check(output.empty() || output.back() == '\n', "CSV ends its last record",
          detail);
    // Output without a record is accepted, and lines[0] below needs a first line.
    if (lines.empty()) {
        return;
    }
    const std::size_t fields = commas(lines[0]);
    // The shared headers end with a line end, which lines_of has taken off the lines they are
    // compared with.
    const auto header = [](const std::string& line_ended) {
        return line_ended.substr(0, line_ended.size() - 1);
    };
    // A plan's fields follow the level plan's.
    const std::string rows = header(worked_examples::csv_rows_header);
    const std::string clearing = header(worked_examples::csv_clearing_header);
    check(lines[0] == rows ||
              lines[0] == rows + ",rise,extras,years_saved,interest_saved" ||
              lines[0] == header(worked_examples::csv_schedule_header) ||
              lines[0] == "year,phase,borrowed,paid,extra,debt" ||
              lines[0] == clearing || lines[0] == clearing + ",rise,extras",
          "a CSV header", detail);
    for (const std::string& line : lines) {
        check(commas(line) == fields, "every record as wide as the header",
              detail);
    }
}

// A table of rows, a clearing table or a schedule, each whole.
void check_text(const command_request& request, const std::string& output,
                const std::string& detail)
{
    const std::vector<std::string> lines = lines_of(output);
    check(output.back() == '\n', "the text ends its last line", detail);
    if (request.schedule_years != 0) {
        check(starts_with(output, " Year  Phase"), "a schedule's header",
              detail);
        check(static_cast<int>(lines.size()) >= 2 + request.schedule_years + 1,
              "a schedule's years and totals", detail);
        bool totals = false;
        for (const std::string& line : lines) {
            totals = totals || starts_with(line, "Total borrowed ");
        }
        check(totals, "a schedule's totals", detail);
        return;
    }
    // A plan's table may end with notes.
    check(!plan_columns_of(request.plan).savings ? lines.size() == 2 + 7
                                                 : lines.size() >= 2 + 7,
          "a header, a rule and seven rows", detail);
    for (std::size_t i = 2; i < 2 + 7 && i < lines.size(); ++i) {
        const std::string years = std::to_string(4 + i - 2);
        check(lines[i].substr(0, 6) ==
                  std::string(6 - years.size(), ' ') + years,
              "each row starts with its study years", detail);
    }
}

// Decodes the bytes into a run, carries it out, then checks its streams and status from the
// general to the particular: first what holds for any status, then the message, then the output's
// shape.
void check_run(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return;
    }
    // The low bit chooses whether the output fails; the other seven give the room in steps of 13,
    // from 0 to 1651 bytes. A first byte of 3 means a failure after 13 bytes.
    const bool output_fails = (data[0] & 1U) != 0;
    const std::size_t room = static_cast<std::size_t>(data[0] >> 1U) * 13;
    // Starting with one empty part means parts[0], the standard input, exists even when the first
    // byte is all there is.
    std::vector<std::string> parts{""};
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            // Each NUL opens a new part, so two in a row make an empty argument, which a shell can
            // pass as well.
            parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(data[i]);
        }
    }
    const std::string input = parts[0];
    // These pointers reach into the strings of parts, so parts must not change from here until the
    // run is over.
    std::vector<const char*> argv{"studyloan"};
    for (std::size_t i = 1; i < parts.size(); ++i) {
        argv.push_back(parts[i].c_str());
    }

    const command_request request =
        parse_command_line(static_cast<int>(argv.size()), argv.data());
    // Converted to an unsigned size, -1 is the largest value there is, so this output never runs
    // out of room.
    failing_output buffer(output_fails ? room : static_cast<std::size_t>(-1));
    // A write that comes up short sets the stream's bad bit, which is how the code under test can
    // notice the loss.
    std::ostream output(&buffer);
    std::istringstream in(input);
    std::ostringstream errors;
    const int status = run_request(request, in, output, errors);
    const std::string& written = buffer.written;
    const std::string message = errors.str();
    // The detail is put together before the first check, so that whichever check fails can show
    // the whole run.
    std::string detail = "arguments:";
    for (std::size_t i = 1; i < argv.size(); ++i) {
        detail += " [" + std::string(argv[i]) + "]";
    }
    detail += "\ninput: [" + input + "]\nstatus " + std::to_string(status) +
              "\nerrors: " + message + "\noutput:\n" + written;

    check(status == 0 || status == 1 || status == 2, "status 0, 1 or 2",
          detail);
    check(buffer.calls_after_failure == 0,
          "nothing handed to the output after a failed write", detail);
    // The reverse is allowed: a run may fail for reasons other than its output.
    check(!(buffer.failed && status == 0), "lost output is a failure", detail);
    const std::vector<std::string> message_lines = lines_of(message);
    if (status == 0) {
        check(message.empty(), "no message on success", detail);
    } else {
        check(!message.empty() && message.back() == '\n' &&
                  starts_with(message, "studyloan: "),
              "a message of whole lines starting \"studyloan: \"", detail);
        // This check must come before message_lines[1] is read below: it aborts unless a usage
        // error has its two lines.
        check(message_lines.size() == (status == 2 ? 2U : 1U),
              "one line, and the help's pointer after a usage error", detail);
        if (status == 2) {
            check(message_lines[1] == "Try 'studyloan --help'.",
                  "the help's pointer", detail);
            check(written.empty(), "no output before a usage error", detail);
        }
    }
    // The shapes below hold for complete output only; output cut off by a failure, or by an error
    // half way, would break them rightly.
    if (buffer.failed || status != 0) {
        return;
    }
    switch (request.action) {
    case command_action::help:
        check(starts_with(written, "Usage: studyloan\n"), "the help", detail);
        break;
    case command_action::version:
        check(starts_with(written, "studyloan ") &&
                  lines_of(written).size() == 1,
              "the version", detail);
        break;
    case command_action::dialogue:
        check(starts_with(written, worked_examples::rate_prompt),
              "the dialogue's first prompt", detail);
        break;
    case command_action::csv_batch:
        check_csv(written, detail);
        break;
    // The same request can ask for either form, so the request's own flag decides which shape to
    // expect.
    case command_action::figures:
        if (request.csv) {
            check_csv(written, detail);
        } else {
            check_text(request, written, detail);
        }
        break;
    // Only a status of 0 gets this far, so arriving here means a misuse was carried out as if it
    // were a valid request.
    case command_action::misuse:
        fail("a usage error with status 0", detail);
    }
}

} // namespace

// Returns 0 for every input; a broken invariant aborts inside check_run instead of coming back as
// a value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size)
{
    check_run(data, size);
    return 0;
}
