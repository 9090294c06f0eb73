/*
 * Computes port 3DAh's status from the clock at each read: time gives a beam position, the
 * position gives the bits, and the first read inside a frame's retrace raises a flag for the bus's
 * observer.
 */
#include "emu/vga_input_status.h"

#include "emu/port_bus.h"

namespace emu {

// Read only: writes to 3DAh go to the feature control register, which this
// PC does not have.
void VgaInputStatus::claim_ports(PortBus& bus) {
    bus.claim(
        PORT_VGA_INPUT_STATUS,
        [this, &bus] {
            const uint8_t value = read_3da();
            // Tested first, so the flag is cleared even with no observer attached.
            if (retrace_began() && bus.observer()) bus.observer()->retrace_began();
            return value;
        },
        nullptr);
}

VgaInputStatus::Beam VgaInputStatus::beam_at(int64_t nanos) {
    // In 64 bits the product would overflow after about 366 seconds.
    const __int128 dots = __int128(nanos) * kDotsPerSecond / Clock::kNanosPerSecond;
    const int64_t frame = int64_t(dots / kDotsPerFrame);
    const unsigned in_frame = unsigned(dots % kDotsPerFrame);
    return {frame, in_frame / kDotsPerLine, in_frame % kDotsPerLine};
}

uint8_t VgaInputStatus::status_at(int64_t nanos) {
    const Beam b = beam_at(nanos);
    uint8_t status = 0;
    if (b.line >= kShownLines || b.dot >= kShownDots) status |= kDisplayDisabled;
    if (b.line >= kRetraceFirstLine && b.line < kRetraceFirstLine + kRetraceLines) status |= kVerticalRetrace;
    return status;
}

uint8_t VgaInputStatus::read_3da() {
    const int64_t nanos = clock_.monotonic_nanos();
    const uint8_t status = status_at(nanos);
    if (status & kVerticalRetrace) {
        const int64_t frame = beam_at(nanos).frame;
        // A polling loop can read several times within one pulse; only the first counts.
        if (frame != last_retrace_frame_) {
            last_retrace_frame_ = frame;
            began_ = true;
        }
    }
    return status;
}

}  // namespace emu
