// The module's contract with the page's script, declared once: the page's
// fields in the order the module takes their texts (and their bits in
// page_texts::from_address), what each is for, each record of the answer
// with its columns, and the downloads. The module hands it to the script
// as text (page_description), and the script builds its list of fields
// and reads every record by column name from it. The answer's writer, its
// tests and the page's fuzz target use the same tables.
#ifndef STUDYLOAN_PAGE_CONTRACT_H
#define STUDYLOAN_PAGE_CONTRACT_H

#include <cstddef>
#include <initializer_list>
#include <string>

// What a field is for: one of the three figures a table needs, an
// optional field, or one of plan B's (its figures, rise and extra
// payments, each beside plan A's field of the same meaning).
enum class field_role { figure, option, plan_b };

struct page_field {
    const char* name;
    field_role role;
    const char* beside = ""; // plan A's field, for one of plan B's
};

// New fields go at the end: each field's bit of from_address is its place.
constexpr page_field page_field_table[] = {
    {"rate", field_role::figure},
    {"loan", field_role::figure},
    {"payment", field_role::figure},
    {"clear_in", field_role::option},
    {"start", field_role::option},
    {"rate_b", field_role::plan_b, "rate"},
    {"loan_b", field_role::plan_b, "loan"},
    {"payment_b", field_role::plan_b, "payment"},
    {"rise", field_role::option},
    {"extra", field_role::option},
    {"rise_b", field_role::plan_b, "rise"},
    {"extra_b", field_role::plan_b, "extra"},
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

// The bit of page_texts::from_address that says the field's text is the
// address's: one a field, in the table's order.
constexpr unsigned from_address_bit(const char* name)
{
    for (std::size_t i = 0; i < page_field_count; ++i) {
        if (same_name(page_field_table[i].name, name)) {
            return 1U << i;
        }
    }
    return 0;
}

// A record of the answer: its kind, the first field of its line, and its
// columns, the fields after it, separated by spaces. A line may leave off
// trailing columns that are empty.
struct page_record {
    const char* kind;
    const char* columns;
};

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

// The downloads, in the order of page_download.
constexpr const char* page_download_names[] = {"table", "schedule", "clearing"};

// The record of this kind; null for none.
const page_record* record_of(const std::string& kind);

// How many columns a record has.
std::size_t column_count(const page_record& record);

// Which column of the record has this name, counted from 0; the count of
// its columns where none has.
std::size_t column_index(const page_record& record, const std::string& name);

// A record's line: the kind, then the values in its columns' order, tab
// separated, and a line end. The writer gives no more values than the
// record has columns; the tests and the page's fuzz target check every
// line against the table.
std::string record_line(const char* kind,
                        std::initializer_list<std::string> values);

// The contract as text, one tab-separated line each:
//
//   field    NAME ROLE [BESIDE]   (ROLE figure, option or plan_b; BESIDE,
//                                 for plan B's, plan A's field it mirrors)
//   record   KIND COLUMN...
//   download NAME
std::string page_description();

#endif
