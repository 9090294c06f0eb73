// The keyboard interface on every target, over the emulated keyboard BIOS:
// the function each call asks for, the keys and shift state it hands back,
// scripted keys, and a read that no key can answer.
#include <cstdlib>
#include <vector>

#include "keyboard/keyboard.h"
#include "emu/outside/key_script.h"
#include "machine_fixture.h"

namespace {

class KeyboardTest : public MachineTest {
protected:
    static emu::KeyboardBios& bios() { return m().keyboard; }

    // Keeps the whole AX of each keyboard interrupt in the trace, so a comparison checks AL as
    // well as the function in AH: 0x0100 is AH=01h with AL=0.
    static std::vector<uint16_t> keyboard_functions() {
        std::vector<uint16_t> functions;
        for (const emu::InterruptCall& c : m().trace.interrupts())
            if (c.number == INT_KEYBOARD) functions.push_back(c.in.ax());
        return functions;
    }
};

TEST_F(KeyboardTest, EachCallIssuesInterrupt16hWithItsFunctionInAh) {
    struct Case {
        const char* name;
        void (*call)();
        uint16_t function;
    };
    const Case cases[] = {{"read_key", [] { read_key(); }, 0x0000},
                          {"key_waiting", [] { key_waiting(); }, 0x0100},
                          {"shift_state", [] { shift_state(); }, 0x0200}};
    for (const Case& c : cases) {
        // The stored key gives read_key something to return, since a read that no key can answer
        // ends the program. Clearing the trace afterwards leaves only the call under test in it,
        // and the loop at the end of the round removes the key if the call did not.
        ASSERT_TRUE(bios().store(0x1E61));
        m().trace.clear();
        m().set_tracing(true, false);
        c.call();
        m().set_tracing(false);
        EXPECT_EQ(keyboard_functions(), std::vector<uint16_t>{c.function}) << c.name;
        while (bios().buffered()) read_key();
    }
}

TEST_F(KeyboardTest, ReadKeyHandsOverScanCodeAndCharacterInTheOrderTyped) {
    const std::vector<emu::Keystroke> typed = {
        {0x1E}, {0x1E, false, emu::kLeftShift}, {emu::kScanEscape}, {emu::kScanUp, true}, {emu::kScanF1}, {emu::kScanEnter}};
    // High byte scan code, low byte character: 0x1E61 is key 1Eh as 'a', and left shift turns only
    // the low byte into 41h, 'A'. Up and F1 have no character, so their low byte is 0.
    const std::vector<uint16_t> expected = {0x1E61, 0x1E41, 0x011B, 0x4800, 0x3B00, 0x1C0D};
    for (const emu::Keystroke& k : typed) ASSERT_TRUE(bios().type(k));
    std::vector<uint16_t> read;
    while (key_waiting()) read.push_back(read_key());
    EXPECT_EQ(read, expected);
    EXPECT_EQ(KEY_SCAN(expected[2]), KEY_SCAN_ESCAPE);
    EXPECT_EQ(KEY_SCAN(expected[3]), KEY_SCAN_UP);
    EXPECT_EQ(KEY_CHAR(expected[1]), 'A');
}

TEST_F(KeyboardTest, KeyWaitingLeavesTheKeyInTheBuffer) {
    EXPECT_EQ(key_waiting(), 0);
    EXPECT_EQ(key_waiting(), 0) << "asking twice types nothing";
    ASSERT_TRUE(bios().store(0x3062));
    EXPECT_EQ(key_waiting(), 1);
    EXPECT_EQ(key_waiting(), 1);
    EXPECT_EQ(read_key(), 0x3062);
    EXPECT_EQ(key_waiting(), 0);
}

TEST_F(KeyboardTest, ShiftStateIsTheBiosFlagsByte) {
    // Zero, a single bit and pairs of bits, lock bits included, so a call that masked or
    // normalised the byte would show up.
    for (uint8_t flags : {uint8_t(0), uint8_t(KEY_LEFT_SHIFT), uint8_t(KEY_CTRL | KEY_ALT), uint8_t(KEY_CAPS_LOCK | KEY_NUM_LOCK)}) {
        bios().set_shift_flags(flags);
        EXPECT_EQ(shift_state(), flags);
    }
}

TEST_F(KeyboardTest, ScriptedKeysAreReadInOrderWhateverTheirNumber) {
    std::string error;
    // Eighteen keys, more than the 15 a PC BIOS keyboard buffer holds at once, so the script has
    // to refill it as the program reads.
    const auto keys = emu::parse_key_script("a b Esc Up Enter 1 2 3 4 5 6 7 8 9 0 x y z", error);
    ASSERT_TRUE(keys) << error;
    bios().script(*keys);
    const std::vector<uint16_t> expected = {0x1E61, 0x3062, 0x011B, 0x4800, 0x1C0D, 0x0231, 0x0332, 0x0433, 0x0534,
                                            0x0635, 0x0736, 0x0837, 0x0938, 0x0A39, 0x0B30, 0x2D78, 0x1579, 0x2C7A};
    std::vector<uint16_t> read;
    // Reads by count without asking key_waiting first, so the reads alone must bring in the later
    // keys.
    for (size_t i = 0; i < expected.size(); ++i) read.push_back(read_key());
    EXPECT_EQ(read, expected);
    EXPECT_EQ(key_waiting(), 0);
}

TEST_F(KeyboardTest, Gfx13KeysTypesItsKeysForTheProgram) {
    ::setenv("GFX13_KEYS", "q Shift+w Down", 1);
    // SetUp has already started the host once; this second start picks up the variable. It is
    // unset right after, so that the next test's SetUp does not type these keys again.
    platform::host_start();
    ::unsetenv("GFX13_KEYS");
    EXPECT_EQ(read_key(), 0x1071);
    EXPECT_EQ(read_key(), 0x1157);
    EXPECT_EQ(read_key(), 0x5000);
    EXPECT_EQ(key_waiting(), 0);
}

using KeyboardDeathTest = KeyboardTest;

TEST_F(KeyboardDeathTest, AReadWithNoKeyLeftAndNoWindowStopsTheProgramWithOneLine) {
    // The statement runs in a child process, so the exit does not end the test run. The first read
    // takes the stored key and the second finds none; the anchored pattern allows no other text on
    // stderr.
    EXPECT_EXIT(
        {
            bios().store(0x1E61);
            read_key();
            read_key();
        },
        ::testing::ExitedWithCode(3),
        "^emulated PC: the program waits for a key and none can come: no window is open and GFX13_KEYS has no key left\n$");
}

TEST_F(KeyboardDeathTest, AKeyNameGfx13KeysDoesNotKnowStopsTheProgramBeforeItStarts) {
    // The variable is set only in the child process and needs no unsetenv here. Two valid names
    // come before the unknown one, so the whole list must be checked during host_start.
    EXPECT_EXIT(
        {
            ::setenv("GFX13_KEYS", "a Enter Foo", 1);
            platform::host_start();
        },
        ::testing::ExitedWithCode(2), "^gfx13: GFX13_KEYS: no such key: \"Foo\"\n$");
}

}  // namespace
