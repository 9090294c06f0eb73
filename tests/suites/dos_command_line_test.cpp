// The DOS start-up's reading of the command tail and of the program's path in
// the environment: plain code, tried here on tables of tails and environments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/command_line.h"

namespace {

// Words go in from argv[1] on, as argv[0] is filled beforehand. They are copied into strings
// because storage and argv end with this call.
std::vector<std::string> split(const std::string& tail) {
    char storage[130];
    char* argv[16];
    argv[0] = const_cast<char*>("program");
    const int argc = split_command_tail(tail.data(), unsigned(tail.size()), storage, argv, 1, 16);
    EXPECT_EQ(argv[argc], nullptr);
    return std::vector<std::string>(argv + 1, argv + argc);
}

struct TailCase {
    const char* tail;
    std::vector<std::string> words;
};

TEST(DosCommandLine, SplitsAtBlanksAndGroupsQuotedText) {
    const TailCase cases[] = {
        {"", {}},
        {"   \t ", {}},
        {" one\ttwo   three ", {"one", "two", "three"}},
        {"one\rtwo", {"one"}},
        {"\"a b\" c", {"a b", "c"}},
        {"x\"a b\"y z", {"xa by", "z"}},
        {"\"\" after", {"", "after"}},
        {"\"unclosed quote runs on", {"unclosed quote runs on"}},
        {"\"stops at\rCR\" ", {"stops at"}},
        {"say \\\"hi\\\"", {"say", "\"hi\""}},
        {"C:\\DOS\\ \"C:\\A B\\\\\"", {"C:\\DOS\\", "C:\\A B\\"}},
        {"\\\\\\\"q", {"\\\"q"}},
    };
    for (const TailCase& c : cases) EXPECT_EQ(split(c.tail), c.words) << "tail [" << c.tail << "]";
}

// Four slots hold the reserved argv[0], two words and the closing null, so c, d and e are dropped.
TEST(DosCommandLine, StopsAtTheArgumentVectorsCapacity) {
    char storage[64];
    char* argv[4];
    const std::string tail = "a b c d e";
    EXPECT_EQ(split_command_tail(tail.data(), unsigned(tail.size()), storage, argv, 1, 4), 3);
    EXPECT_EQ(std::string(argv[1]), "a");
    EXPECT_EQ(std::string(argv[2]), "b");
    EXPECT_EQ(argv[3], nullptr);
}

// Reads past the end give zero, so a short environment looks zero-filled. The capacity must not
// exceed the 80 bytes of path.
std::string path_in(const std::string& environment, unsigned capacity = 80) {
    char path[80];
    environment_program_path(
        [&](uint32_t at) { return at < environment.size() ? uint8_t(environment[at]) : uint8_t(0); }, path,
        capacity);
    return path;
}

struct EnvironmentCase {
    const char* name;
    std::string environment;
    std::string path;
};

TEST(DosCommandLine, FindsTheProgramsPathAfterTheEnvironmentsStrings) {
    using namespace std::string_literals;
    // The strings end at an empty one, then come a 16-bit count, low byte first, and the path. The
    // s suffix keeps the embedded zeros.
    const EnvironmentCase cases[] = {
        {"strings", "PATH=Z:\\\0COMSPEC=Z:\\COMMAND.COM\0\0\1\0C:\\PROG.COM\0"s, "C:\\PROG.COM"},
        {"one string", "A=1\0\0\1\0C:\\P.COM\0"s, "C:\\P.COM"},
        {"no strings", "\0\0\1\0C:\\EMPTY.COM\0"s, "C:\\EMPTY.COM"},
        {"no path (count 0)", "A=1\0\0\0\0C:\\X.COM\0"s, ""},
        {"nothing at all", ""s, ""},
    };
    for (const EnvironmentCase& c : cases) EXPECT_EQ(path_in(c.environment), c.path) << c.name;
    // The capacity counts the terminator, so 5 leaves room for four characters.
    EXPECT_EQ(path_in("\0\0\1\0C:\\LONGNAME.COM\0"s, 5), "C:\\L") << "cut at the capacity";
}

}  // namespace
