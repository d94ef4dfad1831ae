// The module's contract with the page's script, declared once: the page's
// fields in the order the module takes their texts (and their bits in
// page_texts::from_address), what each is for, what it holds and the
// range it takes; the messages' codes and the fields that give each; each
// record of the answer with its columns; the texts and arguments of the
// entry points; and the downloads. The module hands it to the script as
// text (page_description), and the script builds its list of fields, its
// calls and its reading of every record by column name from it. The
// answer's writer, its tests and the page's fuzz target use the same
// tables.
#ifndef STUDYLOAN_PAGE_CONTRACT_H
#define STUDYLOAN_PAGE_CONTRACT_H

#include "loan_terms.h"
#include "repayment_model.h"

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

// The page's limits on its figures: a rate from 0 to 30 percent a year,
// amounts from 0 to a billion. The largest amount they give anywhere is a
// debt left growing for 50 years after 10 years of study, about 2.8e16
// (1e9 x 55.4 x 1.3^50): 17 digits.
constexpr double page_max_rate = 30.0;
constexpr double page_max_amount = 1e9;
// The calendar years the first year of study may be: the schedule's last,
// up to 59 years later, keeps four digits.
constexpr int page_first_calendar_year = 1900;
constexpr int page_last_calendar_year = 2200;

// What a field is for: one of the three figures a table needs, an
// optional field, or one of plan B's (its figures, rise and extra
// payments, each beside plan A's field of the same meaning).
enum class field_role { figure, option, plan_b };

// What a field holds: a rate, an amount, a whole number of years, a
// calendar year, a plan's yearly rise in percent, or a plan's extra
// payments (a line each, its year and amount separated by a tab).
enum class field_kind { rate, amount, years, calendar_year, rise, extras };

struct page_field {
    const char* name;
    field_role role;
    field_kind kind;
    // The range the field takes, as its messages give it (for the extra
    // payments, their amounts').
    long long low;
    long long high;
    bool optional;           // an empty text is no figure, and no message
    const char* beside = ""; // plan A's field, for one of plan B's
};

constexpr auto page_max_amount_whole = static_cast<long long>(page_max_amount);
constexpr auto page_max_rate_whole = static_cast<long long>(page_max_rate);
constexpr long long page_max_rise = max_rise_hundredths / 100;
static_assert(page_max_rise * 100 == max_rise_hundredths,
              "the page's highest rise is the model's, a whole percent");

// New fields go at the end: each field's bit of from_address is its place.
constexpr page_field page_field_table[] = {
    {"rate", field_role::figure, field_kind::rate, 0, page_max_rate_whole,
     false},
    {"loan", field_role::figure, field_kind::amount, 0, page_max_amount_whole,
     false},
    {"payment", field_role::figure, field_kind::amount, 0,
     page_max_amount_whole, false},
    {"clear_in", field_role::option, field_kind::years, 1, max_payment_years,
     true},
    {"start", field_role::option, field_kind::calendar_year,
     page_first_calendar_year, page_last_calendar_year, true},
    {"rate_b", field_role::plan_b, field_kind::rate, 0, page_max_rate_whole,
     false, "rate"},
    {"loan_b", field_role::plan_b, field_kind::amount, 0, page_max_amount_whole,
     false, "loan"},
    {"payment_b", field_role::plan_b, field_kind::amount, 0,
     page_max_amount_whole, false, "payment"},
    {"rise", field_role::option, field_kind::rise, 0, page_max_rise, true},
    {"extra", field_role::option, field_kind::extras, 0, page_max_amount_whole,
     true},
    {"rise_b", field_role::plan_b, field_kind::rise, 0, page_max_rise, true,
     "rise"},
    {"extra_b", field_role::plan_b, field_kind::extras, 0,
     page_max_amount_whole, true, "extra"},
};
constexpr std::size_t page_field_count =
    sizeof page_field_table / sizeof page_field_table[0];

