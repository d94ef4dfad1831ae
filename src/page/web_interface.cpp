#include "web_interface.h"

#include "csv_report.h"
#include "decimal_conversion.h"
#include "loan_model.h"
#include "messages.h"
#include "number_format.h"
#include "page_contract.h"
#include "page_fields.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

std::string two_decimals(double value)
{
    // The second value in the braces marks where the written characters end, so the string takes
    // just those and relies on no terminating null.
    char text[max_two_decimals_length];
    return {text, put_two_decimals(text, value)};
}

// The outcome as the page words it: a steady debt apart from a growing one.
const char* page_outcome_name(const repayment_result& result,
                              double graduation_debt)
{
    // Asked before the outcome's own name, because steadiness depends on the debt at graduation as
    // well as on the result.
    if (is_steady(result, graduation_debt)) {
        return "steady";
    }
    return outcome_name(result.outcome);
}

// What a plan saves against its first payment every year, as the rows and
// the summary give it: the years and the interest, or nothing.
std::pair<std::string, std::string> saved_texts(const plan_savings& saved)
{
    if (!saved.known) {
        return {};
    }
    return {std::to_string(saved.years),
            two_decimals(without_negative_zero(saved.interest))};
}

void add_rows(std::string& lines, const loan_table& table, bool level)
{
    for (const table_row& row : table.rows) {
        const repayment_result& result = row.result;
        const bool repaid = result.outcome == repayment_outcome::repaid;
        const std::string years = std::to_string(row.study_years);
        const std::string debt = two_decimals(row.graduation_debt);
        const char* const outcome =
            page_outcome_name(result, row.graduation_debt);
        if (!repaid) {
            lines +=
                record_line("row", {{"years", years},
                                    {"debt", debt},
                                    {"outcome", outcome},
                                    {"debt_left", two_decimals(result.debt)},
                                    {"verdict", verdict_text(result.outcome)}});
            continue;
        }
        const std::string payment_years = std::to_string(result.payment_years);
        const std::string total = two_decimals(result.total_payments);
        if (level) {
            lines += record_line("row", {{"years", years},
                                         {"debt", debt},
                                         {"outcome", outcome},
                                         {"payment_years", payment_years},
                                         {"total", total},
                                         {"verdict", ""}});
            continue;
        }
        const auto [years_saved, interest_saved] = saved_texts(row.savings);
        lines += record_line("row", {{"years", years},
                                     {"debt", debt},
                                     {"outcome", outcome},
                                     {"payment_years", payment_years},
                                     {"total", total},
                                     {"years_saved", years_saved},
                                     {"interest_saved", interest_saved}});
    }
}

// The chosen row in brief: what it costs when repaid; what is left, and
// what would repay it in time, when not; under a plan, what it saves
// against its first payment every year, and whether that repays it.
void add_summary(std::string& lines, const repayment_schedule& schedule,
                 const loan_terms& plan)
{
    const repayment_result& result = schedule.result;
    const std::string years = std::to_string(schedule.study_years);
    const char* const outcome =
        page_outcome_name(result, schedule.graduation_debt);
    const bool repaid = result.outcome == repayment_outcome::repaid;
    // A level plan's line ends at payment_50; a plan's carries what it saves.
    std::string payment_years;
    std::string total;
    std::string interest;
    std::string debt_left;
    std::string payment_50;
    if (repaid) {
        payment_years = std::to_string(result.payment_years);
        total = two_decimals(result.total_payments);
        interest = two_decimals(schedule.interest);
    } else {
        const clearing_payment clearing =
            payment_to_clear(plan, schedule.graduation_debt, max_payment_years);
        debt_left = two_decimals(result.debt);
        payment_50 =
            clearing.found ? two_decimals(clearing.payment) : std::string();
    }
    if (!plan_columns_of(plan).savings) {
        lines += record_line("summary", {{"years", years},
                                         {"outcome", outcome},
                                         {"payment_years", payment_years},
                                         {"total", total},
                                         {"interest", interest},
                                         {"debt_left", debt_left},
                                         {"payment_50", payment_50}});
        return;
    }
    const repayment_result& level = schedule.savings.level;
    const auto [years_saved, interest_saved] = saved_texts(schedule.savings);
    lines += record_line(
        "summary", {{"years", years},
                    {"outcome", outcome},
                    {"payment_years", payment_years},
                    {"total", total},
                    {"interest", interest},
                    {"debt_left", debt_left},
                    {"payment_50", payment_50},
                    {"years_saved", years_saved},
                    {"interest_saved", interest_saved},
                    {"level_outcome",
                     page_outcome_name(level, schedule.graduation_debt)}});
}

// The repayment years of the extra payments the chosen row never makes.
void add_not_made(std::string& lines, const loan_terms& plan,
                  const repayment_result& result)
{
    const year_list not_made = extras_not_made(plan, result);
    std::string years;
    for (int i = 0; i < not_made.count; ++i) {
        years += (i == 0 ? "" : " ") + std::to_string(not_made.years[i]);
    }
    if (!years.empty()) {
        lines += record_line("not_made", {{"years", years}});
    }
}

