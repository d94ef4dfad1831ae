// Fuzzes the program through the real dialogue, its output captured in
// memory, and checks what the output must look like, not only that nothing
// crashes. A first byte with its low bit set drives the repayment model
// directly with the following bytes as raw double bit patterns instead.
#include "console_dialogue.h"
#include "fuzz_checks.h"
#include "repayment_model.h"
#include "worked_examples.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using worked_examples::amounts_prompt;
using worked_examples::rate_prompt;
// The header and the rule, each with its line end.
using worked_examples::header;

// The output may hold at most this much per word of input: one table of
// seven rows with the longest amounts a double can print.
constexpr std::size_t max_output_per_word = 4000;

bool starts_with(const std::string& text, std::size_t at,
                 const std::string& prefix)
{
    return text.compare(at, prefix.size(), prefix) == 0;
}

std::size_t count_words(const std::string& input)
{
    std::size_t words = 0;
    bool in_word = false;
    for (const char c : input) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\v' ||
                           c == '\f' || c == '\r';
        words += (!blank && !in_word) ? 1 : 0;
        in_word = !blank;
    }
    return words;
}

bool is_amount(const std::string& text)
{
    if (text == "inf" || text == "-inf") {
        return true;
    }
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::size_t digits_start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
    }
    return i > digits_start && i + 3 == text.size() && text[i] == '.' &&
           text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] >= '0' &&
           text[i + 2] <= '9';
}

// A row: the study years right-aligned in 6 columns, then the graduation
// debt right-aligned in 20 (or written in full when longer), then either
// the years and the total or a verdict.
void check_row(const std::string& row, int study_years,
               const std::string& output)
{
    const std::string years = std::to_string(study_years);
    check(row.size() > 26, "row too short", output);
    check(row.substr(0, 6) == std::string(6 - years.size(), ' ') + years,
          "study years column", output);
    std::size_t end = 6;
    while (end < row.size() && row[end] == ' ') {
        ++end;
    }
    while (end < row.size() && row[end] != ' ') {
        ++end;
    }
    const std::string field = row.substr(6, end - 6);
    const std::size_t blanks = field.find_first_not_of(' ');
    check(blanks != std::string::npos && is_amount(field.substr(blanks)),
          "graduation debt is not an amount", output);
    check(field.size() == 20 || (field.size() > 20 && blanks == 0),
          "graduation debt column", output);
}

void check_dialogue(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run_dialogue(in, out, err);
    const std::string output = out.str();
    const std::string errors = err.str();

    check(starts_with(output, 0, rate_prompt), "rate prompt first", output);
    check(output.size() <=
              rate_prompt.size() + max_output_per_word * count_words(input),
          "output out of proportion to the input", output);
    check(status == 0 || status == 1, "exit status", output);
    check(status == 0 ? errors.empty()
                      : (starts_with(errors, 0, "studyloan: ") &&
                         errors.find('\n') == errors.size() - 1),
          "standard error: nothing, or one studyloan: line", output);

    // Walk the output: prompts, and tables after the amounts prompt.
    std::size_t at = rate_prompt.size();
    while (at < output.size()) {
        check(starts_with(output, at, amounts_prompt), "amounts prompt",
              output);
        at += amounts_prompt.size();
        if (at == output.size()) {
            break; // ended while the amounts were due
        }
        check(starts_with(output, at, "\n" + header), "table header", output);
        at += 1 + header.size();
        for (int study_years = 4; study_years <= 10; ++study_years) {
            const std::size_t line_end = output.find('\n', at);
            check(line_end != std::string::npos, "row line end", output);
            check_row(output.substr(at, line_end - at), study_years, output);
            at = line_end + 1;
        }
        check(starts_with(output, at, "\n" + rate_prompt),
              "empty line and rate prompt after the table", output);
        at += 1 + rate_prompt.size();
    }
    // Whatever ended the dialogue, the output ends with a prompt: nothing
    // is written after a refused word or an early end of input.
    check(at == output.size(), "output ends with a prompt", output);
}

double double_from(const std::uint8_t* bytes)
{
    double value = 0.0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void check_model(const std::uint8_t* data, std::size_t size)
{
    if (size < 3 * sizeof(double) + 1) {
        return;
    }
    // The dialogue passes only rates of 0 or more, and only finite numbers.
    const double interest_rate = std::fabs(double_from(data));
    const double loan_amount = double_from(data + sizeof(double));
    const double payment_amount = double_from(data + 2 * sizeof(double));
    const int study_years = data[3 * sizeof(double)] % 16;
    if (!std::isfinite(interest_rate) || !std::isfinite(loan_amount) ||
        !std::isfinite(payment_amount)) {
        return;
    }
    const double graduation_debt =
        accumulate_graduation_debt(interest_rate, loan_amount, study_years);
    const std::string what = "model";
    check(!std::isnan(graduation_debt), "graduation debt is NaN", what);
    const repayment_result result =
        simulate_repayment(interest_rate, graduation_debt, payment_amount);
    check(result.payment_years >= 0 &&
              result.payment_years <= max_payment_years,
          "payment years out of range", what);
    check(!std::isnan(result.total_payments) && !std::isnan(result.debt),
          "NaN in the repayment", what);
    check((result.outcome == repayment_outcome::repaid) == (result.debt == 0),
          "repaid exactly when the debt is zero", what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size)
{
    if (size > 0 && (data[0] & 1U) != 0) {
        check_model(data + 1, size - 1);
    } else {
        check_dialogue(data, size);
    }
    return 0;
}
