// Fuzzes the page's module: any bytes as every field of the page's
// contract and the texts after them (the chosen years and the language's
// marks), in the entry points' order, any group sizes and address bits of
// every field. Every answer line must be one of the documented kinds with
// its documented fields, every amount in the console's two-decimal text,
// and the answer bounded; plan B the same as plan A differs in nothing.
#include "fuzz_checks.h"
#include "loan_model.h"
#include "messages.h"
#include "page_contract.h"
#include "web_interface.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Every separator starts a new part, so n separators give n + 1 parts, empty ones included. The
// result is never empty, which lets callers read the first part without a check.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts{""};
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// An empty range is refused, so a number with nothing before or after its point fails in the
// callers.
bool is_digits(const std::string& text, std::size_t from, std::size_t to)
{
    if (from >= to) {
        return false;
    }
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

// "-123.45" as the console writes an amount.
bool is_amount(const std::string& text)
{
    // In "-5.00" the sign is 1 and the point is at 2, and 2 + 3 is the size of 5. ".50" fails for
    // want of a digit before the point, and "inf" because it has no point.
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    return point != std::string::npos && point + 3 == text.size() &&
           is_digits(text, sign, point) &&
           is_digits(text, point + 1, text.size());
}

// Takes the text only in its one usual spelling: "0" and "50" pass, while "07", "+5" and "-5" do
// not. Callers that allow a minus sign strip it first.
bool is_whole(const std::string& text, int first, int last)
{
    // At most four digits go on to atoi, so the value cannot overflow an int.
    if (!is_digits(text, 0, text.size()) || text.size() > 4 ||
        (text.size() > 1 && text[0] == '0')) {
        return false;
    }
    const int value = std::atoi(text.c_str());
    return value >= first && value <= last;
}

// Declared ahead because is_extras uses it before its definition.
bool is_plain_number(const std::string& text);

// The contract's field of this name; null for none.
const page_field* field_named(const std::string& name)
{
    const std::size_t index = field_index(name.c_str());
    return index < page_field_count ? &page_field_table[index] : nullptr;
}

bool is_field(const std::string& name)
{
    return field_named(name) != nullptr;
}

bool is_extras_field(const std::string& name)
{
    const page_field* const field = field_named(name);
    return field != nullptr && field->kind == field_kind::extras;
}

// A code the field gives, with its range: the field's own, or the years of
// repayment for the extra payments' own codes.
bool is_problem(const std::string& name, const std::string& code,
                const std::string& low, const std::string& high)
{
    const page_field* const field = field_named(name);
    if (field == nullptr || !gives_code(*field, code)) {
        return false;
    }
    const bool extras_own = code.compare(0, 6, "extra_") == 0;
    return extras_own ? low == "1" && high == std::to_string(max_payment_years)
                      : low == std::to_string(field->low) &&
                            high == std::to_string(field->high);
}

// The extra payments' plain form: YEAR:AMOUNT,YEAR:AMOUNT with years from
// 1 to 50.
bool is_extras(const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        end = end == std::string::npos ? text.size() : end;
        const std::string item = text.substr(start, end - start);
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos ||
            !is_whole(item.substr(0, colon), 1, max_payment_years) ||
            !is_plain_number(item.substr(colon + 1))) {
            return false;
        }
        start = end + 1;
    }
    return !text.empty() && text.back() != ',';
}

// Years saved: a whole number of years, possibly below nothing.
bool is_years_saved(const std::string& text)
{
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    return is_whole(text.substr(sign), 0, max_payment_years);
}

bool is_outcome(const std::string& word)
{
    return word == "repaid" || word == "growing" || word == "steady" ||
           word == "aborted";
}

// A number's shortest decimal text, as the address and the chart take it.
bool is_plain_number(const std::string& text)
{
    // Up to 17 digits, 20 zeros after the point, a sign and "0.".
    if (text.empty() || text.size() > 17 + 20 + 3) {
        return false;
    }
    // strtod stops at the first character it cannot use, so the text is a number only if the end
    // it reports is the end of the text.
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // strtod alone would also take leading blanks, a plus sign, "inf", "nan" and hexadecimal
    // numbers; these tests shut them out. An exponent such as "1e-7" still passes.
    return end == text.c_str() + text.size() && text[0] != '+' &&
           text.find_first_of(" \tinxINX") == std::string::npos;
}

// The columns each plan of a comparison has, after its a_ or b_.
constexpr const char* compared_columns[] = {"outcome", "payment_years", "total",
                                            "interest"};

