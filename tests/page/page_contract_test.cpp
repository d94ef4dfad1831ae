// The contract the module describes to the page: every line it writes is
// one of its records, within that record's columns; every field it names
// has its text and its bit; and the page's unit tests read the same
// description.
#include "page_contract.h"

#include "web_interface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> fields_of(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == '\t') {
        fields.emplace_back();
    }
    return fields;
}

// Answers that between them hold every kind of record and every code:
// errors, unfinished ones, figures read another way, a schedule with
// calendar years, a row not repaid, both plans with a rise and extra
// payments each, and payments that clear.
std::vector<page_texts> every_kind()
{
    page_texts worked{{"10", "10", "20", "10"}, "4"};
    worked.fields[field_index("start")] = "2026";
    worked.fields[field_index("rate_b")] = "5";
    worked.fields[field_index("loan_b")] = "10";
    worked.fields[field_index("payment_b")] = "20";
    // A plan whose extra payment in year 30 comes after the debt is repaid.
    worked.fields[field_index("rise")] = "3";
    worked.fields[field_index("extra")] = "2\t100\n30\t5";
    worked.fields[field_index("rise_b")] = "2";
    worked.fields[field_index("extra_b")] = "3\t50";
    page_texts refused{{"x", "-", "1e400", "51"}, "4"};
    refused.fields[field_index("start")] = "1";
    refused.fields[field_index("rise")] = "2.125";
    refused.fields[field_index("extra")] = "2\t1\n2\t1";
    refused.fields[field_index("rate_b")] = "\x01";
    refused.fields[field_index("loan_b")] = "-1";
    refused.fields[field_index("rise_b")] = "1";
    refused.fields[field_index("extra_b")] = "51\t1";
    page_texts unfinished{{"1", "1", "1", ""}, ""};
    unfinished.fields[field_index("extra")] = "2\t";
    unfinished.fields[field_index("extra_b")] =
        std::string(50, '\n'); // 51 lines
    page_texts german{{"0", "1.000", "1", ""}, "4"};
    german.marks = {",", ".", 3, 3};
    return {worked, refused, unfinished, german};
}

// An error line's code is one its field gives, with the field's range, or
// for the extra payments' own codes the years of repayment.
void check_error(const std::vector<std::string>& fields)
{
    ASSERT_GE(fields.size(), 6U);
    const std::size_t index = field_index(fields[1].c_str());
    ASSERT_LT(index, page_field_count);
    const page_field& field = page_field_table[index];
    EXPECT_TRUE(gives_code(field, fields[2]));
    const bool extras_own = fields[2].compare(0, 6, "extra_") == 0;
    EXPECT_EQ(fields[4], extras_own ? "1" : std::to_string(field.low));
    EXPECT_EQ(fields[5], extras_own ? std::to_string(max_payment_years)
                                    : std::to_string(field.high));
}

// Every line of answers that give every kind of record and every code.
TEST(PageContract, EveryLineIsARecordWithinItsColumns)
{
    std::set<std::string> kinds;
    std::set<std::string> codes;
    std::vector<std::string> answers{page_limits()};
    for (const page_texts& texts : every_kind()) {
        answers.push_back(page_text(texts));
    }
    for (const std::string& answer : answers) {
        std::istringstream lines(answer);
        for (std::string line; std::getline(lines, line);) {
            const std::vector<std::string> fields = fields_of(line);
            SCOPED_TRACE(line);
            const page_record* record = record_of(fields[0]);
            ASSERT_NE(record, nullptr);
            EXPECT_LE(fields.size() - 1, column_count(*record));
            kinds.insert(fields[0]);
            if (fields[0] == "error") {
                check_error(fields);
                codes.insert(fields[2]);
            }
        }
    }
    for (const page_record& record : page_record_table) {
        EXPECT_EQ(kinds.count(record.kind), 1U) << record.kind;
    }
    for (const page_message& message : page_message_table) {
        EXPECT_EQ(codes.count(message.name), 1U) << message.name;
    }
}

