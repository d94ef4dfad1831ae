#include "web_interface.h"

#include "command_line.h"
#include "console_dialogue.h"
#include "decimal_conversion.h"
#include "fixed_point_facet.h"
#include "number_reader.h"
#include "repayment_model.h"

#include <sstream>
#include <string>

namespace {

std::string two_decimals(double value)
{
    char text[max_two_decimals_length];
    return {text, put_two_decimals(text, value)};
}

std::string shortest(double value)
{
    char text[max_shortest_length];
    return {text, put_shortest(text, value)};
}

std::string verdict(repayment_outcome outcome)
{
    std::ostringstream text;
    text.imbue(fast_fixed_point_locale());
    write_verdict(text, outcome);
    return text.str();
}

// Reads one field; on failure adds its error line and returns false.
bool read_field(const char* name, const std::string& text, double& value,
                std::string& lines)
{
    const read_result read = read_number_text(text);
    if (read.status != read_status::number) {
        lines += std::string("error\t") + name + "\t" +
                 read_failure_message(read) + "\n";
        return false;
    }
    value = read.value;
    return true;
}

void add_rows(std::string& lines, double interest_rate, double loan_amount,
              double payment_amount)
{
    for (int study_years = first_study_years; study_years <= last_study_years;
         ++study_years) {
        const table_row computed = compute_row(interest_rate, loan_amount,
                                               payment_amount, study_years);
        const repayment_result& result = computed.result;
        lines += "row\t" + std::to_string(study_years) + "\t" +
                 two_decimals(computed.graduation_debt) + "\t";
        if (result.outcome == repayment_outcome::repaid) {
            lines += std::to_string(result.payment_years) + "\t" +
                     two_decimals(result.total_payments) + "\n";
        } else {
            lines += verdict(result.outcome) + "\n";
        }
    }
}

void add_schedule(std::string& lines, const repayment_schedule& schedule)
{
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        const bool study = year.phase == schedule_phase::study;
        lines += "year\t" + std::to_string(year.year) + "\t" +
                 (study ? "study\t" + two_decimals(year.borrowed) + "\t\t"
                        : "repayment\t\t" + two_decimals(year.paid) + "\t") +
                 two_decimals(year.debt) + "\t" + shortest(year.debt) + "\n";
    }
    const repayment_result& result = schedule.result;
    const bool repaid = result.outcome == repayment_outcome::repaid;
    lines += "total\t" + two_decimals(schedule.total_borrowed) + "\t" +
             two_decimals(result.total_payments) + "\t" +
             (repaid ? two_decimals(schedule.interest) : std::string()) + "\n";
    if (!repaid) {
        lines += "verdict\t" + verdict(result.outcome) + "\n";
    }
}

} // namespace

std::string page_text(const std::string& rate, const std::string& loan,
                      const std::string& payment, int schedule_years)
{
    std::string lines;
    double figures[3] = {0.0, 0.0, 0.0};
    bool good = read_field("rate", rate, figures[0], lines);
    good = read_field("loan", loan, figures[1], lines) && good;
    good = read_field("payment", payment, figures[2], lines) && good;
    if (good && figures[0] < 0.0) {
        // There is no dialogue to stop on a page.
        lines += "error\trate\t" + negative_rate_problem(rate) + "\n";
        good = false;
    }
    if (!good) {
        return lines;
    }
    add_rows(lines, figures[0], figures[1], figures[2]);
    if (schedule_years >= first_study_years &&
        schedule_years <= last_study_years) {
        add_schedule(lines, compute_schedule(figures[0], figures[1], figures[2],
                                             schedule_years));
    }
    return lines;
}
