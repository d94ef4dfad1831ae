// What the web page shows, computed and formatted by the program's own code
// and handed to the page's script as lines of tab-separated fields. The
// script only places the texts; it formats no number itself.
//
//   error   FIELD MESSAGE        a field (rate, loan, payment) that is no
//                                good, with the console's message
//   row     YEARS DEBT PAYMENT_YEARS TOTAL
//   row     YEARS DEBT VERDICT   a row that was not repaid
//   year    YEAR PHASE BORROWED PAID DEBT DEBT_VALUE
//                                a year of the schedule; BORROWED or PAID
//                                empty where none, DEBT_VALUE the debt's
//                                shortest decimal form, for the chart
//   total   BORROWED PAID INTEREST
//                                the schedule's totals; INTEREST empty
//                                when the debt was not repaid
//   verdict TEXT                 the schedule's verdict, when not repaid
//   clear   YEARS DEBT PAYMENT PAYMENT_YEARS TOTAL
//   clear   YEARS DEBT TEXT      a row whose debt no payment in whole
//                                cents repays
//                                the payment that clears each row within
//                                the years of the clear_in field
//
// The rows come only when all three fields are good; the schedule only
// when schedule_years is one of the table's lengths of study; the clear
// rows when the rate, the loan and clear_in are good (clear_in empty: no
// rows and no message; otherwise "error clear_in MESSAGE" when it is not a
// whole number from 1 to 50).
#ifndef STUDYLOAN_WEB_INTERFACE_H
#define STUDYLOAN_WEB_INTERFACE_H

#include <string>

std::string page_text(const std::string& rate, const std::string& loan,
                      const std::string& payment, int schedule_years,
                      const std::string& clear_in = "");

// What the page needs to know of the model before it asks for a table:
//
//   limits  FIRST LAST MAX_PAYMENT_YEARS
//                                the table's lengths of study, and the
//                                years of payments a row may take
std::string page_limits();

#endif
