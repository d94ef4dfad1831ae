#include "page_contract.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

namespace {

const char* role_name(field_role role)
{
    switch (role) {
    case field_role::figure:
        return "figure";
    case field_role::option:
        return "option";
    case field_role::plan_b:
        return "plan_b";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

const char* kind_name(field_kind kind)
{
    switch (kind) {
    case field_kind::rate:
        return "rate";
    case field_kind::amount:
        return "amount";
    case field_kind::years:
        return "years";
    case field_kind::calendar_year:
        return "calendar_year";
    case field_kind::rise:
        return "rise";
    case field_kind::extras:
        return "extras";
    }
    return "";
}

} // namespace

std::size_t no_such_field()
{
    return page_field_count;
}

bool gives_code(const page_field& field, const std::string& code)
{
    return std::any_of(std::begin(page_message_table),
                       std::end(page_message_table),
                       [&](const page_message& message) {
                           return code == message.name &&
                                  (message.kinds & kinds_bit(field.kind)) != 0;
                       });
}

const page_record* record_of(const std::string& kind)
{
    const auto* const found =
        std::find_if(std::begin(page_record_table), std::end(page_record_table),
                     [&kind](const page_record& r) { return kind == r.kind; });
    return found == std::end(page_record_table) ? nullptr : found;
}

std::size_t column_count(const page_record& record)
{
    return columns_in(record.columns);
}

namespace {

// The place of the column among the record's names, counted from 0; the
// count of its columns where none has that name. Reads the names in place:
// every line of the answer is written through it.
std::size_t place_of(const char* columns, const char* name)
{
    std::size_t place = 0;
    const char* at = columns;
    for (;;) {
        const char* wanted = name;
        while (*wanted != '\0' && *at == *wanted) {
            ++at;
            ++wanted;
        }
        if (*wanted == '\0' && (*at == ' ' || *at == '\0')) {
            return place;
        }
        while (*at != '\0' && *at != ' ') {
            ++at;
        }
        if (*at == '\0') {
            return place + 1;
        }
        ++at;
        ++place;
    }
}

} // namespace

std::size_t column_index(const page_record& record, const std::string& name)
{
    return place_of(record.columns, name.c_str());
}

std::string record_line(const char* kind,
                        std::initializer_list<column_value> values)
{
    const auto* const record =
        std::find_if(std::begin(page_record_table), std::end(page_record_table),
                     [kind](const page_record& r) {
                         return std::strcmp(kind, r.kind) == 0;
                     });
    if (record == std::end(page_record_table)) {
        return std::string("no_such_column\t") + kind + "\n";
    }
    std::string_view placed[max_columns] = {};
    const std::size_t count = column_count(*record);
    std::size_t used = 0;
    std::size_t size = std::strlen(kind) + 1;
    for (const column_value& given : values) {
        const std::size_t index = place_of(record->columns, given.column);
        if (index >= count) {
            return std::string("no_such_column\t") + kind + "\t" +
                   given.column + "\n";
        }
        placed[index] = given.value;
        used = std::max(used, index + 1);
        size += given.value.size();
    }
    std::string line;
    line.reserve(size + used);
    line += kind;
    for (std::size_t i = 0; i < used; ++i) {
        line += '\t';
        line.append(placed[i].data(), placed[i].size());
    }
    line += '\n';
    return line;
}

std::string page_description()
{
    std::string text;
    for (const page_field& field : page_field_table) {
        text += std::string("field\t") + field.name + "\t" +
                role_name(field.role) + "\t" + field.beside + "\t" +
                kind_name(field.kind) + "\t" + std::to_string(field.low) +
                "\t" + std::to_string(field.high) + "\t" +
                (field.optional ? "optional" : "required") + "\n";
    }
    for (const page_message& message : page_message_table) {
        text += std::string("code\t") + message.name;
        for (const page_field& field : page_field_table) {
            if ((message.kinds & kinds_bit(field.kind)) != 0) {
                text += std::string("\t") + field.name;
            }
        }
        text += "\n";
    }
    for (const page_record& record : page_record_table) {
        std::string columns = record.columns;
        std::replace(columns.begin(), columns.end(), ' ', '\t');
        text += std::string("record\t") + record.kind + "\t" + columns + "\n";
    }
    for (const char* name : page_text_names) {
        text += std::string("text\t") + name + "\n";
    }
    for (const char* name : page_argument_names) {
        text += std::string("argument\t") + name + "\n";
    }
    for (const char* download : page_download_names) {
        text += std::string("download\t") + download + "\n";
    }
    return text;
}
