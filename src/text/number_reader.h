// The console's reader of numbers: one white-space-separated word of a
// stream at a time, by the grammar of number_text.h, read the same way in
// every locale.
#ifndef STUDYLOAN_NUMBER_READER_H
#define STUDYLOAN_NUMBER_READER_H

#include "number_text.h"

#include <iosfwd>

// Skips white space and reads the next word, which must be a finite decimal
// number in the form `1`, `-2.5`, `.5`, `5.` or `1e3`. The double returned is
// the correctly rounded one at any length; memory stays bounded however long
// the word, and a word that can no longer be a number is refused as soon as
// enough of it is read to quote it. With `at_start` set, a UTF-8 byte-order
// mark at the very start of the input is skipped.
read_result read_number(std::istream& input, bool at_start = false);

#endif
