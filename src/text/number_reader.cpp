#include "number_reader.h"

#include <istream>
#include <string>

namespace {

using traits = std::char_traits<char>;

// Some editors begin a file with the UTF-8 encoding of U+FEFF.
const unsigned char byte_order_mark[] = {0xef, 0xbb, 0xbf};

// ---- The input, a character at a time --------------------------------------

// Characters are taken straight from the stream's buffer. Only when the
// buffer runs dry does the stream itself refill it (peek), which turns a
// failed read (a closed descriptor, an I/O error) into the stream's bad
// state rather than an exception, and keeps it apart from the end of input.
struct buffered_input {
    std::istream& stream;
    std::streambuf& buffer;
    std::streamsize buffered; // characters known to be in the buffer
};

int peek_char(buffered_input& in)
{
    if (in.buffered > 0) {
        return in.buffer.sgetc();
    }
    const int c = in.stream.peek();
    if (c != traits::eof()) {
        in.buffered = in.buffer.in_avail();
    }
    return c;
}

void skip_char(buffered_input& in)
{
    if (in.buffered > 0) {
        in.buffer.sbumpc();
        --in.buffered;
    } else {
        in.stream.ignore(); // an unbuffered stream: let it do the work
    }
}

// At the very start of the input, skips a byte-order mark. Bytes that begin
// like one but are not one start the first word.
void skip_byte_order_mark(buffered_input& in, number_scan& scan)
{
    std::size_t matched = 0;
    while (matched < sizeof byte_order_mark &&
           peek_char(in) == byte_order_mark[matched]) {
        skip_char(in);
        ++matched;
    }
    if (matched < sizeof byte_order_mark) {
        for (std::size_t i = 0; i < matched; ++i) {
            scan_byte(scan, static_cast<char>(byte_order_mark[i]));
        }
    }
}

} // namespace

read_result read_number(std::istream& input, bool at_start)
{
    std::streambuf* const buffer = input.rdbuf();
    if (buffer == nullptr) {
        return {read_status::input_failed, 0.0, {}};
    }
    buffered_input in{input, *buffer, 0};
    number_scan scan;
    if (at_start) {
        skip_byte_order_mark(in, scan);
    }

    int c = peek_char(in);
    if (scan.length == 0) {
        while (c != traits::eof() && is_white_space(c)) {
            skip_char(in);
            c = peek_char(in);
        }
        if (c == traits::eof()) {
            if (input.bad()) {
                return {read_status::input_failed, 0.0, {}};
            }
            return {read_status::end_of_input, 0.0, {}};
        }
    }

    // Reads to the end of the word, or, once it can no longer be a number,
    // only as far as its message quotes it and one byte more to tell
    // whether it goes on.
    while (c != traits::eof() && !is_white_space(c)) {
        if (scan.phase == scan_phase::refused && scan.length > max_word_shown) {
            break;
        }
        scan_byte(scan, traits::to_char_type(c));
        skip_char(in);
        c = peek_char(in);
    }
    if (input.bad()) {
        return {read_status::input_failed, 0.0, {}};
    }

    return scanned_number(scan);
}
