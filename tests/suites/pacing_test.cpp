// How long an example runs, from its command line: seconds (with up to three
// decimals) as frames of the 70 Hz display, or an exact "--frames N"; anything
// else leaves the example's own length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "examples/pacing.h"

namespace {

unsigned frames_for(std::vector<std::string> args, unsigned otherwise = 350) {
    std::vector<char*> argv;
    std::string name = "example";
    argv.push_back(name.data());
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return examples::frames_argument(int(argv.size() - 1), argv.data(), otherwise);
}

TEST(Pacing, TheCommandLineGivesTheRunsLengthInFrames) {
    struct Case {
        std::vector<std::string> args;
        unsigned frames;
    };
    const Case cases[] = {
        {{}, 350},
        {{"0"}, 0},
        {{"1"}, 70},
        {{"5"}, 350},
        {{"0.5"}, 35},
        {{"2.25"}, 157},
        {{"0.001"}, 0},
        {{"10.999"}, 769},
        {{"--frames", "20"}, 20},
        {{"--frames", "0"}, 0},
        {{"--frames", "123456"}, 123456},
        {{"--frames"}, 350},
        {{"--frames", "x"}, 350},
        {{"--frames", "-3"}, 350},
        {{"--fr", "3"}, 350},
        {{"five"}, 350},
        {{"-1"}, 350},
        {{".5"}, 350},
        {{"1.5x"}, 350},
        {{""}, 350},
        {{"99999999999"}, 350},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += "\"" + a + "\" ";
        EXPECT_EQ(frames_for(c.args), c.frames) << shown;
    }
}

}  // namespace
