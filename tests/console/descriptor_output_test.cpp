// The buffer of standard output, on a pipe: what is flushed arrives whole
// and in order, and a descriptor that fails makes the stream bad.
#include "descriptor_output.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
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

// A file size limit cuts a write short; the rest of the bytes cannot be
// written, and the stream must say so rather than drop them. The limit is
// set in a child process, which reports through its exit status.
TEST(DescriptorOutput, WriteCutShortMakesTheStreamBad)
{
    const std::string path =
        testing::TempDir() + "descriptor_output_" + std::to_string(getpid());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0 || setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(2);
        }
        {
            descriptor_output buffer(file);
            std::ostream output(&buffer);
            output << std::string(1500, 'x') << std::flush;
            if (!output.bad()) {
                _exit(1);
            }
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1 means the stream stayed good";
    std::ifstream written(path, std::ios::binary | std::ios::ate);
    EXPECT_EQ(written.tellg(), 1024); // what fitted was written
    std::remove(path.c_str());
}

// A piece written and flushed at once leaves what write().flush() leaves,
// the same bytes and the same state, on a stream that is good, bad,
// failed, tied or flushed after every insertion; on a pipe, it is handed
// on at once, and a descriptor that fails makes the stream bad.
TEST(DescriptorOutput, WrittenAndFlushedAsTheStreamWould)
{
    enum class setting { good, bad, failed, tied, unit_buffered };
    for (const setting kind : {setting::good, setting::bad, setting::failed,
                               setting::tied, setting::unit_buffered}) {
        std::ostringstream tied_to;
        std::ostringstream own;
        std::ostringstream stream;
        for (std::ostringstream* output : {&own, &stream}) {
            if (kind == setting::bad) {
                output->setstate(std::ios::badbit);
            } else if (kind == setting::failed) {
                output->setstate(std::ios::failbit);
            } else if (kind == setting::tied) {
                output->tie(&tied_to);
            } else if (kind == setting::unit_buffered) {
                output->setf(std::ios::unitbuf);
            }
        }
        write_flushed(own, "piece\n", 6);
        stream.write("piece\n", 6).flush();
        const int k = static_cast<int>(kind);
        EXPECT_EQ(own.str(), stream.str()) << k;
        EXPECT_EQ(own.rdstate(), stream.rdstate()) << k;
    }

    const pipe_ends ends = open_pipe();
    {
        descriptor_output buffer(ends.write_end);
        std::ostream output(&buffer);
        write_flushed(output, "Enter: ", 7);
        EXPECT_EQ(available(ends.read_end), "Enter: ");
        EXPECT_TRUE(output.good());
    }
    close(ends.read_end);
    close(ends.write_end); // the descriptor is no longer open
    descriptor_output buffer(ends.write_end);
    std::ostream output(&buffer);
    write_flushed(output, "lost", 4);
    EXPECT_TRUE(output.bad());
}

} // namespace
