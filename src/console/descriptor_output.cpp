#include "descriptor_output.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// One write call, as many bytes as it takes; -1 on failure.
long write_some(int descriptor, const char* data, std::size_t size)
{
#if defined(_WIN32)
    // The descriptor keeps its text mode: line ends become CR LF.
    const unsigned chunk =
        size > 0x40000000U ? 0x40000000U : static_cast<unsigned>(size);
    return _write(descriptor, data, chunk);
#else
    return static_cast<long>(::write(descriptor, data, size));
#endif
}

} // namespace

descriptor_output::descriptor_output(int descriptor) : descriptor_(descriptor)
{
    setp(buffer_, buffer_ + buffer_size);
}

descriptor_output::~descriptor_output()
{
    // The result is lost here, so a caller that must know of a failure has to flush first.
    write_buffered();
}

bool descriptor_output::write_buffered()
{
    const char* next = pbase();
    const char* const end = pptr();
    while (!failed_ && next < end) {
        // A call may take only part: if 60 of 100 bytes go, the next pass offers the other 40.
        const long written =
            write_some(descriptor_, next, static_cast<std::size_t>(end - next));
        if (written > 0) {
            next += written;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            // A return of 0 counts as failure too, or the loop could spin forever.
            failed_ = true;
        }
    }
    // Emptied even after a failure, when the unwritten bytes are discarded.
    setp(buffer_, buffer_ + buffer_size);
    return !failed_;
}

descriptor_output::int_type descriptor_output::overflow(int_type c)
{
    if (!write_buffered()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    // Returning c unchanged would report failure when c is itself eof.
    return traits_type::not_eof(c);
}

std::streamsize descriptor_output::xsputn(const char* text,
                                          std::streamsize count)
{
    std::streamsize done = 0;
    while (done < count) {
        if (pptr() == epptr() && !write_buffered()) {
            break;
        }
        const std::streamsize room = epptr() - pptr();
        const std::streamsize piece = count - done < room ? count - done : room;
        std::memcpy(pptr(), text + done, static_cast<std::size_t>(piece));
        pbump(static_cast<int>(piece));
        done += piece;
    }
    return done;
}

int descriptor_output::sync()
{
    return write_buffered() ? 0 : -1;
}

void write_flushed(std::ostream& output, const char* text, std::size_t size)
{
    const auto count = static_cast<std::streamsize>(size);
    std::streambuf* const buffer = output.rdbuf();
    // A tied stream is flushed first, a stream with unitbuf after every
    // insertion, and a stream that failed takes a state of its own: the
    // stream's own way for those.
    if (buffer == nullptr || !output.good() || output.tie() != nullptr ||
        (output.flags() & std::ios_base::unitbuf) != 0) {
        output.write(text, count);
        output.flush();
        return;
    }
    if (buffer->sputn(text, count) != count || buffer->pubsync() == -1) {
        output.setstate(std::ios_base::badbit);
    }
}
