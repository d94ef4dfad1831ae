#include "fixed_point_facet.h"

#include "decimal_conversion.h"
#include "number_format.h"

#include <algorithm>
#include <cstddef>
#include <iomanip>
#include <ostream>

namespace {

// Longest precision handled here.
constexpr std::streamsize max_precision = max_fixed_precision;
constexpr std::size_t text_size = max_fixed_length;
// Widest field padded here; wider ones go to the standard facet.
constexpr std::streamsize max_width = 128;

// Writes [begin, end) padded to the stream's width as the stream would, in
// one piece, and resets the width: it applies to one number only.
std::ostreambuf_iterator<char> write_field(std::ostreambuf_iterator<char> out,
                                           std::ios_base& stream, char fill,
                                           const char* begin, const char* end)
{
    const auto length = static_cast<std::streamsize>(end - begin);
    const std::streamsize width = stream.width();
    // Cleared before the early return below, so that a number wider than its field uses up the
    // width as well.
    stream.width(0);
    if (width <= length) {
        return std::copy(begin, end, out);
    }
    const std::streamsize padding = width - length;
    // Large enough because both do_put overloads turn away widths above max_width, and padding
    // only fills up to the width.
    char field[max_width + text_size];
    char* next = field;
    const std::ios_base::fmtflags adjust =
        stream.flags() & std::ios_base::adjustfield;
    if (adjust == std::ios_base::left) {
        next = std::copy(begin, end, next);
        next = std::fill_n(next, padding, fill);
    } else {
        // With width 8 and fill '*', -1.50 has length 5 and padding 3: the sign goes first, then
        // three fills, giving -***1.50. Without a minus sign the fill comes first, as it does when
        // no adjustment flag is set.
        if (adjust == std::ios_base::internal && *begin == '-') {
            // The fill goes between the sign and the digits.
            *next++ = *begin++;
        }
        next = std::fill_n(next, padding, fill);
        next = std::copy(begin, end, next);
    }
    return std::copy(field, next, out);
}

} // namespace

fixed_point_num_put::iter_type
fixed_point_num_put::do_put(iter_type out, std::ios_base& stream, char fill,
                            double value) const
{
    const std::ios_base::fmtflags flags = stream.flags();
    const std::streamsize precision = stream.precision();
    // The limits on precision and width keep the fixed-size buffers from overflowing. Precision 0
    // with showpoint is left out because the standard form keeps the point, as in "3.", which
    // put_fixed does not write.
    const bool handled =
        (flags & std::ios_base::floatfield) == std::ios_base::fixed &&
        (flags & (std::ios_base::showpos | std::ios_base::uppercase)) == 0 &&
        precision >= 0 && precision <= max_precision &&
        !(precision == 0 && (flags & std::ios_base::showpoint) != 0) &&
        stream.width() <= max_width;
    if (!handled) {
        return std::num_put<char>::do_put(out, stream, fill, value);
    }

    char text[text_size];
    char* const begin = text;
    char* end = nullptr;
    if (precision == 2) {
        end = put_two_decimals(text, value);
    } else {
        end = put_fixed(text, value, static_cast<int>(precision));
    }
    return write_field(out, stream, fill, begin, end);
}

fixed_point_num_put::iter_type
fixed_point_num_put::do_put(iter_type out, std::ios_base& stream, char fill,
                            long value) const
{
    const std::ios_base::fmtflags flags = stream.flags();
    const std::ios_base::fmtflags base = flags & std::ios_base::basefield;
    // An empty basefield means decimal to the standard facet too. An int inserted into a stream
    // also arrives here, as a long.
    const bool handled = (base == std::ios_base::dec || base == 0) &&
                         (flags & std::ios_base::showpos) == 0 &&
                         stream.width() <= max_width;
    if (!handled) {
        return std::num_put<char>::do_put(out, stream, fill, value);
    }
    // A 64-bit long takes at most 20 characters: 19 digits and a sign.
    char text[24];
    char* const end = put_whole_number(text, value);
    return write_field(out, stream, fill, text, end);
}

std::locale fast_fixed_point_locale()
{
    // The locale owns the facet and deletes it with its last copy.
    return std::locale(std::locale::classic(), new fixed_point_num_put);
}

void set_number_format(std::ostream& output)
{
    output.imbue(fast_fixed_point_locale());
    output << std::setprecision(2)
           << std::setiosflags(std::ios::fixed | std::ios::showpoint);
}

bool has_number_format(const std::ostream& output)
{
    const std::ios_base::fmtflags flags = output.flags();
    const std::ios_base::fmtflags adjust = flags & std::ios_base::adjustfield;
    const std::ios_base::fmtflags base = flags & std::ios_base::basefield;
    return (flags & std::ios_base::floatfield) == std::ios_base::fixed &&
           (flags & (std::ios_base::showpos | std::ios_base::uppercase)) == 0 &&
           (adjust == std::ios_base::right || adjust == 0) &&
           (base == std::ios_base::dec || base == 0) &&
           output.precision() == 2 && output.fill() == ' ' &&
           dynamic_cast<const fixed_point_num_put*>(
               &std::use_facet<std::num_put<char>>(output.getloc())) != nullptr;
}

namespace {

// [begin, end) at `out` after as many blanks as fill `width`.
char* put_right_aligned(char* out, const char* begin, const char* end,
                        int width)
{
    const std::ptrdiff_t padding = width - (end - begin);
    if (padding > 0) {
        out = std::fill_n(out, padding, ' ');
    }
    return std::copy(begin, end, out);
}

} // namespace

char* put_amount_field(char* out, double value, int width)
{
    char text[text_size];
    return put_right_aligned(out, text, put_two_decimals(text, value), width);
}

char* put_whole_number_field(char* out, long value, int width)
{
    char text[24];
    return put_right_aligned(out, text, put_whole_number(text, value), width);
}
