// How long the differential tests run: a size that keeps the edit, build
// and test loop quick, or the one an environment variable asks for (the
// long runs of continuous integration).
//
//   STUDYLOAN_FORMAT_VALUES            values each formatting test compares
//   STUDYLOAN_DIFFERENTIAL_OPERATIONS  operations of the integer arithmetic
//                                      compared with the x87 type
//   STUDYLOAN_COMMAND_LINE_SETS        generated sets the command line's
//                                      tests compare with the dialogue
//
// (The Python tests read STUDYLOAN_COMMAND_LINE_SETS and STUDYLOAN_EXACT_SETS
// themselves.)
#ifndef STUDYLOAN_TESTS_TEST_SIZES_H
#define STUDYLOAN_TESTS_TEST_SIZES_H

#include <cstdlib>

// The value of `variable`, a whole number, or `quick` where it is not set.
inline long test_size(const char* variable, long quick)
{
    const char* wanted = std::getenv(variable);
    if (wanted == nullptr) {
        return quick;
    }
    char* end = nullptr;
    const long size = std::strtol(wanted, &end, 10);
    return end != wanted && *end == '\0' && size > 0 ? size : quick;
}

#endif
