#include "console_dialogue.h"

#include "fixed_point_facet.h"
#include "repayment_model.h"

#include <charconv>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <locale>
#include <string>
#include <system_error>

namespace {

const char rate_prompt[] = "Enter interest rate (in %, -ve to stop): ";
const char amounts_prompt[] = "Enter loan and payment amounts: ";
const char table_header[] =
    " Study Years   Graduation Debt  Payment Years   Total Paid";
const char table_rule[] =
    "-----------------------------------------------------------";
const char growing_verdict[] = "       The debt keeps on growing.";
const char aborted_verdict_start[] = "       Calcs aborted at ";
const char aborted_verdict_end[] = " years";

constexpr int first_study_years = 4;
constexpr int last_study_years = 10;

// ---- Reading numbers ------------------------------------------------------

// A refused word is quoted in its message up to this many bytes.
constexpr std::size_t max_word_shown = 40;

// Significant digits kept of a long number. A decimal number lies on the
// same side of every midpoint between neighbouring doubles as its first 800
// significant digits followed by a nonzero digit (such midpoints have at
// most 767 significant digits), so the double read is the correctly
// rounded one however long the number is.
constexpr std::size_t max_significant_digits = 800;

// Decimal exponents beyond these bounds overflow or vanish whatever the
// digits; they also keep the exponent arithmetic far from overflow.
constexpr std::int64_t overflow_exponent = 310;
constexpr std::int64_t underflow_exponent = -330;
constexpr std::int64_t exponent_cap = 1000000000;

bool is_white_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
           c == '\r';
}

bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

// Where the scan of a word stands; a number is complete in `integer_part`
// or `fraction_part` (with a digit seen) and in `exponent_digits`.
enum class scan_phase {
    start,
    integer_part,
    fraction_part,
    exponent_start,
    exponent_sign,
    exponent_digits,
    refused,
};

// What is kept of a word while it streams past: its significant digits
// (bounded), where the decimal point falls among them, and the exponent.
// The value is 0.<digits> x 10^(point_position + exponent).
struct number_scan {
    scan_phase phase = scan_phase::start;
    bool negative = false;
    bool mantissa_digit_seen = false;
    std::string digits;
    bool nonzero_digit_dropped = false;
    std::int64_t point_position = 0;
    bool exponent_negative = false;
    std::int64_t exponent = 0;
};

void scan_mantissa_digit(number_scan& scan, char c)
{
    scan.mantissa_digit_seen = true;
    const bool in_fraction = scan.phase == scan_phase::fraction_part;
    if (c == '0' && scan.digits.empty()) {
        // A leading zero is not significant; after the point it moves the
        // first significant digit one place to the right.
        if (in_fraction) {
            --scan.point_position;
        }
        return;
    }
    if (!in_fraction) {
        ++scan.point_position;
    }
    if (scan.digits.size() < max_significant_digits) {
        scan.digits += c;
    } else if (c != '0') {
        scan.nonzero_digit_dropped = true;
    }
}

void scan_character(number_scan& scan, char c)
{
    switch (scan.phase) {
    case scan_phase::start:
        if (c == '+' || c == '-') {
            scan.negative = c == '-';
            scan.phase = scan_phase::integer_part;
            return;
        }
        scan.phase = scan_phase::integer_part;
        scan_character(scan, c);
        return;
    case scan_phase::integer_part:
    case scan_phase::fraction_part:
        if (is_digit(c)) {
            scan_mantissa_digit(scan, c);
        } else if (c == '.' && scan.phase == scan_phase::integer_part) {
            scan.phase = scan_phase::fraction_part;
        } else if ((c == 'e' || c == 'E') && scan.mantissa_digit_seen) {
            scan.phase = scan_phase::exponent_start;
        } else {
            scan.phase = scan_phase::refused;
        }
        return;
    case scan_phase::exponent_start:
        if (c == '+' || c == '-') {
            scan.exponent_negative = c == '-';
            scan.phase = scan_phase::exponent_sign;
            return;
        }
        [[fallthrough]];
    case scan_phase::exponent_sign:
    case scan_phase::exponent_digits:
        if (is_digit(c)) {
            scan.exponent = scan.exponent * 10 + (c - '0');
            if (scan.exponent > exponent_cap) {
                scan.exponent = exponent_cap;
            }
            scan.phase = scan_phase::exponent_digits;
        } else {
            scan.phase = scan_phase::refused;
        }
        return;
    case scan_phase::refused:
        return;
    }
}

