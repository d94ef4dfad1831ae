// Standard output's buffer: the bytes the dialogue writes, handed to the
// operating system in one write call each time the stream flushes.
//
// The file buffer of the standard library does the same through several
// layers (character conversion, the C stream's descriptor, a general copy
// loop) that cost more than the write itself on a batch of short lines.
// Failures are as the stream reports them: a write that fails makes the
// stream bad, and a closed pipe raises the broken-pipe signal as before.
#ifndef STUDYLOAN_DESCRIPTOR_OUTPUT_H
#define STUDYLOAN_DESCRIPTOR_OUTPUT_H

#include <cstddef>
#include <iosfwd>
#include <streambuf>

// A stream buffer has to be a class: the stream calls it through virtual
// functions.
class descriptor_output : public std::streambuf {
  public:
    explicit descriptor_output(int descriptor);
    descriptor_output(const descriptor_output&) = delete;
    descriptor_output& operator=(const descriptor_output&) = delete;
    ~descriptor_output() override;

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

  private:
    // Writes what is buffered; false when the descriptor failed, now or
    // before.
    bool write_buffered();

    static constexpr std::size_t buffer_size = 16384;
    int descriptor_;
    bool failed_ = false;
    char buffer_[buffer_size];
};

// Writes `size` bytes to a stream and flushes them, as
// output.write(text, size).flush() does, to the same state: the dialogue
// flushes every line, and a table's eleven lines through the stream's
// insertions cost more than their write calls. Where the stream has
// nothing to flush first and is good, the bytes go to its buffer
// straight.
void write_flushed(std::ostream& output, const char* text, std::size_t size);

#endif
