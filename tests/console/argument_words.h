// Command lines in the tests written as one text, as a shell takes them.
#ifndef STUDYLOAN_TESTS_ARGUMENT_WORDS_H
#define STUDYLOAN_TESTS_ARGUMENT_WORDS_H

#include "command_request.h"

#include <string>
#include <vector>

// Words split at blanks, as a shell splits them; single quotes keep blanks
// within a word.
inline std::vector<std::string> words_of(const std::string& arguments)
{
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    bool quoted = false;
    for (const char c : arguments) {
        if (c == '\'') {
            quoted = !quoted;
            in_word = true;
        } else if (c == ' ' && !quoted) {
            if (in_word) {
                words.push_back(word);
            }
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word) {
        words.push_back(word);
    }
    return words;
}

inline std::vector<const char*>
argument_vector(const std::vector<std::string>& words)
{
    std::vector<const char*> argv{"studyloan"};
    for (const std::string& word : words) {
        argv.push_back(word.c_str());
    }
    return argv;
}

// The request of a command line written as a shell would take it.
inline command_request parse(const std::string& arguments)
{
    const std::vector<std::string> words = words_of(arguments);
    const std::vector<const char*> argv = argument_vector(words);
    return parse_command_line(static_cast<int>(argv.size()), argv.data());
}

#endif
