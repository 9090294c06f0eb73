// The speaker: counter 2 as a square wave at the nearest reload, gated onto
// the speaker by port 61h's bits 0 and 1; the other bits of 61h are kept.
#include "speaker/speaker.h"

#include "pc/constants.h"
#include "platform/bus.h"

namespace {

constexpr uint32_t kLowestHz = 19;
constexpr uint8_t kSpeakerBits = SYSTEM_CONTROL_SPEAKER_GATE | SYSTEM_CONTROL_SPEAKER_DATA;
// Bits 0-3 are what a program writes; the others read back the hardware.
constexpr uint8_t kWritableBits = 0x0F;

}  // namespace

extern "C" void sound(uint32_t hz) {
    if (hz == 0) {
        nosound();
        return;
    }
    if (hz < kLowestHz) hz = kLowestHz;
    const uint32_t count = (PIT_TICKS_PER_SECOND + hz / 2) / hz;
    bus_out(PORT_PIT_CONTROL, PIT_COUNTER2_MODE3);
    bus_out(PORT_PIT_COUNTER2, uint8_t(count));
    bus_out(PORT_PIT_COUNTER2, uint8_t(count >> 8));
    bus_out(PORT_SYSTEM_CONTROL, uint8_t((bus_in(PORT_SYSTEM_CONTROL) & kWritableBits) | kSpeakerBits));
}

extern "C" void nosound(void) {
    bus_out(PORT_SYSTEM_CONTROL, uint8_t(bus_in(PORT_SYSTEM_CONTROL) & kWritableBits & ~kSpeakerBits));
}
