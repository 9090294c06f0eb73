// libFuzzer target for one target's library: the input is decoded into a
// sequence of library calls with arbitrary arguments, raw interrupts with
// arbitrary registers and raw port accesses, and after every call the whole
// emulated megabyte and the state of the devices and the library (DAC,
// palette[], mouse and driver, video mode, CMOS, descriptors) are compared
// with a model of what that call may change. Faults the model predicts (an
// access beyond the machine's memory, the frame with no linear_selector) must
// come, and end the input as they end a program; a difference, a missing or
// unexpected fault, or a sanitizer report stops the run with the input.
// The calls are in parts beside their models (fuzz_run.h says which).
#include <fuzzer/FuzzedDataProvider.h>

#include "device_calls.h"
#include "fuzz_run.h"
#include "keyboard_calls.h"
#include "memory_calls.h"
#include "platform/host/startup.h"

namespace {

constexpr int kMostCallsPerInput = 128;

class Run final : fuzz::MemoryCalls, fuzz::DeviceCalls, fuzz::KeyboardCalls {
public:
    explicit Run(FuzzedDataProvider& in) : RunBase(in), MemoryCalls(in), DeviceCalls(in), KeyboardCalls(in) {}

    using RunBase::going;

    void step() {
        const uint8_t op = in_.ConsumeIntegralInRange<uint8_t>(0, 43);
        const uint8_t colour = in_.ConsumeIntegral<uint8_t>();
        switch (op) {
        case 0: return clear(colour);
        case 1: case 2: return pixel(op == 2, colour);
        case 3: case 4: return read_pixel(op == 4);
        case 5: case 6: case 7: case 8: case 9: case 10: case 11: return draw(op, colour);
        case 12: case 13: case 14: return poke(op - 12);
        case 15: return peek();
        case 16: case 17: case 18: case 19: return palette_call(op);
        case 20: case 21: case 22: case 23: return mouse_call(op);
        case 24: set_mode13(); mode_set(VIDEO_SET_MODE_13H); return check("set_mode13");
        case 25: set_textmode(); mode_set(VIDEO_SET_MODE_TEXT); return check("set_textmode");
        case 26: case 27: case 28: case 29: return raw(op);
        case 30: return hand_on_the_mouse();
        case 31: return pages();
        case 32: case 33: return port(op == 33);
        case 34: return poke_anywhere();
        case 35: return peek_anywhere();
        case 36: return text(colour);
        case 37: return copy_buffer();
        case 38: case 39: return frame_buffer(op == 38);
        case 40: return type_a_key();
        case 41: return input_status();
        case 42: return keyboard_call();
        default: return lose_linear_selector();
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    emu::set_fault_hook(fuzz::on_fault);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::host_stop();
    platform::host_start();
    fuzz::m().console.echo_to_host(false);
    fuzz::m().clock.use_fake(emu::Clock::nanos_from(2026, 12, 22, 10, 59, 58));
    (void)get_pixel(0, 0);  // the _ns forms need access established first (pm32)
    FuzzedDataProvider in(data, size);
    Run run(in);
    for (int calls = 0; calls < kMostCallsPerInput && in.remaining_bytes() > 0 && run.going(); ++calls) run.step();
    return 0;
}
