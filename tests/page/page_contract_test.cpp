// The contract the module describes to the page: every line it writes is
// one of its records, within that record's columns; every field it names
// has its text and its bit; and the page's unit tests read the same
// description.
#include "page_contract.h"

#include "web_interface.h"

#include <gtest/gtest.h>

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

// Answers that between them hold every kind of record: errors, unfinished
// ones, figures read another way, a schedule with calendar years, a row
// not repaid, both plans, a rise and extra payments, and payments that
// clear.
std::vector<page_texts> every_kind()
{
    page_texts worked{"10", "10", "20", "10", "4"};
    worked.start = "2026";
    worked.rate_b = "5";
    worked.loan_b = "10";
    worked.payment_b = "20";
    // A plan whose extra payment in year 30 comes after the debt is repaid.
    worked.rise = "3";
    worked.extra = "2\t100\n30\t5";
    page_texts refused{"x", "-", "1e400", "51", "4"};
    refused.start = "1";
    page_texts german{"0", "1.000", "1", "", "4"};
    german.marks = {",", ".", 3, 3};
    return {worked, refused, german};
}

TEST(PageContract, EveryLineIsARecordWithinItsColumns)
{
    std::set<std::string> kinds;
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
        }
    }
    for (const page_record& record : page_record_table) {
        EXPECT_EQ(kinds.count(record.kind), 1U) << record.kind;
    }
}

TEST(PageContract, EveryFieldHasItsTextAndItsBit)
{
    page_texts texts;
    std::set<const std::string*> distinct_texts;
    unsigned bits = 0;
    for (const page_field& field : page_field_table) {
        SCOPED_TRACE(field.name);
        std::string page_texts::*member = field_member(field.name);
        ASSERT_NE(member, nullptr);
        distinct_texts.insert(&(texts.*member));
        const unsigned bit = from_address_bit(field.name);
        EXPECT_NE(bit, 0U);
        EXPECT_EQ(bits & bit, 0U);
        bits |= bit;
    }
    EXPECT_EQ(distinct_texts.size(), page_field_count);
    EXPECT_EQ(field_member("years"), nullptr);
    EXPECT_EQ(from_address_bit("years"), 0U);
}

// The description the page reads: a line for each field, record and
// download, in the tables' order.
TEST(PageContract, TheDescriptionListsTheTables)
{
    std::istringstream lines(page_description());
    std::vector<std::vector<std::string>> read;
    for (std::string line; std::getline(lines, line);) {
        read.push_back(fields_of(line));
    }
    std::size_t at = 0;
    for (const page_field& field : page_field_table) {
        ASSERT_LT(at, read.size());
        std::vector<std::string> expected{"field", field.name, read[at][2]};
        if (field.role == field_role::plan_b) {
            expected.emplace_back(field.beside);
        }
        EXPECT_EQ(read[at], expected);
        ++at;
    }
    EXPECT_EQ(read[0][2], "figure");
    EXPECT_EQ(read[3][2], "option");
    EXPECT_EQ(read[5][2], "plan_b");
    for (const page_record& record : page_record_table) {
        ASSERT_LT(at, read.size());
        EXPECT_EQ(read[at][0], "record");
        EXPECT_EQ(read[at][1], record.kind);
        EXPECT_EQ(read[at].size(), 2 + column_count(*record_of(record.kind)));
        ++at;
    }
    for (const char* download : page_download_names) {
        ASSERT_LT(at, read.size());
        EXPECT_EQ(read[at], (std::vector<std::string>{"download", download}));
        ++at;
    }
    EXPECT_EQ(at, read.size());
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
TEST(PageContract, ThePagesUnitTestsHaveTheModulesDescription)
{
    std::ifstream file(STUDYLOAN_WEB_DIR "/unit/description.txt",
                       std::ios::binary);
    ASSERT_TRUE(file.good());
    const std::string kept((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, page_description());
}

} // namespace
