// Fuzzes the page's module: any bytes as every field of the page's
// contract and the texts after them (the chosen years and the language's
// marks), in the entry points' order, any group sizes and address bits of
// every field. Every answer line must be one of the documented kinds with
// its documented fields, every amount in the console's two-decimal text,
// and the answer bounded; plan B the same as plan A differs in nothing.
#include "fuzz_checks.h"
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
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t point = text.find('.');
    return point != std::string::npos && point + 3 == text.size() &&
           is_digits(text, sign, point) &&
           is_digits(text, point + 1, text.size());
}

bool is_whole(const std::string& text, int first, int last)
{
    if (!is_digits(text, 0, text.size()) || text.size() > 4 ||
        (text.size() > 1 && text[0] == '0')) {
        return false;
    }
    const int value = std::atoi(text.c_str());
    return value >= first && value <= last;
}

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
            !is_whole(item.substr(0, colon), 1, 50) ||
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
    return is_whole(text.substr(sign), 0, 50);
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
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size() && text[0] != '+' &&
           text.find_first_of(" \tinxINX") == std::string::npos;
}

void check_line(const std::vector<std::string>& f, const std::string& detail)
{
    const std::string& kind = f[0];
    const std::size_t n = f.size();
    if (kind == "error") {
        // The text as typed is shown safely: no control character, at
        // most 40 characters and "...", a character of at most 4 bytes
        // each shown as \xHH where it is a control or no UTF-8.
        check((n == 6 || (n == 7 && f[6] == "unfinished")) &&
                  is_problem(f[1], f[2], f[4], f[5]) &&
                  std::none_of(f[3].begin(), f[3].end(),
                               [](char c) {
                                   return static_cast<unsigned char>(c) <
                                              0x20 ||
                                          c == 0x7f;
                               }) &&
                  f[3].size() <= 40 * 4 * 4 + 3,
              "error FIELD CODE TEXT LOW HIGH [unfinished]", detail);
    } else if (kind == "figure") {
        check((n == 3 || (n == 4 && f[3] == "differ")) && is_field(f[1]) &&
                  (is_extras_field(f[1]) ? is_extras(f[2])
                                         : is_plain_number(f[2])),
              "figure FIELD PLAIN [differ]", detail);
    } else if (kind == "study_years") {
        check(n == 2 && is_whole(f[1], 4, 10), "study_years N", detail);
    } else if (kind == "row") {
        const bool repaid = f[3] == "repaid";
        // A plan's row: what it saves, where known.
        check((n == 8 ||
               (n == 10 && repaid &&
                (f[8].empty() ? f[9].empty()
                              : is_years_saved(f[8]) && is_amount(f[9])))) &&
                  is_whole(f[1], 4, 10) && is_amount(f[2]) && is_outcome(f[3]),
              "row YEARS DEBT OUTCOME ...", detail);
        check(repaid ? is_whole(f[4], 0, 50) && is_amount(f[5]) &&
                           f[6].empty() && f[7].empty()
                     : f[4].empty() && f[5].empty() && is_amount(f[6]) &&
                           !f[7].empty(),
              "a row's years and total, or its debt left and verdict", detail);
    } else if (kind == "summary") {
        check((n == 8 ||
               (n == 11 && is_outcome(f[10]) &&
                (f[8].empty() ? f[9].empty()
                              : is_years_saved(f[8]) && is_amount(f[9])))) &&
                  is_whole(f[1], 4, 10) && is_outcome(f[2]),
              "summary YEARS OUTCOME ...", detail);
        const bool repaid = f[2] == "repaid";
        check(repaid ? is_whole(f[3], 0, 50) && is_amount(f[4]) &&
                           is_amount(f[5]) && f[6].empty() && f[7].empty()
                     : f[3].empty() && f[4].empty() && f[5].empty() &&
                           is_amount(f[6]) && (f[7].empty() || is_amount(f[7])),
              "the summary's fields", detail);
    } else if (kind == "not_made") {
        bool years = n == 2 && !f[1].empty();
        std::size_t start = 0;
        while (years && start < f[1].size()) {
            std::size_t end = f[1].find(' ', start);
            end = end == std::string::npos ? f[1].size() : end;
            years = is_whole(f[1].substr(start, end - start), 1, 50);
            start = end + 1;
        }
        check(years, "not_made YEARS", detail);
    } else if (kind == "last_year") {
        check(n == 2 && is_whole(f[1], page_first_calendar_year + 3,
                                 page_last_calendar_year + 59),
              "last_year CALENDAR_YEAR", detail);
    } else if (kind == "year") {
        check((n == 8 || (n == 9 && f[2] == "repayment" && is_amount(f[8]))) &&
                  is_whole(f[1], 1, 60) &&
                  (f[2] == "study" || f[2] == "repayment") &&
                  (f[3].empty() || is_amount(f[3])) &&
                  (f[4].empty() || is_amount(f[4])) && is_amount(f[5]) &&
                  is_plain_number(f[6]) &&
                  (f[7].empty() || is_whole(f[7], page_first_calendar_year,
                                            page_last_calendar_year + 59)),
              "year YEAR PHASE BORROWED PAID DEBT DEBT_VALUE CALENDAR_YEAR",
              detail);
    } else if (kind == "total") {
        check((n == 4 || (n == 5 && is_amount(f[4]))) && is_amount(f[1]) &&
                  is_amount(f[2]) && (f[3].empty() || is_amount(f[3])),
              "total BORROWED PAID INTEREST [EXTRA]", detail);
    } else if (kind == "verdict") {
        check(n == 2 && !f[1].empty(), "verdict TEXT", detail);
    } else if (kind == "compare") {
        check(n == 13 && is_whole(f[1], 4, 10) && is_outcome(f[2]) &&
                  is_outcome(f[6]),
              "compare YEARS A_OUTCOME ... B_OUTCOME ...", detail);
        for (const std::size_t plan : {std::size_t{2}, std::size_t{6}}) {
            const bool repaid = f[plan] == "repaid";
            check(repaid ? is_whole(f[plan + 1], 0, 50) &&
                               is_amount(f[plan + 2]) && is_amount(f[plan + 3])
                         : f[plan + 1].empty() && f[plan + 2].empty() &&
                               f[plan + 3].empty(),
                  "a plan's years, total and interest when repaid", detail);
        }
        const bool both = f[2] == "repaid" && f[6] == "repaid";
        const std::string& years = f[10];
        const std::size_t sign = !years.empty() && years[0] == '-' ? 1 : 0;
        check(both ? is_whole(years.substr(sign), 0, 50) && is_amount(f[11]) &&
                         is_amount(f[12])
                   : years.empty() && f[11].empty() && f[12].empty(),
              "the differences where both repay", detail);
    } else if (kind == "clear") {
        check(
            (n == 6 && is_whole(f[1], 4, 10) && is_amount(f[2]) &&
             is_amount(f[3]) && is_whole(f[4], 0, 50) && is_amount(f[5])) ||
                (n == 7 && is_whole(f[1], 4, 10) && is_amount(f[2]) &&
                 f[3].empty() && f[4].empty() && f[5].empty() && !f[6].empty()),
            "clear YEARS DEBT PAYMENT PAYMENT_YEARS TOTAL, or VERDICT", detail);
    } else {
        fail("a documented kind of line", detail);
    }
    // Every line is a record of the contract, with no more fields than it
    // has columns.
    const page_record* record = record_of(kind);
    check(record != nullptr && n - 1 <= column_count(*record),
          "a record of the contract, within its columns", detail);
}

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
    std::size_t total_fields = 0;
    for (const std::string& line : lines) {
        const std::vector<std::string> line_fields = split(line, '\t');
        check_line(line_fields, detail);
        const std::string& kind = line_fields[0];
        rows += kind == "row" ? 1 : 0;
        clears += kind == "clear" ? 1 : 0;
        compares += kind == "compare" ? 1 : 0;
        // Plan A's extra payments, which the schedule is of.
        extras =
            extras || (kind == "figure" && is_extras_field(line_fields[1]) &&
                       field_named(line_fields[1])->role != field_role::plan_b);
        total_fields = kind == "total" ? line_fields.size() : total_fields;
        // The same plan twice: the same outcome, and nothing between them.
        if (same_plans && kind == "compare") {
            check(std::equal(line_fields.begin() + 2, line_fields.begin() + 6,
                             line_fields.begin() + 6) &&
                      (line_fields[10].empty()
                           ? line_fields[2] != "repaid"
                           : line_fields[10] == "0" &&
                                 line_fields[11] == "0.00" &&
                                 line_fields[12] == "0.00"),
                  "plan B a copy of plan A differs in nothing", detail);
        }
    }
    check(rows == 0 || rows == 7, "no rows or all seven", detail);
    check(clears == 0 || clears == 7, "no clear rows or all seven", detail);
    check(compares == 0 || (compares == 7 && rows == 7),
          "no compare rows, or all seven with the table", detail);
    check(total_fields == 0 || (total_fields == 5) == extras,
          "an extra payments' total where the plan has extra payments", detail);
    return 0;
}