bool scan_complete(const number_scan& scan)
{
    switch (scan.phase) {
    case scan_phase::integer_part:
    case scan_phase::fraction_part:
        return scan.mantissa_digit_seen;
    case scan_phase::exponent_digits:
        return true;
    default:
        return false;
    }
}

// The double nearest the scanned number, or out_of_range when it lies
// beyond the largest double. Numbers too small to represent become zero.
number_read scanned_value(const number_scan& scan)
{
    const double zero = scan.negative ? -0.0 : 0.0;
    if (scan.digits.empty()) {
        return {read_status::number, zero, {}};
    }
    const std::int64_t exponent =
        scan.point_position +
        (scan.exponent_negative ? -scan.exponent : scan.exponent);
    if (exponent > overflow_exponent) {
        return {read_status::out_of_range, 0.0, {}};
    }
    if (exponent < underflow_exponent) {
        return {read_status::number, zero, {}};
    }

    std::string text = "0." + scan.digits;
    if (scan.nonzero_digit_dropped) {
        text += '1';
    }
    text += 'e';
    text += std::to_string(exponent);

    double magnitude = 0.0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars gives the same answer for overflow and underflow.
        if (exponent > 0) {
            return {read_status::out_of_range, 0.0, {}};
        }
        return {read_status::number, zero, {}};
    }
    return {read_status::number, scan.negative ? -magnitude : magnitude, {}};
}

// A refused word as its message quotes it: printable bytes as they are,
// others as \xHH, cut short with "..." when long.
std::string shown_word(const std::string& prefix, bool cut)
{
    static const char hex_digits[] = "0123456789abcdef";
    std::string shown;
    for (const char c : prefix) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += hex_digits[byte >> 4U];
            shown += hex_digits[byte & 0xfU];
        }
    }
    if (cut) {
        shown += "...";
    }
    return shown;
}

// ---- Writing the dialogue ---------------------------------------------------

// Flushes everything written so far, so that a prompt is visible while the
// program waits, then reads the next number. Once output is lost nothing is
// read: nobody sees the prompts any more.
number_read read_after_flush(std::istream& input, std::ostream& output)
{
    output.flush();
    if (!output) {
        return {read_status::output_failed, 0.0, {}};
    }
    return read_number(input);
}

int report(std::ostream& errors, const std::string& message)
{
    errors << "studyloan: " << message << '\n';
    errors.flush();
    return 1;
}

// The message for a read that gave no number where one was due.
int report_read_failure(std::ostream& errors, const number_read& read)
{
    switch (read.status) {
    case read_status::not_a_number:
        return report(errors, "not a number: \"" + read.word + "\"");
    case read_status::out_of_range:
        return report(errors, "number out of range: \"" + read.word + "\"");
    case read_status::input_failed:
        return report(errors, "cannot read standard input");
    case read_status::output_failed:
        return report(errors, "cannot write standard output");
    case read_status::end_of_input:
        return report(errors,
                      "input ended before the loan and payment amounts");
    case read_status::number:
        break;
    }
    return 0;
}

} // namespace

