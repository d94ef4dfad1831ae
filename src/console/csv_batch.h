// Batches of figures read from a stream without prompts, each set written
// as CSV records; the dialogue's reads and stop rule end them.
#ifndef STUDYLOAN_CSV_BATCH_H
#define STUDYLOAN_CSV_BATCH_H

#include <iosfwd>

// Sets RATE LOAN PAYMENT, each written as the records of its table, fully
// buffered. The header comes first, even with no set. Every record of the
// sets before a bad word is written before its message. Messages and
// statuses as the dialogue's.
int run_csv_batch(std::istream& input, std::ostream& output,
                  std::ostream& errors);

// Pairs RATE LOAN, each written as the records of its clearing table for
// `years` years; the end of input after a rate says that a loan was due.
int run_csv_clearing_batch(std::istream& input, std::ostream& output,
                           std::ostream& errors, int years);

#endif
