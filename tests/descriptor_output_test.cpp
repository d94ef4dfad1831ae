// The buffer of standard output, on a pipe: what is flushed arrives whole
// and in order, and a descriptor that fails makes the stream bad.
#include "descriptor_output.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <ostream>
#include <string>

namespace {

struct pipe_ends {
    int read_end;
    int write_end;
};

pipe_ends open_pipe()
{
    // A pipe holds 64 KiB: every test writes less before reading, so that
    // no write blocks.
    int ends[2] = {-1, -1};
    EXPECT_EQ(pipe(ends), 0);
    return {ends[0], ends[1]};
}

std::string available(int descriptor)
{
    fcntl(descriptor, F_SETFL, O_NONBLOCK);
    std::string text;
    char chunk[65536];
    ssize_t count = 0;
    while ((count = read(descriptor, chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(count));
    }
    return text;
}

TEST(DescriptorOutput, HandsOnWhatIsFlushedAndNothingBefore)
{
    const pipe_ends ends = open_pipe();
    {
        descriptor_output buffer(ends.write_end);
        std::ostream output(&buffer);
        output << "Enter: " << 42;
        EXPECT_EQ(available(ends.read_end), "");
        output << std::flush;
        EXPECT_EQ(available(ends.read_end), "Enter: 42");
        // More than the buffer holds, in one insertion and in characters.
        const std::string long_line(20000, 'x');
        output << long_line << '\n';
        for (int i = 0; i < 20000; ++i) {
            output.put(static_cast<char>('a' + i % 26));
        }
        output << std::endl;
        std::string expected = long_line + "\n";
        for (int i = 0; i < 20000; ++i) {
            expected += static_cast<char>('a' + i % 26);
        }
        EXPECT_EQ(available(ends.read_end), expected + "\n");
        EXPECT_TRUE(output.good());
    }
    close(ends.read_end);
    close(ends.write_end);
}

TEST(DescriptorOutput, FailedDescriptorMakesTheStreamBad)
{
    const pipe_ends ends = open_pipe();
    close(ends.read_end);
    close(ends.write_end); // the descriptor is no longer open
    descriptor_output buffer(ends.write_end);
    std::ostream output(&buffer);
    output << "lost" << std::flush;
    EXPECT_TRUE(output.bad());
}

} // namespace
