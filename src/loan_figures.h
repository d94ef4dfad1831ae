// The three figures of a loan, read from their texts (command-line
// arguments, the web page's fields) as the dialogue reads its numbers, and
// the rule by which a rate read in the dialogue carries it on.
#ifndef STUDYLOAN_LOAN_FIGURES_H
#define STUDYLOAN_LOAN_FIGURES_H

#include "number_reader.h"

#include <string>

struct loan_figures {
    double interest_rate;
    double loan_amount;
    double payment_amount;
};

// The texts of the three figures, in the order rate, loan, payment.
struct loan_figure_texts {
    std::string rate;
    std::string loan;
    std::string payment;
};

// How reading the three texts went: each text's read, and the figures
// when all three are numbers. A table needs all three good and a rate that
// is not negative.
struct loan_figures_reading {
    read_result rate;
    read_result loan;
    read_result payment;
    bool all_numbers;
    bool negative_rate; // all three numbers, but the rate below zero
    loan_figures figures;
};

loan_figures_reading read_loan_figures(const loan_figure_texts& texts);

// The first of the three reads, in the order rate, loan, payment, that gave
// no number; null when all three are numbers.
const read_result* first_failed_read(const loan_figures_reading& reading);

// Whether a rate read in the dialogue, or in a batch of figures, carries it
// on: a number of 0 or more (negative zero too). A negative rate or the end
// of the input stops it; anything else is a failed read.
bool rate_goes_on(const read_result& rate);

#endif
