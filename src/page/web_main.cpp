// The web page's entry points into the WebAssembly module (a WASI reactor:
// no main, these functions are called by the page's script).
//
//   studyloan_allocate(size)      memory for the field texts
//   studyloan_release(pointer)    gives it back
//   studyloan_compute(texts, sizes, last_group, other_groups, from_address)
//                                 the page's lines (see web_interface.h),
//                                 NUL-terminated, valid until the next
//                                 call, for the texts one after the other
//                                 at `texts` (any bytes, NUL too), their
//                                 sizes at `sizes`: the page's fields in
//                                 the contract's order, then its `text`s
//                                 (the chosen length of study, the
//                                 language's decimal and group marks); the
//                                 sizes of its groups of digits, and the
//                                 fields whose text is the address's
//                                 (page_texts); the description's
//                                 `argument`s name them in this order
//   studyloan_csv(download, texts, ...)
//                                 the same texts' download (page_csv): 0
//                                 the table, 1 the schedule, 2 the
//                                 payments that clear; valid until the
//                                 next call of either
//   studyloan_description()       the contract (page_description): the
//                                 fields, the messages' codes, the
//                                 answer's records and their columns, the
//                                 texts and arguments above, the downloads
//   studyloan_limits()            the model's limits (page_limits), the same
#include "page_contract.h"
#include "web_interface.h"

#include <cstddef>
#include <cstdlib>
#include <iterator>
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

// The texts one after the other at `texts`, with their sizes at `sizes`:
// the fields' in the contract's order, then page_text_names'.
page_texts texts_at(const char* texts, const int* sizes, int last_group,
                    int other_groups, unsigned from_address)
{
    page_texts given;
    std::string* const after[] = {&given.study_years, &given.marks.decimal,
                                  &given.marks.group};
    static_assert(page_field_count + std::size(after) == page_text_count,
                  "a text for each of page_text_names");
    const char* next = texts;
    for (std::size_t i = 0; i < page_text_count; ++i) {
        std::string* const text = i < page_field_count
                                      ? &given.fields[i]
                                      : after[i - page_field_count];
        text->assign(next, static_cast<std::size_t>(sizes[i]));
        next += sizes[i];
    }
    given.marks.last_group = last_group;
    given.marks.other_groups = other_groups;
    given.from_address = from_address;
    return given;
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
const char* studyloan_compute(const char* texts, const int* sizes,
                              int last_group, int other_groups,
                              unsigned from_address)
{
    return kept(page_text(
        texts_at(texts, sizes, last_group, other_groups, from_address)));
}

STUDYLOAN_EXPORT("studyloan_csv")
const char* studyloan_csv(int download, const char* texts, const int* sizes,
                          int last_group, int other_groups,
                          unsigned from_address)
{
    if (download < 0 || download > static_cast<int>(page_download::clearing)) {
        return kept({});
    }
    return kept(
        page_csv(texts_at(texts, sizes, last_group, other_groups, from_address),
                 static_cast<page_download>(download)));
}

STUDYLOAN_EXPORT("studyloan_description") const char* studyloan_description()
{
    static const std::string description = page_description();
    return description.c_str();
}

STUDYLOAN_EXPORT("studyloan_limits") const char* studyloan_limits()
{
    static const std::string limits = page_limits();
    return limits.c_str();
}
