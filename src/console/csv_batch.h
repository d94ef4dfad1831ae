// Batches of figures read from a stream without prompts, each set written
// as CSV records; the dialogue's reads and stop rule end them.
#ifndef STUDYLOAN_CSV_BATCH_H
#define STUDYLOAN_CSV_BATCH_H

#include "loan_terms.h"

#include <iosfwd>

// Sets RATE LOAN PAYMENT, each written as the records of its table, fully
// buffered. The header comes first, even with no set. Every record of the
// sets before a bad word is written before its message. Messages and
// statuses as the dialogue's. Every set takes the terms' rise and extra
// payments, its figures being the rate, the loan and the first payment.
int run_csv_batch(std::istream& input, std::ostream& output,
                  std::ostream& errors, const loan_terms& plan = {});

// Pairs RATE LOAN, each written as the records of its clearing table for
// `years` years under the plan's rise and extra payments; the end of
// input after a rate says that a loan was due.
int run_csv_clearing_batch(std::istream& input, std::ostream& output,
                           std::ostream& errors, int years,
                           const loan_terms& plan = {});

#endif