// A line of the answer, read by its record's columns.
struct answer_line {
    const std::vector<std::string>& fields;
    const page_record& record;
};

// The column's value; empty where the line leaves it off.
const std::string& at(const answer_line& line, const char* column)
{
    static const std::string none;
    const std::size_t index = column_index(line.record, column) + 1;
    return index < line.fields.size() ? line.fields[index] : none;
}

// Whether the line runs to the column and no further.
bool ends_at(const answer_line& line, const char* column)
{
    return line.fields.size() == column_index(line.record, column) + 2;
}

// What saves a plan's row or summary: both empty, or years and an amount.
bool is_saving(const answer_line& line)
{
    const std::string& years = at(line, "years_saved");
    return years.empty()
               ? at(line, "interest_saved").empty()
               : is_years_saved(years) && is_amount(at(line, "interest_saved"));
}

void check_line(const std::vector<std::string>& f, const std::string& detail)
{
    const std::string& kind = f[0];
    // Every line is a record of the contract, with no more fields than it
    // has columns.
    const page_record* const record = record_of(kind);
    check(record != nullptr && f.size() - 1 <= column_count(*record),
          "a record of the contract, within its columns", detail);
    const answer_line line{f, *record};
    const auto v = [&line](const char* column) -> const std::string& {
        return at(line, column);
    };
    const auto ends = [&line](const char* column) {
        return ends_at(line, column);
    };
    if (kind == "error") {
        // The text as typed is shown safely: no control character, at
        // most 40 characters and "...", a character of at most 4 bytes
        // each shown as \xHH where it is a control or no UTF-8.
        const std::string& text = v("text");
        check((ends("high") || (ends("state") && v("state") == "unfinished")) &&
                  is_problem(v("field"), v("code"), v("low"), v("high")) &&
                  std::none_of(text.begin(), text.end(),
                               [](char c) {
                                   return static_cast<unsigned char>(c) <
                                              0x20 ||
                                          c == 0x7f;
                               }) &&
                  text.size() <= 40 * 4 * 4 + 3,
              "error FIELD CODE TEXT LOW HIGH [unfinished]", detail);
    } else if (kind == "figure") {
        check((ends("plain") || (ends("differ") && v("differ") == "differ")) &&
                  is_field(v("field")) &&
                  (is_extras_field(v("field")) ? is_extras(v("plain"))
                                               : is_plain_number(v("plain"))),
              "figure FIELD PLAIN [differ]", detail);
    } else if (kind == "study_years") {
        check(ends("years") &&
                  is_whole(v("years"), first_study_years, last_study_years),
              "study_years N", detail);
    } else if (kind == "row") {
        const bool repaid = v("outcome") == "repaid";
        // A plan's row: what it saves, where known.
        check((ends("verdict") ||
               (ends("interest_saved") && repaid && is_saving(line))) &&
                  is_whole(v("years"), first_study_years, last_study_years) &&
                  is_amount(v("debt")) && is_outcome(v("outcome")),
              "row YEARS DEBT OUTCOME ...", detail);
        check(repaid ? is_whole(v("payment_years"), 0, max_payment_years) &&
                           is_amount(v("total")) && v("debt_left").empty() &&
                           v("verdict").empty()
                     : v("payment_years").empty() && v("total").empty() &&
                           is_amount(v("debt_left")) && !v("verdict").empty(),
              "a row's years and total, or its debt left and verdict", detail);
    } else if (kind == "summary") {
        check((ends("payment_50") ||
               (ends("level_outcome") && is_outcome(v("level_outcome")) &&
                is_saving(line))) &&
                  is_whole(v("years"), first_study_years, last_study_years) &&
                  is_outcome(v("outcome")),
              "summary YEARS OUTCOME ...", detail);
        const bool repaid = v("outcome") == "repaid";
        const std::string& payment_50 = v("payment_50");
        check(repaid ? is_whole(v("payment_years"), 0, max_payment_years) &&
                           is_amount(v("total")) && is_amount(v("interest")) &&
                           v("debt_left").empty() && payment_50.empty()
                     : v("payment_years").empty() && v("total").empty() &&
                           v("interest").empty() && is_amount(v("debt_left")) &&
                           (payment_50.empty() || is_amount(payment_50)),
              "the summary's fields", detail);
    } else if (kind == "not_made") {
        const std::string& listed = v("years");
        bool years = ends("years") && !listed.empty();
        std::size_t start = 0;
        while (years && start < listed.size()) {
            std::size_t end = listed.find(' ', start);
            end = end == std::string::npos ? listed.size() : end;
            years = is_whole(listed.substr(start, end - start), 1,
                             max_payment_years);
            start = end + 1;
        }
        check(years, "not_made YEARS", detail);
    } else if (kind == "last_year") {
        check(ends("calendar_year") &&
                  is_whole(v("calendar_year"), page_first_calendar_year + 3,
                           page_last_calendar_year + max_schedule_years - 1),
              "last_year CALENDAR_YEAR", detail);
    } else if (kind == "year") {
        const std::string& calendar_year = v("calendar_year");
        check((ends("calendar_year") ||
               (ends("extra") &&
                v("phase") == phase_name(schedule_phase::repayment) &&
                is_amount(v("extra")))) &&
                  is_whole(v("year"), 1, max_schedule_years) &&
                  (v("phase") == phase_name(schedule_phase::study) ||
                   v("phase") == phase_name(schedule_phase::repayment)) &&
                  (v("borrowed").empty() || is_amount(v("borrowed"))) &&
                  (v("paid").empty() || is_amount(v("paid"))) &&
                  is_amount(v("debt")) && is_plain_number(v("debt_value")) &&
                  (calendar_year.empty() ||
                   is_whole(calendar_year, page_first_calendar_year,
                            page_last_calendar_year + max_schedule_years - 1)),
              "year YEAR PHASE BORROWED PAID DEBT DEBT_VALUE CALENDAR_YEAR",
              detail);
    } else if (kind == "total") {
        check((ends("interest") || (ends("extra") && is_amount(v("extra")))) &&
                  is_amount(v("borrowed")) && is_amount(v("paid")) &&
                  (v("interest").empty() || is_amount(v("interest"))),
              "total BORROWED PAID INTEREST [EXTRA]", detail);
    } else if (kind == "verdict") {
        check(ends("text") && !v("text").empty(), "verdict TEXT", detail);
    } else if (kind == "compare") {
        check(ends("interest_less") &&
                  is_whole(v("years"), first_study_years, last_study_years) &&
                  is_outcome(v("a_outcome")) && is_outcome(v("b_outcome")),
              "compare YEARS A_OUTCOME ... B_OUTCOME ...", detail);
        for (const char* plan : {"a_", "b_"}) {
            const std::string p = plan;
            const auto of = [&line,
                             &p](const char* column) -> const std::string& {
                return at(line, (p + column).c_str());
            };
            check(of("outcome") == "repaid"
                      ? is_whole(of("payment_years"), 0, max_payment_years) &&
                            is_amount(of("total")) && is_amount(of("interest"))
                      : of("payment_years").empty() && of("total").empty() &&
                            of("interest").empty(),
                  "a plan's years, total and interest when repaid", detail);
        }
        const bool both =
            v("a_outcome") == "repaid" && v("b_outcome") == "repaid";
        const std::string& years = v("years_less");
        const std::size_t sign = !years.empty() && years[0] == '-' ? 1 : 0;
        check(both ? is_whole(years.substr(sign), 0, max_payment_years) &&
                         is_amount(v("total_less")) &&
                         is_amount(v("interest_less"))
                   : years.empty() && v("total_less").empty() &&
                         v("interest_less").empty(),
              "the differences where both repay", detail);
    } else if (kind == "clear") {
        check(is_whole(v("years"), first_study_years, last_study_years) &&
                  is_amount(v("debt")) &&
                  ((ends("total") && is_amount(v("payment")) &&
                    is_whole(v("payment_years"), 0, max_payment_years) &&
                    is_amount(v("total"))) ||
                   (ends("verdict") && v("payment").empty() &&
                    v("payment_years").empty() && v("total").empty() &&
                    !v("verdict").empty())),
              "clear YEARS DEBT PAYMENT PAYMENT_YEARS TOTAL, or VERDICT",
              detail);
    } else {
        fail("a documented kind of line", detail);
    }
}