TEST(PageContract, EveryFieldHasItsPlaceAndItsBit)
{
    unsigned bits = 0;
    for (std::size_t i = 0; i < page_field_count; ++i) {
        const char* const name = page_field_table[i].name;
        SCOPED_TRACE(name);
        EXPECT_EQ(field_index(name), i);
        const unsigned bit = from_address_bit(name);
        EXPECT_NE(bit, 0U);
        EXPECT_EQ(bits & bit, 0U);
        bits |= bit;
    }
    EXPECT_EQ(field_index("years"), page_field_count);
    EXPECT_EQ(from_address_bit("years"), 0U);
    EXPECT_EQ(from_address_bit("rate_"), 0U);
}

// The description the page reads: a line for each field, code, record,
// text, argument and download, in the tables' order. Each field's line
// keeps its name, role and the field it mirrors where the page's first
// readers found them.
TEST(PageContract, TheDescriptionListsTheTables)
{
    std::istringstream lines(page_description());
    std::vector<std::vector<std::string>> read;
    for (std::string line; std::getline(lines, line);) {
        read.push_back(fields_of(line));
    }
    std::size_t at = 0;
    const auto next = [&]() -> const std::vector<std::string>& {
        static const std::vector<std::string> none;
        return at < read.size() ? read[at++] : none;
    };
    for (const page_field& field : page_field_table) {
        const std::vector<std::string> expected{"field",
                                                field.name,
                                                read[at][2],
                                                field.beside,
                                                read[at][4],
                                                std::to_string(field.low),
                                                std::to_string(field.high),
                                                field.optional ? "optional"
                                                               : "required"};
        EXPECT_EQ(next(), expected);
    }
    EXPECT_EQ(read[0][2], "figure");
    EXPECT_EQ(read[3][2], "option");
    EXPECT_EQ(read[5][2], "plan_b");
    EXPECT_EQ(read[0][4], "rate");
    EXPECT_EQ(read[1][4], "amount");
    EXPECT_EQ(read[3][4], "years");
    EXPECT_EQ(read[4][4], "calendar_year");
    EXPECT_EQ(read[8][4], "rise");
    EXPECT_EQ(read[9][4], "extras");
    for (const page_message& message : page_message_table) {
        const std::vector<std::string>& line = next();
        ASSERT_GE(line.size(), 3U);
        EXPECT_EQ(line[0], "code");
        EXPECT_EQ(line[1], message.name);
        for (std::size_t i = 2; i < line.size(); ++i) {
            const std::size_t field = field_index(line[i].c_str());
            ASSERT_LT(field, page_field_count) << line[i];
            EXPECT_TRUE(gives_code(page_field_table[field], message.name));
        }
    }
    for (const page_record& record : page_record_table) {
        const std::vector<std::string>& line = next();
        ASSERT_GE(line.size(), 2U);
        EXPECT_EQ(line[0], "record");
        EXPECT_EQ(line[1], record.kind);
        EXPECT_EQ(line.size(), 2 + column_count(*record_of(record.kind)));
    }
    for (const char* name : page_text_names) {
        EXPECT_EQ(next(), (std::vector<std::string>{"text", name}));
    }
    for (const char* name : page_argument_names) {
        EXPECT_EQ(next(), (std::vector<std::string>{"argument", name}));
    }
    for (const char* download : page_download_names) {
        EXPECT_EQ(next(), (std::vector<std::string>{"download", download}));
    }
    EXPECT_EQ(at, read.size());
}

// Which fields give each code: those of the kinds the code names, and no
// other; the page's words for a field come from the same lines.
TEST(PageContract, EachCodeComesFromTheFieldsOfItsKinds)
{
    const struct {
        const char* code;
        std::set<std::string> fields;
    } cases[] = {
        {"not_a_number",
         {"rate", "loan", "payment", "rate_b", "loan_b", "payment_b", "rise",
          "extra", "rise_b", "extra_b"}},
        {"not_whole_in_range", {"clear_in", "start"}},
        {"too_many_decimals", {"rise", "rise_b"}},
        {"extra_repeated", {"extra", "extra_b"}},
        {"no_such_code", {}},
    };
    for (const auto& c : cases) {
        std::set<std::string> giving;
        for (const page_field& field : page_field_table) {
            if (gives_code(field, c.code)) {
                giving.insert(field.name);
            }
        }
        EXPECT_EQ(giving, c.fields) << c.code;
    }
}

// Figures good for every field: plan A's and plan B's figures, so that
// plan B is read, and the optional fields empty.
page_texts required_figures()
{
    page_texts texts{};
    for (std::size_t i = 0; i < page_field_count; ++i) {
        texts.fields[i] = page_field_table[i].optional ? "" : "1";
    }
    return texts;
}

