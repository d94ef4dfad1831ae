// The web page's entry points into the WebAssembly module (a WASI reactor:
// no main, these functions are called by the page's script).
//
//   studyloan_allocate(size)      memory for a NUL-terminated field text
//   studyloan_release(pointer)    gives it back
//   studyloan_compute(rate, loan, payment, schedule_years, clear_in)
//                                 the page's lines (see web_interface.h),
//                                 NUL-terminated, valid until the next call
//   studyloan_limits()            the model's limits (page_limits), the same
#include "web_interface.h"

#include <cstdlib>
#include <string>

#define STUDYLOAN_EXPORT(name) extern "C" __attribute__((export_name(name)))

STUDYLOAN_EXPORT("studyloan_allocate")
char* studyloan_allocate(unsigned long size)
{
    return static_cast<char*>(std::malloc(size));
}

STUDYLOAN_EXPORT("studyloan_release") void studyloan_release(char* pointer)
{
    std::free(pointer);
}

STUDYLOAN_EXPORT("studyloan_compute")
const char* studyloan_compute(const char* rate, const char* loan,
                              const char* payment, int schedule_years,
                              const char* clear_in)
{
    static std::string lines;
    lines = page_text(rate, loan, payment, schedule_years, clear_in);
    return lines.c_str();
}

STUDYLOAN_EXPORT("studyloan_limits") const char* studyloan_limits()
{
    static const std::string limits = page_limits();
    return limits.c_str();
}
