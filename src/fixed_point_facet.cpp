#include "fixed_point_facet.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <system_error>

namespace {

// Longest precision handled here; the longest double in fixed notation has
// 309 digits before the point.
constexpr std::streamsize max_precision = 64;
constexpr std::size_t buffer_size = 1 + 309 + 1 + max_precision;

template <typename Iterator>
Iterator write_fill(Iterator out, char fill, std::streamsize count)
{
    for (; count > 0; --count) {
        *out++ = fill;
    }
    return out;
}

} // namespace

fixed_point_num_put::iter_type
fixed_point_num_put::do_put(iter_type out, std::ios_base& stream, char fill,
                            double value) const
{
    const std::ios_base::fmtflags flags = stream.flags();
    const std::streamsize precision = stream.precision();
    const bool handled =
        (flags & std::ios_base::floatfield) == std::ios_base::fixed &&
        (flags & (std::ios_base::showpos | std::ios_base::uppercase)) == 0 &&
        precision >= 0 && precision <= max_precision &&
        !(precision == 0 && (flags & std::ios_base::showpoint) != 0);
    if (!handled) {
        return std::num_put<char>::do_put(out, stream, fill, value);
    }

    char text[buffer_size];
    const std::to_chars_result result =
        std::to_chars(text, text + buffer_size, value, std::chars_format::fixed,
                      static_cast<int>(precision));
    if (result.ec != std::errc()) {
        return std::num_put<char>::do_put(out, stream, fill, value);
    }
    const char* begin = text;
    const char* const end = result.ptr;
    const auto length = static_cast<std::streamsize>(end - begin);

    // The width applies to this number only, then falls back to none.
    const std::streamsize width = stream.width();
    stream.width(0);
    const std::streamsize padding = width > length ? width - length : 0;

    const std::ios_base::fmtflags adjust = flags & std::ios_base::adjustfield;
    if (adjust == std::ios_base::left) {
        out = std::copy(begin, end, out);
        return write_fill(out, fill, padding);
    }
    if (adjust == std::ios_base::internal && *begin == '-') {
        // The fill goes between the sign and the digits.
        *out++ = *begin++;
    }
    out = write_fill(out, fill, padding);
    return std::copy(begin, end, out);
}

std::locale fast_fixed_point_locale()
{
    // The locale owns the facet and deletes it with its last copy.
    return std::locale(std::locale::classic(), new fixed_point_num_put);
}
