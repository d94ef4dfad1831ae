#include "page_contract.h"

#include <algorithm>
#include <iterator>
#include <string>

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
    return "";
}

} // namespace

const page_record* record_of(const std::string& kind)
{
    const auto* const found =
        std::find_if(std::begin(page_record_table), std::end(page_record_table),
                     [&kind](const page_record& r) { return kind == r.kind; });
    return found == std::end(page_record_table) ? nullptr : found;
}

std::size_t column_count(const page_record& record)
{
    const std::string columns = record.columns;
    return static_cast<std::size_t>(
               std::count(columns.begin(), columns.end(), ' ')) +
           1;
}

std::size_t column_index(const page_record& record, const std::string& name)
{
    const std::string columns = std::string(" ") + record.columns + " ";
    const std::size_t at = columns.find(" " + name + " ");
    if (at == std::string::npos) {
        return column_count(record);
    }
    return static_cast<std::size_t>(
        std::count(columns.begin(),
                   columns.begin() + static_cast<std::ptrdiff_t>(at), ' '));
}

std::string record_line(const char* kind,
                        std::initializer_list<std::string> values)
{
    std::string line = kind;
    for (const std::string& value : values) {
        line += "\t" + value;
    }
    return line + "\n";
}

std::string page_description()
{
    std::string text;
    for (const page_field& field : page_field_table) {
        text += std::string("field\t") + field.name + "\t" +
                role_name(field.role) +
                (*field.beside != '\0' ? std::string("\t") + field.beside
                                       : std::string()) +
                "\n";
    }
    for (const page_record& record : page_record_table) {
        std::string columns = record.columns;
        std::replace(columns.begin(), columns.end(), ' ', '\t');
        text += std::string("record\t") + record.kind + "\t" + columns + "\n";
    }
    for (const char* download : page_download_names) {
        text += std::string("download\t") + download + "\n";
    }
    return text;
}
