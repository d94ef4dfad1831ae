/*
 * Converts the three texts independently, then lets first_failed_read decide whether the combined
 * figures may be filled in.
 */
#include "loan_figures.h"

loan_figures_reading read_loan_figures(const loan_figure_texts& texts)
{
    loan_figures_reading reading{read_number_text(texts.rate),
                                 read_number_text(texts.loan),
                                 read_number_text(texts.payment),
                                 false,
                                 {0.0, 0.0, 0.0}};
    // After a failed read the figures stay 0.0 and negative_rate stays false, so neither means
    // anything until first_failed_read has given null.
    if (first_failed_read(reading) == nullptr) {
        reading.figures = {reading.rate.value, reading.loan.value,
                           reading.payment.value};
        reading.negative_rate = reading.rate.value < 0.0;
    }
    return reading;
}

// The pointer leads into the caller's reading and must not outlive it.
const read_result* first_failed_read(const loan_figures_reading& reading)
{
    if (reading.rate.status != read_status::number) {
        return &reading.rate;
    }
    if (reading.loan.status != read_status::number) {
        return &reading.loan;
    }
    if (reading.payment.status != read_status::number) {
        return &reading.payment;
    }
    return nullptr;
}

bool rate_goes_on(const read_result& rate)
{
    return rate.status == read_status::number && rate.value >= 0.0;
}