// The calendar year in which the chosen row's debt is cleared, or in which
// its payments reach their limit.
void add_last_year(std::string& lines, const repayment_schedule& schedule,
                   int first_year)
{
    const repayment_result& result = schedule.result;
    const int payment_years = result.outcome == repayment_outcome::repaid
                                  ? result.payment_years
                                  : max_payment_years;
    lines += record_line(
        "last_year",
        {{"calendar_year", std::to_string(first_year + schedule.study_years +
                                          payment_years - 1)}});
}

// The schedule's years, each with its calendar year when the first is
// known (first_year not 0).
void add_schedule(std::string& lines, const repayment_schedule& schedule,
                  int first_year, const loan_terms& plan)
{
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        const bool study = year.phase == schedule_phase::study;
        const int repayment_year = year.year - schedule.study_years;
        const bool extra =
            !study && extra_in(plan.extras, repayment_year).has_value();
        const std::string calendar_year =
            first_year != 0 ? std::to_string(first_year + year.year - 1)
                            : std::string();
        // The line runs to calendar_year, or to extra in a year with an
        // extra payment.
        lines += record_line(
            "year",
            {{"year", std::to_string(year.year)},
             {"phase", phase_name(year.phase)},
             {"borrowed", study ? two_decimals(year.borrowed) : std::string()},
             {"paid", study ? std::string() : two_decimals(year.paid)},
             {"debt", two_decimals(year.debt)},
             {"debt_value", shortest_text(year.debt)},
             {"calendar_year", calendar_year},
             {extra ? "extra" : "calendar_year",
              extra ? two_decimals(year.extra) : calendar_year}});
    }
    // Each total is its own column's: the regular payments under Paid,
    // the extra payments apart, so that the two add up to what was paid.
    const std::string paid = two_decimals(schedule.paid_total);
    const repayment_result& result = schedule.result;
    const bool repaid = result.outcome == repayment_outcome::repaid;
    const std::string interest =
        repaid ? two_decimals(schedule.interest) : std::string();
    const std::string borrowed = two_decimals(schedule.total_borrowed);
    lines += plan_columns_of(plan).extra
                 ? record_line("total",
                               {{"borrowed", borrowed},
                                {"paid", paid},
                                {"interest", interest},
                                {"extra", two_decimals(schedule.extra_total)}})
                 : record_line("total", {{"borrowed", borrowed},
                                         {"paid", paid},
                                         {"interest", interest}});
    if (!repaid) {
        lines +=
            record_line("verdict", {{"text", verdict_text(result.outcome)}});
    }
}

void add_clearing_rows(std::string& lines, int years, const loan_terms& plan)
{
    const clearing_table table = compute_clearing_table(plan, years);
    for (const clearing_row& row : table.rows) {
        const clearing_payment& clearing = row.clearing;
        const std::string study_years = std::to_string(row.study_years);
        const std::string debt = two_decimals(row.graduation_debt);
        lines +=
            clearing.found
                ? record_line(
                      "clear",
                      {{"years", study_years},
                       {"debt", debt},
                       {"payment", two_decimals(clearing.payment)},
                       {"payment_years",
                        std::to_string(clearing.result.payment_years)},
                       {"total", two_decimals(clearing.result.total_payments)}})
                : record_line("clear",
                              {{"years", study_years},
                               {"debt", debt},
                               {"verdict", no_clearing_payment_text()}});
    }
}

