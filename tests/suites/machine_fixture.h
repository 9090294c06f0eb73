// Every test starts on a freshly started emulated PC: memory zeroed, CMOS
// defaults, host start-up done again (on pm32 a new linear_selector), console
// output kept off the test's stdout.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "emu/machine.h"
#include "platform/host/startup.h"
#include "pc/constants.h"

class MachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::host_start();
        m().console.echo_to_host(false);
    }
    void TearDown() override {
        m().set_tracing(false);
        platform::host_stop();
    }

    static emu::Machine& m() { return emu::machine(); }

    static uint8_t* frame() { return m().memory.bytes() + VIDEO_LINEAR_BASE; }

    // The stores a traced call made into the 64 KB window at A000h.
    static std::vector<emu::Store> window_stores() {
        std::vector<emu::Store> out;
        for (const emu::Store& s : m().trace.stores())
            if (s.linear >= VIDEO_LINEAR_BASE && s.linear < VIDEO_LINEAR_BASE + 0x10000) out.push_back(s);
        return out;
    }
};
