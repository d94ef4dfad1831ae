// The three figures of a loan, read from their texts (command-line
// arguments, a batch's fields) as the dialogue reads its numbers, and
// the rule by which a rate read in the dialogue carries it on.
#ifndef STUDYLOAN_LOAN_FIGURES_H
#define STUDYLOAN_LOAN_FIGURES_H

#include "number_text.h"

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
// when all three are numbers (first_failed_read gives null). A table needs
// all three good and a rate that is not negative.
struct loan_figures_reading {
    read_result rate;
    read_result loan;
    read_result payment;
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

// How a run of sets of figures ended: the read that ended it, and whether
// a rate was due then. A rate that does not carry the run on, read where a
// rate was due, ends it normally when it is a number (a negative rate) or
// the end of input; any other read, or one within a set, is a failure.
struct sets_end {
    read_result read;
    bool at_rate;
};

// The stop rule's loop, shared by the dialogue and the batches of figures:
// reads sets of `figure_count` figures (the rate first, then 1 or 2 more)
// with `read_figure(i)` for the i-th figure of a set, hands each whole set
// to `take_set(figures)` (figures[0] the rate), and goes on while a rate
// carries it on and `take_set` returns true; a false from it ends the run
// as lost output.
template <typename ReadFigure, typename TakeSet>
sets_end read_sets(int figure_count, ReadFigure&& read_figure,
                   TakeSet&& take_set)
{
    for (;;) {
        const read_result rate = read_figure(0);
        if (!rate_goes_on(rate)) {
            return {rate, true};
        }
        double figures[3] = {rate.value, 0.0, 0.0};
        for (int i = 1; i < figure_count; ++i) {
            read_result read = read_figure(i);
            if (read.status != read_status::number) {
                return {read, false};
            }
            figures[i] = read.value;
        }
        if (!take_set(static_cast<const double*>(figures))) {
            return {{read_status::output_failed, 0.0, {}}, true};
        }
    }
}

#endif
