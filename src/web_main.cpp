// The web page's entry points into the WebAssembly module (a WASI reactor:
// no main, these functions are called by the page's script).
//
//   studyloan_allocate(size)      memory for the field texts
//   studyloan_release(pointer)    gives it back
//   studyloan_compute(texts, rate_size, loan_size, payment_size,
//                     clear_in_size, study_years_size, decimal_size,
//                     group_size, last_group, other_groups, from_address)
//                                 the page's lines (see web_interface.h),
//                                 NUL-terminated, valid until the next
//                                 call, for the five texts, then the
//                                 language's decimal and group marks, one
//                                 after the other at `texts` (any bytes,
//                                 NUL too); the sizes of its groups of
//                                 digits, and the fields whose text is the
//                                 address's (page_texts)
//   studyloan_limits()            the model's limits (page_limits), the same
#include "web_interface.h"

#include <cstddef>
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
const char* studyloan_compute(const char* texts, int rate_size, int loan_size,
                              int payment_size, int clear_in_size,
                              int study_years_size, int decimal_size,
                              int group_size, int last_group, int other_groups,
                              unsigned from_address)
{
    const char* next = texts;
    const auto take = [&next](int size) {
        std::string text(next, static_cast<std::size_t>(size));
        next += size;
        return text;
    };
    page_texts fields;
    fields.rate = take(rate_size);
    fields.loan = take(loan_size);
    fields.payment = take(payment_size);
    fields.clear_in = take(clear_in_size);
    fields.study_years = take(study_years_size);
    fields.marks.decimal = take(decimal_size);
    fields.marks.group = take(group_size);
    fields.marks.last_group = last_group;
    fields.marks.other_groups = other_groups;
    fields.from_address = from_address;
    static std::string lines;
    lines = page_text(fields);
    return lines.c_str();
}

STUDYLOAN_EXPORT("studyloan_limits") const char* studyloan_limits()
{
    static const std::string limits = page_limits();
    return limits.c_str();
}