constexpr bool same_name(const char* a, const char* b)
{
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The count of fields: what field_index gives for a name that is none.
// Not constexpr, so that a constant field_index of a name the table does
// not have fails to build.
std::size_t no_such_field();

// The field's place in the table, and so in page_texts::fields.
constexpr std::size_t field_index(const char* name)
{
    for (std::size_t i = 0; i < page_field_count; ++i) {
        if (same_name(page_field_table[i].name, name)) {
            return i;
        }
    }
    return no_such_field();
}

// The bit of page_texts::from_address that says the field's text is the
// address's: one a field, in the table's order.
constexpr unsigned from_address_bit(const char* name)
{
    const std::size_t index = field_index(name);
    return index < page_field_count ? 1U << index : 0U;
}

// Why a field is no good, as the answer's error lines give it; the page
// words each in its reader's language.
enum class page_code {
    control_characters,
    not_a_number,
    negative,
    above_limit,
    not_whole_in_range,
    too_many_decimals,
    extra_year,
    extra_repeated,
    extra_incomplete, // one unfinished: a year without an amount, or the
                      // other way round
    extra_too_many,   // more lines than years of repayment; the text is
                      // their count
};

// The kinds of field that may give a code, one bit a field_kind.
constexpr unsigned kinds_bit(field_kind kind)
{
    return 1U << static_cast<unsigned>(kind);
}
constexpr unsigned figure_kinds =
    kinds_bit(field_kind::rate) | kinds_bit(field_kind::amount) |
    kinds_bit(field_kind::rise) | kinds_bit(field_kind::extras);
constexpr unsigned whole_kinds =
    kinds_bit(field_kind::years) | kinds_bit(field_kind::calendar_year);

struct page_message {
    const char* name;
    page_code code;
    unsigned kinds; // the kinds of field that give it
};

// In the order of page_code.
constexpr page_message page_message_table[] = {
    {"control_characters", page_code::control_characters, figure_kinds},
    {"not_a_number", page_code::not_a_number, figure_kinds},
    {"negative", page_code::negative, figure_kinds},
    {"above_limit", page_code::above_limit, figure_kinds},
    {"not_whole_in_range", page_code::not_whole_in_range, whole_kinds},
    {"too_many_decimals", page_code::too_many_decimals,
     kinds_bit(field_kind::rise)},
    {"extra_year", page_code::extra_year, kinds_bit(field_kind::extras)},
    {"extra_repeated", page_code::extra_repeated,
     kinds_bit(field_kind::extras)},
    {"extra_incomplete", page_code::extra_incomplete,
     kinds_bit(field_kind::extras)},
    {"extra_too_many", page_code::extra_too_many,
     kinds_bit(field_kind::extras)},
};

constexpr bool messages_in_order(std::size_t from = 0)
{
    return from == std::size(page_message_table) ||
           (static_cast<std::size_t>(page_message_table[from].code) == from &&
            messages_in_order(from + 1));
}
static_assert(messages_in_order(), "page_message_table in page_code's order");

constexpr const char* code_name(page_code code)
{
    return page_message_table[static_cast<std::size_t>(code)].name;
}

// Whether the field may give the code.
bool gives_code(const page_field& field, const std::string& code);

// A record of the answer: its kind, the first field of its line, and its
// columns, the fields after it, separated by spaces. A line may leave off
// trailing columns that are empty.
struct page_record {
    const char* kind;
    const char* columns;
};

// The most columns a record has.
constexpr std::size_t max_columns = 16;

constexpr page_record page_record_table[] = {
    {"error", "field code text low high state"},
    {"figure", "field plain differ"},
    {"study_years", "years"},
    {"row", "years debt outcome payment_years total debt_left verdict "
            "years_saved interest_saved"},
    {"summary", "years outcome payment_years total interest debt_left "
                "payment_50 years_saved interest_saved level_outcome"},
    {"not_made", "years"},
    {"last_year", "calendar_year"},
    {"year", "year phase borrowed paid debt debt_value calendar_year extra"},
    {"total", "borrowed paid interest extra"},
    {"verdict", "text"},
    {"compare", "years a_outcome a_payment_years a_total a_interest "
                "b_outcome b_payment_years b_total b_interest years_less "
                "total_less interest_less"},
    {"clear", "years debt payment payment_years total verdict"},
    {"limits", "first_study_years last_study_years max_payment_years "
               "max_rate max_amount first_calendar_year last_calendar_year "
               "max_rise"},
};

// The texts the entry points take after the fields' (page_texts): the
// chosen length of study and the reader's decimal and group marks.
constexpr const char* page_text_names[] = {"study_years", "decimal", "group"};
constexpr std::size_t page_text_count =
    page_field_count + sizeof page_text_names / sizeof page_text_names[0];

// The arguments of the entry points that answer for the texts
// (studyloan_compute; studyloan_csv takes the download before them): the
// texts one after the other, their sizes, the sizes of the reader's groups
// of digits, and the fields' bits of from_address.
constexpr const char* page_argument_names[] = {"texts", "sizes", "last_group",
                                               "other_groups", "from_address"};

// The downloads, in the order of page_download.
constexpr const char* page_download_names[] = {"table", "schedule", "clearing"};

// How many columns a record's names give: one more than the spaces.
constexpr std::size_t columns_in(const char* columns)
{
    std::size_t count = 1;
    for (; *columns != '\0'; ++columns) {
        count += *columns == ' ' ? 1 : 0;
    }
    return count;
}

constexpr bool records_fit(std::size_t from = 0)
{
    return from == std::size(page_record_table) ||
           (columns_in(page_record_table[from].columns) <= max_columns &&
            records_fit(from + 1));
}
static_assert(records_fit(), "no record with more than max_columns");

// The record of this kind; null for none.
const page_record* record_of(const std::string& kind);

// How many columns a record has.
std::size_t column_count(const page_record& record);

// Which column of the record has this name, counted from 0; the count of
// its columns where none has.
std::size_t column_index(const page_record& record, const std::string& name);

// One column of a record's line, by its name, with a view of its value:
// made for record_line's list, where the value lives while the line is
// written.
struct column_value {
    const char* column;
    std::string_view value;
};

// A record's line: the kind, then its columns' values in the record's
// order, tab separated, and a line end. The line runs to the last column
// given, the columns before it that are not given empty. A kind or column
// the contract does not have gives a line of the kind "no_such_column",
// which is no record, so that the tests and the page's fuzz target, which
// check every line against the table, catch it.
std::string record_line(const char* kind,
                        std::initializer_list<column_value> values);

// The contract as text, one tab-separated line each:
//
//   field    NAME ROLE BESIDE KIND LOW HIGH NEED
//                         ROLE figure, option or plan_b; BESIDE, for plan
//                         B's, plan A's field it mirrors, else empty; KIND
//                         rate, amount, years, calendar_year, rise or
//                         extras; LOW and HIGH its range; NEED optional or
//                         required
//   code     NAME FIELD...  a message's code and the fields that give it
//   record   KIND COLUMN...
//   text     NAME         a text the entry points take after the fields'
//   argument NAME         an argument of the entry points, in order
//   download NAME
std::string page_description();

#endif
