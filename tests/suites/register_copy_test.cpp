// The copy of the service registers between the register blocks of the
// layers: every register lands in its own field of every block, a 32-bit
// register is cut to its word, a word zero-extended into a 32-bit register,
// and what is not a register (flags, carry) is left as it was.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "emu/registers.h"
#include "platform/interrupt_result.h"
#include "platform/register_copy.h"
#include "platform/registers.h"

namespace {

// Nine values no two registers share.
platform::interrupt_registers distinct_words() {
    return {0x1A01, 0x2B02, 0x3C03, 0x4D04, 0x5E05, 0x6F06, 0x7A07, 0x8B08, 0x9C09, true};
}

std::array<uint16_t, 9> words_of(const platform::interrupt_registers& r) {
    return {r.ax, r.bx, r.cx, r.dx, r.si, r.di, r.bp, r.es, r.ds};
}

TEST(RegisterCopy, EachRegisterLandsInItsOwnFieldOfTheDpmiStructure) {
    rm_call_regs regs{};
    regs.flags = 0x0202;
    platform::copy_service_registers(regs, distinct_words());
    EXPECT_EQ(regs.eax, 0x1A01u);
    EXPECT_EQ(regs.ebx, 0x2B02u);
    EXPECT_EQ(regs.ecx, 0x3C03u);
    EXPECT_EQ(regs.edx, 0x4D04u);
    EXPECT_EQ(regs.esi, 0x5E05u);
    EXPECT_EQ(regs.edi, 0x6F06u);
    EXPECT_EQ(regs.ebp, 0x7A07u);
    EXPECT_EQ(regs.es, 0x8B08);
    EXPECT_EQ(regs.ds, 0x9C09);
    EXPECT_EQ(regs.flags, 0x0202) << "flags are no service register";
    EXPECT_EQ(regs.fs, 0);
    EXPECT_EQ(regs.reserved, 0u);
}

TEST(RegisterCopy, EachRegisterLandsInItsOwnFieldOfTheWordBlocks) {
    int86_regs block{};
    block.cflag = 1;
    block.flags = 0x0046;
    platform::copy_service_registers(block, distinct_words());
    const int86_regs want = {0x1A01, 0x2B02, 0x3C03, 0x4D04, 0x5E05, 0x6F06, 1, 0x0046, 0x8B08, 0x9C09, 0x7A07};
    EXPECT_EQ(0, memcmp(&block, &want, sizeof block));

    intr_regs program_block{};
    program_block.cflag = 1;
    platform::copy_service_registers(program_block, distinct_words());
    const intr_regs want_program = {0x1A01, 0x2B02, 0x3C03, 0x4D04, 0x5E05, 0x6F06, 0x8B08, 0x9C09, 0x7A07, 1};
    EXPECT_EQ(0, memcmp(&program_block, &want_program, sizeof program_block));
}

// A register swapped or dropped on the way in or out shows on a round trip
// through each block.
template <class Block>
platform::interrupt_registers round_trip(const platform::interrupt_registers& in) {
    Block block{};
    platform::copy_service_registers(block, in);
    platform::interrupt_registers out;
    platform::copy_service_registers(out, block);
    return out;
}

TEST(RegisterCopy, EveryBlockGivesBackWhatItTook) {
    const platform::interrupt_registers in = distinct_words();
    EXPECT_EQ(words_of(round_trip<rm_call_regs>(in)), words_of(in));
    EXPECT_EQ(words_of(round_trip<int86_regs>(in)), words_of(in));
    EXPECT_EQ(words_of(round_trip<intr_regs>(in)), words_of(in));
    EXPECT_EQ(words_of(round_trip<emu::Registers>(in)), words_of(in));
}

TEST(RegisterCopy, AWideRegisterIsCutToItsWordAndAWordFillsTheWholeRegister) {
    emu::Registers cpu;
    cpu.eax = 0x12345678;
    cpu.esi = 0xFFFF0001;
    cpu.ebp = 0xABCD0000;
    cpu.flags = 0x0001;
    int86_regs block{};
    platform::copy_service_registers(block, cpu);
    EXPECT_EQ(block.ax, 0x5678);
    EXPECT_EQ(block.si, 0x0001);
    EXPECT_EQ(block.bp, 0x0000);
    EXPECT_EQ(block.cflag, 0) << "the carry is the caller's to move";

    block.ax = 0x0042;
    platform::copy_service_registers(cpu, block);
    EXPECT_EQ(cpu.eax, 0x00000042u) << "the upper half is not kept";
    EXPECT_EQ(cpu.esi, 0x00000001u);
    EXPECT_EQ(cpu.flags, 0x0001);
}

TEST(RegisterCopy, WideBlocksCopyAllThirtyTwoBits) {
    rm_call_regs regs{};
    regs.eax = 0x89ABCDEF;
    regs.edi = 0x00010002;
    emu::Registers cpu;
    platform::copy_service_registers(cpu, regs);
    EXPECT_EQ(cpu.eax, 0x89ABCDEFu);
    EXPECT_EQ(cpu.edi, 0x00010002u);
    cpu.ebx = 0xFEDC0001;
    platform::copy_service_registers(regs, cpu);
    EXPECT_EQ(regs.ebx, 0xFEDC0001u);
}

}  // namespace
