// The emulated DPMI host answers as the DOS host does: the int 31h table of
// tests/shared/dpmi_function_table.h, issued through the pm32 program's own path into
// the emulated PC, prints exactly what the DOS host printed in DOSBox
// (tests/dos/probes/dpmi_functions.expected).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "machine_fixture.h"
#include "platform/host/memory.h"
#include "platform/target_calls/pm32_calls.h"
#include "tests/shared/dpmi_function_table.h"

namespace {

struct emulated_host {
    std::string printed;

    static emu::Machine& m() { return emu::machine(); }

    // Through the pm32 client's call, as the DOS build's table goes.
    dpmi_table::result call(uint16_t ax, uint16_t bx, uint16_t cx, uint16_t dx) {
        dpmi_regs r{ax, bx, cx, dx, 0, 0, 0};
        dpmi_call(&r);
        return {r.carry != 0, uint16_t(r.eax), uint16_t(r.ecx), uint16_t(r.edx)};
    }
    dpmi_table::result simulate(uint8_t vector, uint16_t stack_words) {
        emu::Registers call, structure;
        call.set_ax(DPMI_SIMULATE_REAL_MODE_INTERRUPT);
        call.ebx = vector;
        call.set_cx(stack_words);
        const emu::Registers out = m().simulate_real_mode_interrupt(call, structure);
        return {out.carry(), out.ax(), 0, 0};
    }
    uint32_t limit_of(uint16_t selector) {
        const emu::Descriptor* d = m().descriptors.find(selector);
        return d ? d->limit : 0;
    }
    uint32_t peekl(uint16_t selector, uint32_t offset) {
        return m().memory.load_linear(m().descriptors.find(selector)->base + offset, 4);
    }
    void pokel(uint16_t selector, uint32_t offset, uint32_t value) {
        m().memory.store_linear(m().descriptors.find(selector)->base + offset, 4, value);
    }
    void load_fs(uint16_t selector) { platform::load_fs(selector); }
    uint16_t read_fs() { return platform::fs.selector; }
    uint16_t linear_selector() { return ::linear_selector; }
    void print(const char* text) {
        for (; *text != 0; ++text)
            if (*text != '\r') printed += *text;
    }
};

class DpmiFunctions : public MachineTest {};

TEST_F(DpmiFunctions, AnswerAsTheDosHostDoes) {
    std::ifstream file(GFX13_DPMI_EXPECTED);
    ASSERT_TRUE(file) << GFX13_DPMI_EXPECTED;
    std::stringstream expected;
    expected << file.rdbuf();

    emulated_host host;
    dpmi_table::run(host);
    EXPECT_EQ(host.printed, expected.str());
}

}  // namespace
