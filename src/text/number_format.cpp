#include "number_format.h"

#include "decimal_conversion.h"
#include "soft_float_primitives.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Amounts below this have a 53-bit significand of whole units or finer, so
// their value in hundredths fits 64 bits: 2^53 x 100 < 2^60.
constexpr double two_decimals_limit = 0x1p53;

// "00" to "99", for writing two digits at a time.
constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536"
    "37383940414243444546474849505152535455565758596061626364656667686970717273"
    "7475767778798081828384858687888990919293949596979899";

// Writes `value` in decimal ending just before `end`; returns where the
// digits begin.
char* write_decimal_backwards(char* end, std::uint64_t value)
{
    while (value >= 100) {
        end -= 2;
        std::memcpy(end, digit_pairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        end -= 2;
        std::memcpy(end, digit_pairs + 2 * value, 2);
    } else {
        *--end = static_cast<char>('0' + value);
    }
    return end;
}

// A double below 2^53 in magnitude, in whole hundredths, rounded to nearest
// with ties to even on its exact binary value.
std::uint64_t whole_hundredths(double magnitude)
{
    const soft_float::double_fields fields =
        soft_float::unpack_double(magnitude);
    // magnitude = significand x 2^-shift, shift >= 0 below 2^53.
    const std::uint64_t significand =
        fields.biased_exponent == 0
            ? fields.fraction
            : fields.fraction |
                  (std::uint64_t{1} << soft_float::double_fraction_bits);
    const unsigned shift =
        fields.biased_exponent == 0
            ? 1074U
            : static_cast<unsigned>(1075 - fields.biased_exponent);
    const std::uint64_t scaled = significand * 100U; // below 2^60
    if (shift == 0) {
        return scaled;
    }
    if (shift >= 61) {
        return 0; // below half a hundredth
    }
    const std::uint64_t whole = scaled >> shift;
    const std::uint64_t round_bit = (scaled >> (shift - 1U)) & 1U;
    const std::uint64_t sticky =
        (scaled & ((std::uint64_t{1} << (shift - 1U)) - 1U)) != 0 ? 1U : 0U;
    return whole + soft_float::nearest_even_increment(whole, round_bit, sticky);
}

} // namespace

char* put_two_decimals(char* out, double value)
{
    const double magnitude = value < 0 ? -value : value;
    if (!(magnitude < two_decimals_limit)) {
        // Large amounts and infinities, correctly rounded as printf would;
        // the buffer is large enough for every double.
        return put_fixed(out, value, 2);
    }
    // The table's format, in integer arithmetic. The sign is the sign bit's,
    // as printf writes it: -0.001 and -0.0 give -0.00.
    const std::uint64_t cents = whole_hundredths(magnitude);
    char digits[24];
    char* const end = digits + sizeof digits;
    std::memcpy(end - 2, digit_pairs + 2 * (cents % 100), 2);
    end[-3] = '.';
    char* begin = write_decimal_backwards(end - 3, cents / 100);
    if (std::signbit(value)) {
        *--begin = '-';
    }
    return std::copy(begin, end, out);
}

char* put_whole_number(char* out, long value)
{
    char digits[24];
    char* const end = digits + sizeof digits;
    // The magnitude as unsigned, so that the most negative long has one.
    const std::uint64_t magnitude = value < 0
                                        ? 0U - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    char* begin = write_decimal_backwards(end, magnitude);
    if (value < 0) {
        *--begin = '-';
    }
    return std::copy(begin, end, out);
}

double without_negative_zero(double amount)
{
    // The double -0.005 lies a little beyond minus half a cent, so it is
    // written "-0.01"; everything above it up to zero is written "-0.00".
    return amount <= 0.0 && amount > -0.005 ? 0.0 : amount;
}
