// The web page's entry points into the WebAssembly module (a WASI reactor:
// no main, these functions are called by the page's script).
//
//   studyloan_allocate(size)      memory for the field texts
//   studyloan_release(pointer)    gives it back
//   studyloan_compute(texts, rate_size, loan_size, payment_size,
//                     clear_in_size, start_size, study_years_size,
//                     decimal_size, group_size, last_group, other_groups,
//                     from_address)
//                                 the page's lines (see web_interface.h),
//                                 NUL-terminated, valid until the next
//                                 call, for the six texts, then the
//                                 language's decimal and group marks, one
//                                 after the other at `texts` (any bytes,
//                                 NUL too); the sizes of its groups of
//                                 digits, and the fields whose text is the
//                                 address's (page_texts)
//   studyloan_csv(download, texts, ...)
//                                 the same texts' download (page_csv): 0
//                                 the table, 1 the schedule, 2 the
//                                 payments that clear; valid until the
//                                 next call of either
//   studyloan_limits()            the model's limits (page_limits), the same
#include "web_interface.h"

#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>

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

namespace {

// The texts one after the other at `texts`, with their sizes.
page_texts texts_at(const char* texts, int rate_size, int loan_size,
                    int payment_size, int clear_in_size, int start_size,
                    int study_years_size, int decimal_size, int group_size,
                    int last_group, int other_groups, unsigned from_address)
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
    fields.start = take(start_size);
    fields.study_years = take(study_years_size);
    fields.marks.decimal = take(decimal_size);
    fields.marks.group = take(group_size);
    fields.marks.last_group = last_group;
    fields.marks.other_groups = other_groups;
    fields.from_address = from_address;
    return fields;
}

// The last answer, kept until the next call.
const char* kept(std::string text)
{
    static std::string answer;
    answer = std::move(text);
    return answer.c_str();
}

} // namespace

STUDYLOAN_EXPORT("studyloan_compute")
const char* studyloan_compute(const char* texts, int rate_size, int loan_size,
                              int payment_size, int clear_in_size,
                              int start_size, int study_years_size,
                              int decimal_size, int group_size, int last_group,
                              int other_groups, unsigned from_address)
{
    return kept(page_text(texts_at(texts, rate_size, loan_size, payment_size,
                                   clear_in_size, start_size, study_years_size,
                                   decimal_size, group_size, last_group,
                                   other_groups, from_address)));
}

STUDYLOAN_EXPORT("studyloan_csv")
const char* studyloan_csv(int download, const char* texts, int rate_size,
                          int loan_size, int payment_size, int clear_in_size,
                          int start_size, int study_years_size,
                          int decimal_size, int group_size, int last_group,
                          int other_groups, unsigned from_address)
{
    if (download < 0 || download > static_cast<int>(page_download::clearing)) {
        return kept({});
    }
    return kept(page_csv(texts_at(texts, rate_size, loan_size, payment_size,
                                  clear_in_size, start_size, study_years_size,
                                  decimal_size, group_size, last_group,
                                  other_groups, from_address),
                         static_cast<page_download>(download)));
}

STUDYLOAN_EXPORT("studyloan_limits") const char* studyloan_limits()
{
    static const std::string limits = page_limits();
    return limits.c_str();
}
