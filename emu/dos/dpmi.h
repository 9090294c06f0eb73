// Interrupt 31h, the DPMI host, answering as the project's DOS host does
// (platform/dos/dpmi_host/dpmi_services.inc): 0000h allocate descriptors,
// 0001h free one, 0006h and 0007h get and set a base, 0008h set a limit; the
// same error codes for the same bad calls, and 8001h for every function it
// does not serve. Function 0300h, the simulated real-mode interrupt, arrives
// through Machine::simulate_real_mode_interrupt, since its register structure
// lives in the client's own memory; here only its stack word count is checked.
#pragma once
#include <functional>

#include "emu/descriptors.h"
#include "emu/registers.h"
#include "emu/unserved.h"
#include "emu/vector_table.h"
#include "pc/constants.h"
#include "pc/dpmi_host.h"

namespace emu {

class Dpmi : public TellsUnserved {
public:
    // The program's own code and data selectors. Only 0006h answers for them:
    // with the base a DOS host gives a program loaded right above DOS, since
    // the host's program is no part of the emulated memory.
    static constexpr uint16_t kProgramCode = DPMI_HOST_PROGRAM_CODE, kProgramData = DPMI_HOST_PROGRAM_DATA;
    static constexpr uint32_t kProgramBase = 0x8000;
    static constexpr unsigned kMostStackWords = DPMI_HOST_STACK_WORDS_MOST;

    explicit Dpmi(DescriptorTable& descriptors) : descriptors_(descriptors) {}
    void int_31(Registers& r);
    // Where the DPMI host's code sits; interrupt 31h leads there.
    static constexpr FarPointer kEntry = {0x0070, 0x0010};
    void claim_vector(VectorTable& vectors) {
        vectors.install(INT_DPMI, kEntry, [this](Registers& r) { int_31(r); });
    }

    // 0300h's own checks: false, with the carry flag and the error code in
    // `out`, where the call is refused.
    bool accepts_simulation(const Registers& call, Registers& out);

    // Told of every freed selector: the DOS host clears a segment register of
    // the program that holds one, and the platform that keeps the program's
    // segment registers does the same here. It stays through reset().
    void on_free(std::function<void(uint16_t)> hook) { freed_ = std::move(hook); }

private:
    void fail(Registers& r, uint16_t code);
    void succeed(Registers& r);
    void allocate(Registers& r);
    void free(Registers& r);
    void get_base(Registers& r);
    void set_base(Registers& r);
    void set_limit(Registers& r);
    void set_access_rights(Registers& r);
    DescriptorTable& descriptors_;
    std::function<void(uint16_t)> freed_;
};

}  // namespace emu
