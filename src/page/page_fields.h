// The page's fields read by the page's rules: each figure as the reader
// writes it, within the page's limits, or the message that says what is
// wrong with it; the optional whole numbers; and the answer's lines that
// say how each field was read.
#ifndef STUDYLOAN_PAGE_FIELDS_H
#define STUDYLOAN_PAGE_FIELDS_H

#include "loan_terms.h"
#include "web_interface.h"

#include <string>

// How one figure's field reads on the page: its number, or the message
// that says what is wrong with it, as the page words it: its code, the
// text as typed (shown safely) and the range the field takes.
struct field_problem {
    std::string code; // page_message_table's; empty when the figure is good
    std::string text; // as typed, shown safely
    long long low;
    long long high;
};

struct field_reading {
    double value;
    field_problem problem;
    bool unfinished;
    bool noted; // the page says how it read the text
};

// The page's figures as read from its texts, with the lines that say how
// each was read (its message, or its plain form).
struct page_figures {
    field_reading rate;
    field_reading loan;
    field_reading payment;
    int clearing_years; // 0 when none was asked for, or it is no good
    int first_year;     // the calendar year of the first study year, or 0
    int study_years;    // 0 when the text is none of the table's
    bool plan_b;        // whether any of plan B's fields was given
    field_reading rate_b;
    field_reading loan_b;
    field_reading payment_b;
    // The loan's terms: the figures above, the rise and the extra payments;
    // good when neither of the last two fields has a problem. Plan B's the
    // same way, from its own fields.
    loan_terms plan;
    bool plan_good;
    loan_terms plan_b_plan;
    bool plan_b_good;
    std::string lines;
};

page_figures read_page_figures(const page_texts& given);

// Which of the answer's parts the figures allow: the payments that clear
// need the rate and the loan, the table all three, the comparison plan B's
// three too, and its rise and extra payments good. Plan A's rise or extra
// payments that are no good stop the table and the payments that clear.
bool has_rate_and_loan(const page_figures& figures);
bool has_table(const page_figures& figures);
bool has_plan_b(const page_figures& figures);

#endif