// Copies the bytes instead of casting the pointer, since the input need not be aligned for an int.
// The fixed width of four bytes matches the two sizes counted in the head.
int int_from(const std::uint8_t* bytes)
{
    std::int32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Plan B's fields, each set to plan A's field it mirrors, with its bit.
void copy_plan_a(page_texts& texts)
{
    for (const page_field& field : page_field_table) {
        if (field.role == field_role::plan_b) {
            texts.fields[field_index(field.name)] =
                texts.fields[field_index(field.beside)];
            texts.from_address &= ~from_address_bit(field.name);
            if ((texts.from_address & from_address_bit(field.beside)) != 0) {
                texts.from_address |= from_address_bit(field.name);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size)
{
    // Two group sizes and two bytes of address bits (the highest bit: plan
    // B a copy of plan A), then the texts split at NUL.
    constexpr std::size_t head = 4 + 4 + 2;
    static_assert(page_field_count < 15, "a bit for each field, and the copy");
    if (size < head) {
        return 0;
    }
    page_texts texts;
    texts.marks.last_group = int_from(data);
    texts.marks.other_groups = int_from(data + 4);
    const unsigned bits = data[8] | (static_cast<unsigned>(data[9]) << 8U);
    texts.from_address = bits & ((1U << page_field_count) - 1U);
    const bool same_plans = (bits & 0x8000U) != 0;
    const std::vector<std::string> parts = split(
        std::string(reinterpret_cast<const char*>(data + head), size - head),
        '\0');
    // The texts in the entry points' order: every field's, then the
    // chosen years and the marks.
    std::string* const after[] = {&texts.study_years, &texts.marks.decimal,
                                  &texts.marks.group};
    static_assert(page_field_count + std::size(after) == page_text_count,
                  "a text for each of page_text_names");
    for (std::size_t i = 0; i < parts.size() && i < page_text_count; ++i) {
        std::string* const text = i < page_field_count
                                      ? &texts.fields[i]
                                      : after[i - page_field_count];
        *text = parts[i];
    }
    if (same_plans) {
        copy_plan_a(texts);
    }

    const std::string answer = page_text(texts);
    std::string detail;
    for (const page_field& field : page_field_table) {
        detail += std::string(field.name) + " [" +
                  texts.fields[field_index(field.name)] + "] ";
    }
    detail += "years [" + texts.study_years + "] marks [" +
              texts.marks.decimal + "][" + texts.marks.group + "]\n" + answer;
    check(answer.empty() || answer.back() == '\n', "whole lines", detail);
    // At most: 12 field lines (those of the extras 50 payments each),
    // study_years, 7 rows, a summary, the extras not made, its last year,
    // 60 years, totals, a verdict, 7 clear rows, 7 compare rows; none long.
    check(answer.size() < 32000, "a bounded answer", detail);
    std::vector<std::string> lines = split(answer, '\n');
    lines.pop_back();
    int rows = 0;
    int clears = 0;
    int compares = 0;
    bool extras = false;
    bool extras_total = false;
    bool totals = false;
    for (const std::string& text : lines) {
        const std::vector<std::string> line_fields = split(text, '\t');
        check_line(line_fields, detail);
        const std::string& kind = line_fields[0];
        const answer_line line{line_fields, *record_of(kind)};
        rows += kind == "row" ? 1 : 0;
        clears += kind == "clear" ? 1 : 0;
        compares += kind == "compare" ? 1 : 0;
        // Plan A's extra payments, which the schedule is of.
        const std::string& field = at(line, "field");
        extras = extras || (kind == "figure" && is_extras_field(field) &&
                            field_named(field)->role != field_role::plan_b);
        if (kind == "total") {
            totals = true;
            extras_total = ends_at(line, "extra");
        }
        // The same plan twice: the same outcome, and nothing between them.
        if (same_plans && kind == "compare") {
            const bool same = std::all_of(
                std::begin(compared_columns), std::end(compared_columns),
                [&line](const char* column) {
                    return at(line, (std::string("a_") + column).c_str()) ==
                           at(line, (std::string("b_") + column).c_str());
                });
            check(same && (at(line, "years_less").empty()
                               ? at(line, "a_outcome") != "repaid"
                               : at(line, "years_less") == "0" &&
                                     at(line, "total_less") == "0.00" &&
                                     at(line, "interest_less") == "0.00"),
                  "plan B a copy of plan A differs in nothing", detail);
        }
    }
    check(rows == 0 || rows == 7, "no rows or all seven", detail);
    check(clears == 0 || clears == 7, "no clear rows or all seven", detail);
    check(compares == 0 || (compares == 7 && rows == 7),
          "no compare rows, or all seven with the table", detail);
    check(!totals || extras_total == extras,
          "an extra payments' total where the plan has extra payments", detail);
    return 0;
}