// Whether the answer has a line of the kind for the field.
bool names_field(const std::string& answer, const std::string& kind,
                 const char* field)
{
    return answer.find(kind + "\t" + field + "\t") != std::string::npos;
}

// An optional field left empty says nothing; a required one says that it
// is no number.
TEST(PageContract, AnEmptyFieldIsRefusedUnlessOptional)
{
    for (std::size_t i = 0; i < page_field_count; ++i) {
        const page_field& field = page_field_table[i];
        SCOPED_TRACE(field.name);
        page_texts texts = required_figures();
        texts.fields[i] = "";
        const std::string answer = page_text(texts);
        EXPECT_EQ(names_field(answer, "error", field.name), !field.optional);
        EXPECT_FALSE(names_field(answer, "figure", field.name));
    }
}

// Each field takes its range and no more: its high and low are good, one
// above or below refused (an extra payment's amount for the extra
// payments).
TEST(PageContract, EachFieldTakesItsRange)
{
    for (std::size_t i = 0; i < page_field_count; ++i) {
        const page_field& field = page_field_table[i];
        const std::string before =
            field.kind == field_kind::extras ? "1\t" : "";
        const struct {
            long long value;
            bool good;
        } cases[] = {{field.low, true},
                     {field.high, true},
                     {field.low - 1, field.low == 0},
                     {field.high + 1, false}};
        for (const auto& c : cases) {
            if (c.value < 0) {
                continue;
            }
            page_texts texts = required_figures();
            texts.fields[i] = before + std::to_string(c.value);
            const std::string answer = page_text(texts);
            SCOPED_TRACE(std::string(field.name) + " " + texts.fields[i]);
            EXPECT_EQ(names_field(answer, "figure", field.name), c.good);
            EXPECT_EQ(names_field(answer, "error", field.name), !c.good);
        }
    }
}

// A line by the names of its columns: in the record's order whatever the
// order given, running to the last column given, those between left
// empty; a kind or column the contract does not have marked.
TEST(PageContract, ARecordLineByItsColumnsNames)
{
    const struct {
        std::string line;
        std::string expected;
    } cases[] = {
        {record_line("total", {{"interest", "3.00"}, {"borrowed", "1.00"}}),
         "total\t1.00\t\t3.00\n"},
        {record_line(
             "total",
             {{"borrowed", "1.00"}, {"paid", "2.00"}, {"interest", ""}}),
         "total\t1.00\t2.00\t\n"},
        {record_line("total", {{"extra", "4.00"}}), "total\t\t\t\t4.00\n"},
        {record_line("verdict", {}), "verdict\n"},
        {record_line("total", {{"borrowed", "1.00"}, {"debt", "2.00"}}),
         "no_such_column\ttotal\tdebt\n"},
        {record_line("totals", {{"borrowed", "1.00"}}),
         "no_such_column\ttotals\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, c.expected);
    }
}

// Plan B is a plan of its own: a field beside each of plan A's figures,
// its rise and its extra payments, once each, and no other.
TEST(PageContract, PlanBMirrorsEachOfPlanAsFigures)
{
    std::set<std::string> mirrored;
    for (const page_field& field : page_field_table) {
        if (field.role != field_role::plan_b) {
            EXPECT_STREQ(field.beside, "") << field.name;
            continue;
        }
        EXPECT_TRUE(mirrored.insert(field.beside).second) << field.beside;
        EXPECT_EQ(std::string(field.name), std::string(field.beside) + "_b");
    }
    EXPECT_EQ(mirrored, (std::set<std::string>{"rate", "loan", "payment",
                                               "rise", "extra"}));
}

// The page's unit tests read the calculator's answers with the
// description kept beside them; it is the module's own, byte for byte.
// With STUDYLOAN_WRITE_DESCRIPTION set, the test writes it there first,
// as a change of the contract needs.
TEST(PageContract, ThePagesUnitTestsHaveTheModulesDescription)
{
    const char* const path = STUDYLOAN_WEB_DIR "/unit/description.txt";
    if (std::getenv("STUDYLOAN_WRITE_DESCRIPTION") != nullptr) {
        std::ofstream(path, std::ios::binary) << page_description();
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file.good());
    const std::string kept((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, page_description());
}

} // namespace