// An amount's text in whole cents ("-12.34" -> -1234): the cents it shows.
long long cents_of(std::string text)
{
    // Dropping the point gives cents only because the text has exactly two decimals. Base 10 is
    // stated, so the leading zeros of "-0.05", which becomes "-005", do no harm and the result is
    // -5.
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Whole cents as an amount's text (-1234 -> "-12.34").
std::string amount_text(long long cents)
{
    // The size is taken in unsigned arithmetic because negating the lowest long long would
    // overflow. The sign is written separately, since the whole part of a small amount is 0 and
    // cannot carry it: -5 gives size 5, then "0" and a padded "05", so "-0.05".
    const unsigned long long size =
        cents < 0 ? 0ULL - static_cast<unsigned long long>(cents)
                  : static_cast<unsigned long long>(cents);
    std::string hundredths = std::to_string(size % 100);
    return (cents < 0 ? "-" : "") + std::to_string(size / 100) + "." +
           (hundredths.size() < 2 ? "0" : "") + hundredths;
}

// One plan's columns in the comparison: its outcome, and its years of
// payments, total and interest, empty unless repaid.
struct compared_plan {
    std::string outcome;
    std::string payment_years;
    std::string total;
    std::string interest;
};

compared_plan plan_of(const repayment_schedule& schedule)
{
    const repayment_result& result = schedule.result;
    // The three figures start as empty strings and stay so for a plan that does not repay, which
    // keeps plan B's columns in place after plan A's.
    compared_plan plan{page_outcome_name(result, schedule.graduation_debt), "",
                       "", ""};
    if (result.outcome == repayment_outcome::repaid) {
        plan.payment_years = std::to_string(result.payment_years);
        plan.total = two_decimals(result.total_payments);
        plan.interest = two_decimals(schedule.interest);
    }
    return plan;
}

// Each length of study under both plans, and plan B less plan A where
// both repay: in years of payments, and in the total and the interest as
// shown, to the cent.
void add_comparison(std::string& lines, const page_figures& figures)
{
    for (int study_years = first_study_years; study_years <= last_study_years;
         ++study_years) {
        const repayment_schedule a =
            compute_schedule(figures.plan, study_years);
        const repayment_schedule b =
            compute_schedule(figures.plan_b_plan, study_years);
        const compared_plan plan_a = plan_of(a);
        const compared_plan plan_b = plan_of(b);
        std::string years_less;
        std::string total_less;
        std::string interest_less;
        if (a.result.outcome == repayment_outcome::repaid &&
            b.result.outcome == repayment_outcome::repaid) {
            const auto less = [](double from, double taken) {
                return amount_text(cents_of(two_decimals(from)) -
                                   cents_of(two_decimals(taken)));
            };
            years_less =
                std::to_string(b.result.payment_years - a.result.payment_years);
            total_less = less(b.result.total_payments, a.result.total_payments);
            interest_less = less(b.interest, a.interest);
        }
        lines +=
            record_line("compare", {{"years", std::to_string(study_years)},
                                    {"a_outcome", plan_a.outcome},
                                    {"a_payment_years", plan_a.payment_years},
                                    {"a_total", plan_a.total},
                                    {"a_interest", plan_a.interest},
                                    {"b_outcome", plan_b.outcome},
                                    {"b_payment_years", plan_b.payment_years},
                                    {"b_total", plan_b.total},
                                    {"b_interest", plan_b.interest},
                                    {"years_less", years_less},
                                    {"total_less", total_less},
                                    {"interest_less", interest_less}});
    }
}

} // namespace

std::string page_text(const page_texts& given)
{
    page_figures figures = read_page_figures(given);
    std::string& lines = figures.lines;
    const int study_years = figures.study_years;
    if (study_years != 0) {
        lines += record_line("study_years",
                             {{"years", std::to_string(study_years)}});
    }
    if (has_table(figures)) {
        const loan_terms& plan = figures.plan;
        const bool level = !plan_columns_of(plan).savings;
        add_rows(lines, compute_table(plan), level);
        const repayment_schedule schedule = compute_schedule(
            plan, study_years != 0 ? study_years : first_study_years);
        add_summary(lines, schedule, plan);
        if (!level) {
            add_not_made(lines, plan, schedule.result);
        }
        if (figures.first_year != 0) {
            add_last_year(lines, schedule, figures.first_year);
        }
        if (study_years != 0) {
            add_schedule(lines, schedule, figures.first_year, plan);
        }
    }
    // The payment that clears the debt needs no payment of the user's.
    if (has_rate_and_loan(figures) && figures.clearing_years != 0) {
        add_clearing_rows(lines, figures.clearing_years, figures.plan);
    }
    if (has_table(figures) && has_plan_b(figures)) {
        add_comparison(lines, figures);
    }
    return lines;
}

std::string page_csv(const page_texts& given, page_download download)
{
    const page_figures figures = read_page_figures(given);
    std::string text;
    const loan_terms& plan = figures.plan;
    switch (download) {
    case page_download::table:
        if (has_table(figures)) {
            append_csv_header(text, plan);
            append_csv_rows(text, plan);
        }
        break;
    case page_download::schedule:
        if (has_table(figures) && figures.study_years != 0) {
            append_csv_schedule(text,
                                compute_schedule(plan, figures.study_years),
                                plan_columns_of(plan).extra);
        }
        break;
    case page_download::clearing:
        if (has_rate_and_loan(figures) && figures.clearing_years != 0) {
            append_csv_clearing_header(text, plan);
            append_csv_clearing_rows(text, plan, figures.clearing_years);
        }
        break;
    }
    return text;
}

std::string page_limits()
{
    return record_line(
        "limits",
        {{"first_study_years", std::to_string(first_study_years)},
         {"last_study_years", std::to_string(last_study_years)},
         {"max_payment_years", std::to_string(max_payment_years)},
         {"max_rate", std::to_string(page_max_rate_whole)},
         {"max_amount", std::to_string(page_max_amount_whole)},
         {"first_calendar_year", std::to_string(page_first_calendar_year)},
         {"last_calendar_year", std::to_string(page_last_calendar_year)},
         {"max_rise", std::to_string(page_max_rise)}});
}
