#include "csv_batch.h"

#include "csv_report.h"
#include "fixed_point_facet.h"
#include "loan_figures.h"
#include "messages.h"
#include "number_reader.h"

#include <istream>
#include <ostream>

namespace {

// Reads the sets of a batch, the first word allowed a byte-order mark, and
// writes each with `write_set` until the stop rule ends the batch; the
// records written stay ahead of any message. `missing` is the message for
// the end of input within a set, empty for the reader's own.
template <typename WriteSet>
int run_batch(std::istream& input, std::ostream& output, std::ostream& errors,
              int figure_count, const std::string& missing,
              WriteSet&& write_set)
{
    bool at_start = true;
    const sets_end end = read_sets(
        figure_count,
        [&](int) {
            read_result read = read_number(input, at_start);
            at_start = false;
            return read;
        },
        [&](const double* figures) {
            write_set(figures);
            return static_cast<bool>(output);
        });
    if (!output.flush()) {
        return report_lost_output(errors);
    }
    if (end.at_rate && (end.read.status == read_status::number ||
                        end.read.status == read_status::end_of_input)) {
        return 0;
    }
    if (!end.at_rate && end.read.status == read_status::end_of_input &&
        !missing.empty()) {
        return report(errors, missing);
    }
    return report_read_failure(errors, end.read);
}

} // namespace

int run_csv_batch(std::istream& input, std::ostream& output,
                  std::ostream& errors, const loan_terms& plan)
{
    set_number_format(output);
    write_csv_header(output, plan);
    loan_terms terms = plan;
    return run_batch(input, output, errors, 3, {}, [&](const double* figures) {
        terms.interest_rate = figures[0];
        terms.loan_amount = figures[1];
        terms.first_payment = figures[2];
        write_csv_rows(output, terms);
    });
}

int run_csv_clearing_batch(std::istream& input, std::ostream& output,
                           std::ostream& errors, int years,
                           const loan_terms& plan)
{
    set_number_format(output);
    write_csv_clearing_header(output, plan);
    loan_terms terms = plan;
    return run_batch(input, output, errors, 2, loan_missing_message(),
                     [&](const double* figures) {
                         terms.interest_rate = figures[0];
                         terms.loan_amount = figures[1];
                         write_csv_clearing_rows(output, terms, years);
                     });
}