number_read read_number(std::istream& input)
{
    // Character by character through the stream, which turns a failed read
    // (a closed descriptor, an I/O error) into its bad state rather than a
    // plain end of input.
    using traits = std::char_traits<char>;
    int c = input.peek();
    while (c != traits::eof() && is_white_space(c)) {
        input.get();
        c = input.peek();
    }
    if (c == traits::eof()) {
        if (input.bad()) {
            return {read_status::input_failed, 0.0, {}};
        }
        return {read_status::end_of_input, 0.0, {}};
    }

    number_scan scan;
    std::string prefix;
    bool cut = false;
    while (c != traits::eof() && !is_white_space(c)) {
        const char ch = traits::to_char_type(c);
        scan_character(scan, ch);
        if (prefix.size() < max_word_shown) {
            prefix += ch;
        } else {
            cut = true;
        }
        input.get();
        c = input.peek();
    }
    if (input.bad()) {
        return {read_status::input_failed, 0.0, {}};
    }

    number_read read{read_status::not_a_number, 0.0, {}};
    if (scan_complete(scan)) {
        read = scanned_value(scan);
    }
    if (read.status != read_status::number) {
        read.word = shown_word(prefix, cut);
    }
    return read;
}

void set_number_format(std::ostream& output)
{
    output.imbue(fast_fixed_point_locale());
    output << std::setprecision(2)
           << std::setiosflags(std::ios::fixed | std::ios::showpoint);
}

void write_row(std::ostream& output, int study_years, double interest_rate,
               double loan_amount, double payment_amount)
{
    const double graduation_debt =
        accumulate_graduation_debt(interest_rate, loan_amount, study_years);
    output << std::setw(6) << study_years << std::setw(20) << graduation_debt;

    const repayment_result result =
        simulate_repayment(interest_rate, graduation_debt, payment_amount);
    switch (result.outcome) {
    case repayment_outcome::repaid:
        output << std::setw(15) << result.payment_years << std::setw(16)
               << result.total_payments;
        break;
    case repayment_outcome::growing:
        output << growing_verdict;
        break;
    case repayment_outcome::aborted:
        output << aborted_verdict_start << max_payment_years
               << aborted_verdict_end;
        break;
    }
    output << std::endl;
}

void write_table(std::ostream& output, double interest_rate, double loan_amount,
                 double payment_amount)
{
    output << std::endl;
    output << table_header << std::endl;
    output << table_rule << std::endl;
    for (int study_years = first_study_years; study_years <= last_study_years;
         ++study_years) {
        write_row(output, study_years, interest_rate, loan_amount,
                  payment_amount);
    }
}

int run_dialogue(std::istream& input, std::ostream& output,
                 std::ostream& errors)
{
    set_number_format(output);

    // The three inputs are the dialogue's state for the whole run; each
    // table reads all three anew.
    // cppcheck-suppress [variableScope, unreadVariable]
    double interest_rate = 0.0;
    // cppcheck-suppress [variableScope, unreadVariable]
    double loan_amount = 0.0;
    // cppcheck-suppress [variableScope, unreadVariable]
    double payment_amount = 0.0;

    output << rate_prompt;
    number_read read = read_after_flush(input, output);
    while (read.status == read_status::number && read.value >= 0.0) {
        interest_rate = read.value;

        output << amounts_prompt;
        read = read_after_flush(input, output);
        if (read.status != read_status::number) {
            return report_read_failure(errors, read);
        }
        loan_amount = read.value;
        read = read_after_flush(input, output);
        if (read.status != read_status::number) {
            return report_read_failure(errors, read);
        }
        payment_amount = read.value;

        write_table(output, interest_rate, loan_amount, payment_amount);
        output << std::endl << rate_prompt;
        read = read_after_flush(input, output);
    }
    // A negative rate, or the end of input where a rate was due, ends the
    // dialogue normally.
    if (read.status == read_status::number ||
        read.status == read_status::end_of_input) {
        return 0;
    }
    return report_read_failure(errors, read);
}

int run_dialogue()
{
    // The standard streams keep their own buffers, and output is flushed
    // explicitly before every read, so neither the C streams nor the tie
    // between input and output is needed.
    std::ios_base::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return run_dialogue(std::cin, std::cout, std::cerr);
}
