// The floor for the batch benchmark: reads all of standard input, then
// writes FILE (the program's expected output for that input) in exactly the
// pieces the program must flush, one write call each: every line end, and
// every prompt, which is flushed before the program waits for input. No
// program that writes these bytes with these flushes can beat it.
//
//   floor_writer FILE < input > output
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

const std::string prompts[] = {
    "Enter interest rate (in %, -ve to stop): ",
    "Enter loan and payment amounts: ",
};

bool write_piece(const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = write(STDOUT_FILENO, data, size);
        if (written < 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Where the piece starting at `at` ends. A prompt always starts a piece
// (it follows a line end or the other prompt); any other piece is a line.
std::size_t piece_end(const std::string& text, std::size_t at)
{
    for (const std::string& prompt : prompts) {
        if (text.compare(at, prompt.size(), prompt) == 0) {
            return at + prompt.size();
        }
    }
    const void* line_end =
        std::memchr(text.data() + at, '\n', text.size() - at);
    return line_end == nullptr
               ? text.size()
               : static_cast<std::size_t>(static_cast<const char*>(line_end) -
                                          text.data()) +
                     1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: floor_writer FILE < input > output\n";
        return 2;
    }
    // The expected output, read in one piece.
    std::FILE* file = std::fopen(argv[1], "rb");
    std::string text;
    if (file != nullptr && std::fseek(file, 0, SEEK_END) == 0) {
        text.resize(static_cast<std::size_t>(std::ftell(file)));
        std::rewind(file);
        if (std::fread(&text[0], 1, text.size(), file) != text.size()) {
            text.clear();
        }
    }
    if (file == nullptr || std::ferror(file) != 0) {
        std::cerr << "floor_writer: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::fclose(file);

    char buffer[65536];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }

    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = piece_end(text, at);
        if (!write_piece(text.data() + at, end - at)) {
            return 1;
        }
        at = end;
    }
    return 0;
}
