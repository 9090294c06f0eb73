// The emulated keyboard BIOS: its type-ahead buffer in the BIOS data area,
// the words it stores for keys of the US layout, and the key script syntax.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emu/outside/key_script.h"
#include "emu/machine.h"
#include "pc/constants.h"

namespace {

// Checks the keyboard service from three sides: through INT_KEYBOARD as a program calls it,
// through the keyboard object that puts keys in, and through the BIOS data area where head, tail
// and shift flags can be read directly. The fixture resets its machine before a test body runs, so
// those tests start with an empty ring. Keys enter by store(), type(), script() or function 05h
// and leave by the read functions, while the looking functions leave them in place. The layout
// tests only translate a keystroke to its buffer word, and the script tests at the end do the same
// with parsed text, without a machine.
class KeyboardBiosTest : public ::testing::Test {
protected:
    void SetUp() override { m.reset(); }

    // The function number goes in the high byte of AX, so 0x0100 is function 01h. CX matters to
    // function 05h, which takes the word to store from it. The registers come back as the service
    // left them, for the caller to pick AX, AL or the flags.
    emu::Registers call(uint16_t ax, uint16_t cx = 0) {
        emu::Registers r;
        r.eax = ax;
        r.ecx = cx;
        m.interrupt(INT_KEYBOARD, r);
        return r;
    }
    uint16_t bda_word(uint16_t offset) const { return uint16_t(m.memory.load_real(BIOS_DATA_SEGMENT, offset, 2)); }
    // The service answers "no key" by setting the zero flag, so a clear flag means one waits. Pass
    // only a looking function, 01h or 11h: a reading one would take the key out of the buffer.
    bool key_waits(uint16_t function = 0x0100) { return (call(function).flags & emu::KeyboardBios::kZeroFlag) == 0; }

