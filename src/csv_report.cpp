#include "csv_report.h"

#include <charconv>
#include <ostream>

namespace {

const char rows_header[] = "rate,loan,payment,study_years,graduation_debt,"
                           "payment_years,total_paid,debt_left,outcome\n";
const char schedule_header[] = "year,phase,borrowed,paid,debt\n";

const char* outcome_name(repayment_outcome outcome)
{
    switch (outcome) {
    case repayment_outcome::repaid:
        return "repaid";
    case repayment_outcome::growing:
        return "growing";
    case repayment_outcome::aborted:
        break;
    }
    return "aborted";
}

// The shortest decimal that reads back as the same double.
void write_shortest(std::ostream& output, double value)
{
    char text[32];
    const std::to_chars_result result =
        std::to_chars(text, text + sizeof text, value);
    output.write(text, result.ptr - text);
}

} // namespace

void write_csv_header(std::ostream& output)
{
    output << rows_header;
}

void write_csv_rows(std::ostream& output, double interest_rate,
                    double loan_amount, double payment_amount)
{
    for (int study_years = first_study_years; study_years <= last_study_years;
         ++study_years) {
        const double graduation_debt =
            accumulate_graduation_debt(interest_rate, loan_amount, study_years);
        const repayment_result result =
            simulate_repayment(interest_rate, graduation_debt, payment_amount);
        write_shortest(output, interest_rate);
        output << ',';
        write_shortest(output, loan_amount);
        output << ',';
        write_shortest(output, payment_amount);
        output << ',' << study_years << ',' << graduation_debt << ','
               << result.payment_years << ',' << result.total_payments << ','
               << result.debt << ',' << outcome_name(result.outcome) << '\n';
    }
}

void write_csv_schedule(std::ostream& output,
                        const repayment_schedule& schedule)
{
    output << schedule_header;
    for (int i = 0; i < schedule.year_count; ++i) {
        const schedule_year& year = schedule.years[i];
        output << year.year << ','
               << (year.phase == schedule_phase::study ? "study" : "repayment")
               << ',' << year.borrowed << ',' << year.paid << ',' << year.debt
               << '\n';
    }
}
