// What a fuzz target does with an invariant it finds broken: says which,
// with what led to it (its first 6000 characters), and aborts, so that the
// fuzzer keeps the input that broke it.
#ifndef STUDYLOAN_FUZZ_CHECKS_H
#define STUDYLOAN_FUZZ_CHECKS_H

#include <cstdlib>
#include <iostream>
#include <string>

[[noreturn]] inline void fail(const char* what, const std::string& detail)
{
    std::cerr << "invariant broken: " << what << "\n"
              << detail.substr(0, 6000) << "\n";
    std::abort();
}

inline void check(bool condition, const char* what, const std::string& detail)
{
    if (!condition) {
        fail(what, detail);
    }
}

#endif