    // The fixture owns this machine, so what a test leaves in the buffer or the shift flags does
    // not reach the next test.
    emu::Machine m;
};

TEST_F(KeyboardBiosTest, PowerOnLeavesAnEmptyBufferAtItsPlaceInTheBiosDataArea) {
    // Head and tail are offsets from the BIOS data segment, and equal offsets mean an empty ring.
    EXPECT_EQ(bda_word(BDA_KEYBOARD_HEAD), 0x001E);
    EXPECT_EQ(bda_word(BDA_KEYBOARD_TAIL), 0x001E);
    // The words at 80h and 82h bound the ring: from 1Eh up to but not including 3Eh, which is 32
    // bytes or sixteen words.
    EXPECT_EQ(bda_word(0x80), 0x001E);
    EXPECT_EQ(bda_word(0x82), 0x003E);
    EXPECT_EQ(m.memory.load_real(BIOS_DATA_SEGMENT, BDA_SHIFT_FLAGS, 1), 0u);
    EXPECT_FALSE(key_waits());
    EXPECT_FALSE(key_waits(0x1100));
    // The byte the vector points at must be something other than a bare IRET, which would return
    // to the caller with no answer.
    const emu::FarPointer v = m.vectors.vector(INT_KEYBOARD);
    EXPECT_NE(m.memory.bytes()[emu::Memory::linear(v.segment, v.offset)], emu::VectorTable::kIret);
}

TEST_F(KeyboardBiosTest, KeysComeOutInTheOrderTheyWentInAndWrapRoundTheRing) {
    // Three rounds of ten keys take head and tail past the end of the ring twice.
    uint16_t next = 0x1E61;
    // Ten words take 20 bytes, so the first round ends at 32h. The second fills the six slots up
    // to 3Eh and carries on from 1Eh, which is where a fault in the wrapping would show.
    for (int round = 0; round < 3; ++round) {
        // The words run from 1E61h to 1E7Eh over the three rounds. None has E0h as its low byte,
        // which function 00h would change on the way out.
        for (uint16_t i = 0; i < 10; ++i) ASSERT_TRUE(m.keyboard.store(uint16_t(next + i)));
        for (uint16_t i = 0; i < 10; ++i) {
            ASSERT_TRUE(key_waits());
            EXPECT_EQ(call(0x0100).ax(), next + i) << "looked at, round " << round;
            EXPECT_EQ(call(0x0000).ax(), next + i) << "read, round " << round;
        }
        // Fresh words for each round keep a stale one, left in a slot from the round before, from
        // passing as the right answer.
        next = uint16_t(next + 10);
        EXPECT_FALSE(key_waits());
    }
    // Equal offsets alone would not prove the wrapping, since both could have run on past the ring
    // together; hence the range check.
    const uint16_t head = bda_word(BDA_KEYBOARD_HEAD);
    EXPECT_EQ(head, bda_word(BDA_KEYBOARD_TAIL));
    EXPECT_GE(head, 0x1E);
    EXPECT_LT(head, 0x3E);
}

TEST_F(KeyboardBiosTest, AFullBufferHoldsFifteenKeysAndLosesTheSixteenth) {
    // One of the sixteen slots stays free, because a tail that caught up with the head would look
    // like an empty ring. Fifteen words bring the tail from 1Eh to 3Ch; one more would bring it
    // back to 1Eh, where the head still is.
    for (uint16_t i = 0; i < 15; ++i) ASSERT_EQ(call(0x0500, uint16_t(0x0200 + i)).al(), 0) << "key " << i;
    EXPECT_EQ(call(0x0500, 0x0300).al(), 1) << "function 05h reports the full buffer";
    EXPECT_FALSE(m.keyboard.store(0x0301));
    EXPECT_EQ(m.keyboard.buffered(), 15u);
    // Reading all fifteen back shows that the two refused words, 0300h and 0301h, overwrote
    // nothing.
    for (uint16_t i = 0; i < 15; ++i) EXPECT_EQ(call(0x0000).ax(), 0x0200 + i);
    EXPECT_FALSE(key_waits());
}

TEST_F(KeyboardBiosTest, GreyKeysComeWithE0hFromTheExtendedFunctionsAnd00hFromTheOriginalOnes) {
    struct Case {
        const char* name;
        emu::Keystroke key;
        uint16_t original, extended;
    };
    const Case cases[] = {
        {"grey Up", {emu::kScanUp, true}, 0x4800, 0x48E0},
        {"grey Left", {emu::kScanLeft, true}, 0x4B00, 0x4BE0},
        {"grey Delete", {emu::kScanDelete, true}, 0x5300, 0x53E0},
        {"keypad 8 without Num Lock", {emu::kScanUp, false}, 0x4800, 0x4800},
        {"keypad 8 with Num Lock", {emu::kScanUp, false, emu::kNumLock}, 0x4838, 0x4838},
        {"F1", {emu::kScanF1}, 0x3B00, 0x3B00},
        {"F11", {emu::kScanF11}, 0x8500, 0x8500},
    };
    // The key is typed twice because each of the two reads takes one out. Both looks see the first
    // copy, function 00h removes it, and function 10h gets the second.
    for (const Case& c : cases) {
        ASSERT_TRUE(m.keyboard.type(c.key));
        ASSERT_TRUE(m.keyboard.type(c.key));
        EXPECT_EQ(call(0x0100).ax(), c.original) << c.name << ", function 01h";
        EXPECT_EQ(call(0x1100).ax(), c.extended) << c.name << ", function 11h";
        EXPECT_EQ(call(0x0000).ax(), c.original) << c.name << ", function 00h";
        EXPECT_EQ(call(0x1000).ax(), c.extended) << c.name << ", function 10h";
    }
}

// Function 00h turns a low byte of E0h into 00h only under a nonzero high byte: 48E0h reads as
// 4800h, but 00E0h has to stay, or the character would be lost as 0000h.
TEST_F(KeyboardBiosTest, ACharacterE0hTypedWithoutAScanCodeStaysAsItIs) {
    // Alt and 224 on the keypad: no key's scan code, so not a grey key's mark.
    ASSERT_TRUE(m.keyboard.store(0x00E0));
    EXPECT_EQ(call(0x0000).ax(), 0x00E0);
}

TEST_F(KeyboardBiosTest, ShiftStateComesFromTheFlagsByteAt0040h0017h) {
    for (uint8_t flags : {0x00, 0x01, 0x02, 0x04, 0x08, 0x40, 0x6A, 0xFF}) {
        m.keyboard.set_shift_flags(flags);
        EXPECT_EQ(m.memory.load_real(BIOS_DATA_SEGMENT, BDA_SHIFT_FLAGS, 1), flags);
        EXPECT_EQ(call(0x0200).al(), flags);
        EXPECT_EQ(call(0x1200).al(), flags);
    }
    // This store bypasses the keyboard object, whose last setting was FFh. A copy kept outside the
    // data area would still answer FFh here.
    m.memory.store_real(BIOS_DATA_SEGMENT, BDA_SHIFT_FLAGS, 1, 0x03);
    EXPECT_EQ(call(0x0200).al(), 0x03) << "what a program stores there is what the BIOS reports";
}

TEST_F(KeyboardBiosTest, UsLayoutWordsForCharactersShiftsAndFunctionKeys) {
    struct Case {
        const char* name;
        emu::Keystroke key;
        uint16_t word;
    };
    // The high byte is usually the scan code and the low byte the character; a word of 0 means
    // that nothing is stored. Caps Lock affects letters but not digits, and Shift cancels it. Ctrl
    // keeps a letter's low five bits, so c, 63h, becomes 03h. Function keys change the high byte
    // instead: F1 is 3Bh plain, 54h with Shift, 5Eh with Ctrl and 68h with Alt.
    const Case cases[] = {
        {"a", {0x1E}, 0x1E61},
        {"Shift a", {0x1E, false, emu::kLeftShift}, 0x1E41},
        {"Caps Lock a", {0x1E, false, emu::kCapsLock}, 0x1E41},
        {"Caps Lock Shift a", {0x1E, false, emu::kCapsLock | emu::kRightShift}, 0x1E61},
        {"Caps Lock 1", {0x02, false, emu::kCapsLock}, 0x0231},
        {"Shift 1", {0x02, false, emu::kLeftShift}, 0x0221},
        {"Ctrl c", {0x2E, false, emu::kCtrl}, 0x2E03},
        {"Alt x", {0x2D, false, emu::kAlt}, 0x2D00},
        {"Escape", {emu::kScanEscape}, 0x011B},
        {"Enter", {emu::kScanEnter}, 0x1C0D},
        {"Ctrl Enter", {emu::kScanEnter, false, emu::kCtrl}, 0x1C0A},
        {"Backspace", {emu::kScanBackspace}, 0x0E08},
        {"Tab", {emu::kScanTab}, 0x0F09},
        {"Shift Tab", {emu::kScanTab, false, emu::kLeftShift}, 0x0F00},
        {"Space", {emu::kScanSpace}, 0x3920},
        {"F10", {emu::kScanF10}, 0x4400},
        {"Shift F1", {emu::kScanF1, false, emu::kLeftShift}, 0x5400},
        {"Ctrl F1", {emu::kScanF1, false, emu::kCtrl}, 0x5E00},
        {"Alt F1", {emu::kScanF1, false, emu::kAlt}, 0x6800},
        {"Shift F12", {emu::kScanF12, false, emu::kLeftShift}, 0x8800},
        {"left Shift alone", {0x2A}, 0},
        {"an unknown code", {0x7F}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(emu::buffer_word(c.key), c.word) << c.name;
}

// Ctrl and Alt with the cursor keys, the keypad and the digit row give the
// codes of their own that a PC's enhanced BIOS gives (what function 10h
// reads); a combination that has none stores nothing.
TEST_F(KeyboardBiosTest, CtrlAndAltWithCursorKeypadAndDigitKeysGiveThePcsCodes) {
    struct Case {
        const char* name;
        emu::Keystroke key;
        uint16_t word;
    };
    constexpr uint8_t ctrl = emu::kCtrl, alt = emu::kAlt, shift = emu::kLeftShift, num = emu::kNumLock;
    // Alt wins over Ctrl when both are down. With Ctrl, a grey cursor key keeps E0h as its low
    // byte and the keypad's twin has 00h: 73E0h against 7300h for Left. Shift reverses Num Lock on
    // the keypad, so 7 gives its digit with either one and the cursor code with both. The digit
    // row under Alt adds 76h to the scan code: 1 is 02h and becomes 78h, and = is 0Dh and becomes
    // 83h.
    const Case cases[] = {
        {"Ctrl Left", {emu::kScanLeft, true, ctrl}, 0x73E0},
        {"Ctrl Right", {emu::kScanRight, true, ctrl}, 0x74E0},
        {"Ctrl Home", {emu::kScanHome, true, ctrl}, 0x77E0},
        {"Ctrl End", {emu::kScanEnd, true, ctrl}, 0x75E0},
        {"Ctrl PgUp", {emu::kScanPageUp, true, ctrl}, 0x84E0},
        {"Ctrl PgDn", {emu::kScanPageDown, true, ctrl}, 0x76E0},
        {"Ctrl Up", {emu::kScanUp, true, ctrl}, 0x8DE0},
        {"Ctrl Down", {emu::kScanDown, true, ctrl}, 0x91E0},
        {"Ctrl Ins", {emu::kScanInsert, true, ctrl}, 0x92E0},
        {"Ctrl Del", {emu::kScanDelete, true, ctrl}, 0x93E0},
        {"Alt Up", {emu::kScanUp, true, alt}, 0x9800},
        {"Alt Left", {emu::kScanLeft, true, alt}, 0x9B00},
        {"Alt Home", {emu::kScanHome, true, alt}, 0x9700},
        {"Alt Del", {emu::kScanDelete, true, alt}, 0xA300},
        {"Ctrl Alt Up: Alt first", {emu::kScanUp, true, ctrl | alt}, 0x9800},
        {"Shift Up: the grey key as it is", {emu::kScanUp, true, shift}, 0x48E0},
        {"Ctrl keypad 4", {emu::kScanLeft, false, ctrl}, 0x7300},
        {"Ctrl keypad 8", {emu::kScanUp, false, ctrl | num}, 0x8D00},
        {"Ctrl keypad 5", {0x4C, false, ctrl}, 0x8F00},
        {"Ctrl keypad -", {0x4A, false, ctrl}, 0x8E00},
        {"Ctrl keypad +", {0x4E, false, ctrl}, 0x9000},
        {"Ctrl keypad *", {0x37, false, ctrl}, 0x9600},
        {"Alt keypad -", {0x4A, false, alt}, 0x4A00},
        {"Alt keypad *", {0x37, false, alt}, 0x3700},
        {"Alt keypad 7: a character code begins", {emu::kScanHome, false, alt}, 0},
        {"Shift keypad 7 without Num Lock", {emu::kScanHome, false, shift}, 0x4737},
        {"Shift keypad 7 with Num Lock", {emu::kScanHome, false, shift | num}, 0x4700},
        {"Alt 1", {0x02, false, alt}, 0x7800},
        {"Alt 9", {0x0A, false, alt}, 0x8000},
        {"Alt 0", {0x0B, false, alt}, 0x8100},
        {"Alt -", {0x0C, false, alt}, 0x8200},
        {"Alt =", {0x0D, false, alt}, 0x8300},
        {"Alt Tab", {emu::kScanTab, false, alt}, 0xA500},
        {"Alt Space", {emu::kScanSpace, false, alt}, 0x3920},
        {"Alt Backspace", {emu::kScanBackspace, false, alt}, 0x0E00},
        {"Alt [", {0x1A, false, alt}, 0x1A00},
        {"Ctrl 2", {0x03, false, ctrl}, 0x0300},
        {"Ctrl 6", {0x07, false, ctrl}, 0x071E},
        {"Ctrl -", {0x0C, false, ctrl}, 0x0C1F},
        {"Ctrl 1: none", {0x02, false, ctrl}, 0},
        {"Ctrl =: none", {0x0D, false, ctrl}, 0},
        {"Ctrl ;: none", {0x27, false, ctrl}, 0},
        {"Ctrl [", {0x1A, false, ctrl}, 0x1A1B},
        {"Ctrl ]", {0x1B, false, ctrl}, 0x1B1D},
        {"Ctrl \\", {0x2B, false, ctrl}, 0x2B1C},
        {"Ctrl Backspace", {emu::kScanBackspace, false, ctrl}, 0x0E7F},
        {"Ctrl Tab", {emu::kScanTab, false, ctrl}, 0x9400},
        {"Ctrl Escape", {emu::kScanEscape, false, ctrl}, 0x011B},
        {"Ctrl Space", {emu::kScanSpace, false, ctrl}, 0x3920},
    };
    for (const Case& c : cases) EXPECT_EQ(emu::buffer_word(c.key), c.word) << c.name;
}

// type() returns true here although no word went in, so its result does not promise that a key
// waits.
TEST_F(KeyboardBiosTest, AKeyThatStoresNothingLeavesTheBufferAlone) {
    EXPECT_TRUE(m.keyboard.type({0x2A}));
    EXPECT_FALSE(key_waits());
}

// Forty keys are more than the fifteen the ring holds, so the rest can go in only as the reads
// make room. The letters start again at a after 26 keys.
TEST_F(KeyboardBiosTest, AScriptLongerThanTheBufferIsReadWholeAndInOrder) {
    std::vector<emu::Keystroke> keys;
    for (int i = 0; i < 40; ++i) keys.push_back(emu::key_for_character(char('a' + i % 26)));
    m.keyboard.script(keys);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(call(0x0000).al(), 'a' + i % 26) << "key " << i;
    EXPECT_FALSE(key_waits());
    EXPECT_FALSE(m.keyboard.script_left());
}

TEST_F(KeyboardBiosTest, AScriptedKeyHoldsItsShiftKeysWhileItGoesIn) {
    std::string error;
    // The shift state is asked for before the key is read, so Ctrl must already be down while the
    // c still waits in the buffer.
    m.keyboard.script(*emu::parse_key_script("Ctrl+c", error));
    EXPECT_EQ(call(0x0200).al(), emu::kCtrl);
    EXPECT_EQ(call(0x0000).ax(), 0x2E03);
}

TEST(KeyScript, NamesAndCharactersBecomeTheirKeystrokes) {
    struct Case {
        const char* text;
        std::vector<uint16_t> words;
    };
    // Names match in either case, but a single letter keeps its own: A is Shift and a. A lone + is
    // the key itself rather than a joiner, and gives the same word as Shift+=. Cursor names mean
    // the grey keys, hence the E0h.
    const Case cases[] = {
        {"a b Esc Up Enter", {0x1E61, 0x3062, 0x011B, 0x48E0, 0x1C0D}},
        {"  A   ?  ", {0x1E41, 0x353F}},
        {"esc ESCAPE enter SPACE tab backspace", {0x011B, 0x011B, 0x1C0D, 0x3920, 0x0F09, 0x0E08}},
        {"Down Left Right Home End PgUp PgDn Ins Del",
         {0x50E0, 0x4BE0, 0x4DE0, 0x47E0, 0x4FE0, 0x49E0, 0x51E0, 0x52E0, 0x53E0}},
        {"F1 F9 F10 F11 F12", {0x3B00, 0x4300, 0x4400, 0x8500, 0x8600}},
        {"Ctrl+c Alt+x Shift+Tab Shift+a ctrl+shift+F1", {0x2E03, 0x2D00, 0x0F00, 0x1E41, 0x5E00}},
        {"+ Shift+= =", {0x0D2B, 0x0D2B, 0x0D3D}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto keys = emu::parse_key_script(c.text, error);
        // This tests whether parsing succeeded, not whether there are keys: the empty text must
        // give an empty list without an error.
        ASSERT_TRUE(keys) << c.text << ": " << error;
        std::vector<uint16_t> words;
        for (const emu::Keystroke& k : *keys) words.push_back(emu::buffer_word(k));
        EXPECT_EQ(words, c.words) << c.text;
    }
}

TEST(KeyScript, AKeyThatIsNotUnderstoodIsNamedInTheError) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The message quotes the whole word that failed, not the whole script. Only spaces separate
    // words here, so a tab stays inside its word and is shown as \x09, and a character of two
    // bytes is shown as two escapes. Function key numbers take no leading zero and stop at 12.
    const Case cases[] = {
        {"a Foo b", "no such key: \"Foo\""},
        {"F13", "no such key: \"F13\""},
        {"F01", "no such key: \"F01\""},
        {"F0", "no such key: \"F0\""},
        {"Ctrl+", "no such key: \"Ctrl+\""},
        {"a\tb", "no such key: \"a\\x09b\""},
        {"\xc3\xa9", "no such key: \"\\xC3\\xA9\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(emu::parse_key_script(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

}  // namespace
