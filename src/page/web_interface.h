// What the web page shows, computed and formatted by the program's own code
// and handed to the page's script as lines of tab-separated fields. The
// script only places the texts and groups their digits; it rounds no
// number itself.
//
//   error   FIELD CODE TEXT LOW HIGH [unfinished]
//                                a field (page_field_table) that is no
//                                good: CODE says why (page_message_table
//                                names each code and the fields that give
//                                it; for the extra payments' extra_too_many
//                                TEXT is their count), TEXT is the text as
//                                typed (control characters as \xNN, cut
//                                after 40 characters), LOW and HIGH the
//                                field's range as whole numbers; the page
//                                words the message in its reader's
//                                language. "unfinished" when the text is
//                                the start of a number ("-", ".", "1e",
//                                "1 00"), or an extra payment has a year
//                                and no amount or the other way round
//   figure  FIELD PLAIN [differ] a field that is good, with its number in
//                                the plain form the address holds (its
//                                shortest: 1000, 10.5); "differ" when the
//                                page is to say how it read the text: in
//                                a way not the reader's own, or where
//                                another reading takes it as another
//                                number (figure_reading.h)
//                                The extra payments' PLAIN is the
//                                address's form: YEAR:AMOUNT,YEAR:AMOUNT
//   study_years N                the chosen length of study, when the years
//                                text is one of the table's
//   row     YEARS DEBT OUTCOME PAYMENT_YEARS TOTAL DEBT_LEFT VERDICT
//                                a row of the table: OUTCOME is repaid,
//                                growing, steady (the console's growing,
//                                where the debt ended where it started:
//                                no payment, or one of exactly a year's
//                                interest) or aborted; PAYMENT_YEARS and
//                                TOTAL empty unless repaid, DEBT_LEFT empty
//                                when repaid, VERDICT the console's text
//                                for a row not repaid; with a plan (a rise
//                                or extra payments), YEARS_SAVED and
//                                INTEREST_SAVED against the first payment
//                                every year, where both repay
//   summary YEARS OUTCOME PAYMENT_YEARS TOTAL INTEREST DEBT_LEFT PAYMENT_50
//                                the chosen row (the first when none is),
//                                in brief: INTEREST when repaid; otherwise
//                                the debt left and the smallest payment in
//                                whole cents that repays the graduation
//                                debt within max_payment_years (empty when
//                                none does); with a plan, what it saves,
//                                as in the rows, and the outcome of the
//                                first payment every year
//   not_made YEARS               with a plan, the repayment years of the
//                                extra payments that the chosen row never
//                                makes, its debt repaid before them
//                                ("9 12")
//   last_year CALENDAR_YEAR      the calendar year at whose end the chosen
//                                row's debt is cleared, or its payments
//                                reach their limit; when start is good
//   year    YEAR PHASE BORROWED PAID DEBT DEBT_VALUE CALENDAR_YEAR EXTRA
//                                a year of the schedule; BORROWED or PAID
//                                empty where none, DEBT_VALUE the debt's
//                                shortest decimal form, for the chart;
//                                CALENDAR_YEAR empty unless start is good;
//                                EXTRA the extra payment made in it, where
//                                the plan has one for it
//   total   BORROWED PAID INTEREST [EXTRA]
//                                the schedule's totals, each its column's
//                                sum (PAID the regular payments, EXTRA
//                                the extra payments, with a plan that has
//                                any); INTEREST empty when the debt was
//                                not repaid
//   verdict TEXT                 the schedule's verdict, when not repaid
//   compare YEARS A_OUTCOME A_PAYMENT_YEARS A_TOTAL A_INTEREST B_OUTCOME
//           B_PAYMENT_YEARS B_TOTAL B_INTEREST YEARS_LESS TOTAL_LESS
//           INTEREST_LESS        each length of study under plan A (the
//                                figures, rise and extra payments) and
//                                plan B (its fields beside each of those,
//                                page_contract.h): each plan's outcome,
//                                and its years, total and interest when
//                                repaid; where both repay, plan B's less
//                                plan A's (the amounts as shown, to the
//                                cent, "-3.50" where B pays less)
//   clear   YEARS DEBT PAYMENT PAYMENT_YEARS TOTAL VERDICT
//                                the payment that clears each row within
//                                the years of the clear_in field; for a
//                                row whose debt no payment in whole cents
//                                repays, only VERDICT after the debt
//
// page_contract.h declares each kind's columns in this order, and the
// page's script reads them by those names. A line leaves off trailing
// columns that are empty where this list shows them in brackets, and
// a clearing row its VERDICT.
//
// The page asks for less than the console accepts: no control characters,
// no negative amounts, and figures within the limits below, so that every
// figure of its tables is finite and short enough to read.
//
// The rows and the summary come only when all three figures are good, and
// the rise and the extra payments where given; the
// schedule only when the years text is one of the table's lengths of study
// too; the clear rows when the rate, the loan and clear_in are good
// (clear_in empty: no rows and no message). start, the calendar year of
// the first study year, is optional as clear_in is. Plan B's fields are
// read when any of them is given, its rise and extra payments as plan A's;
// the compare rows come when both plans' figures are all good.
#ifndef STUDYLOAN_WEB_INTERFACE_H
#define STUDYLOAN_WEB_INTERFACE_H

#include "figure_reading.h"
#include "page_contract.h"

#include <array>
#include <string>

// The texts of the page's fields, each at its field's place in
// page_field_table (fields[field_index("rise")]: a plan's yearly rise in
// percent; the extra payments a line each, its repayment year and amount
// separated by a tab), and of the chosen length of study; how the
// reader's language writes numbers; which fields hold the address's text
// rather than one typed (a sum of from_address_bit of each).
struct page_texts {
    std::array<std::string, page_field_count> fields;
    std::string study_years;
    number_marks marks = plain_marks();
    unsigned from_address = 0;
};

// The page's lines for its texts: any bytes, any marks and group sizes
// (marks that are empty or hold a control character count as the plain
// form's, group sizes outside 1 to 9 as threes).
std::string page_text(const page_texts& given);

// What the page offers to download: the table, the chosen length of
// study's schedule, the payments that clear the debt.
enum class page_download { table, schedule, clearing };

// The download as comma-separated values, byte for byte what the console
// writes for the same figures and plan (studyloan --csv RATE LOAN PAYMENT,
// --csv --schedule YEARS RATE LOAN PAYMENT, --csv --clear-in YEARS RATE
// LOAN, each with --rise and --extra for the plan's);
// empty when the figures it needs are not all good.
std::string page_csv(const page_texts& given, page_download download);

// What the page needs to know before it asks for a table:
//
//   limits  FIRST LAST MAX_PAYMENT_YEARS MAX_RATE MAX_AMOUNT
//           FIRST_CALENDAR_YEAR LAST_CALENDAR_YEAR MAX_RISE
//                                the table's lengths of study, the years
//                                of payments a row may take, and the
//                                page's limits on its figures, and the
//                                highest yearly rise of a plan
std::string page_limits();

#endif
