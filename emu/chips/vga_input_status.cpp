/*
 * Works out the beam's position, and from it the status bits, from the clock alone. read_3da may
 * first wait for the retrace, then remembers whether it saw one, and sets began_ once per frame
 * for the port handler to pass on.
 */
#include "emu/chips/vga_input_status.h"

#include "emu/port_bus.h"

namespace emu {

// Read only: writes to 3DAh go to the feature control register, which this
// PC does not have.
void VgaInputStatus::claim_ports(PortBus& bus) {
    bus.claim(
        PORT_VGA_INPUT_STATUS,
        [this, &bus] {
            // Must come first, as it sets the flag that retrace_began() takes and clears, observer
            // or not.
            const uint8_t value = read_3da();
            if (retrace_began() && bus.observer()) bus.observer()->retrace_began();
            return value;
        },
        nullptr);
}

VgaInputStatus::Beam VgaInputStatus::beam_at(int64_t nanos) {
    // In 64 bits the product would overflow after about six minutes.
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

// Rounds up because beam_at rounds down: frame 0's retrace is 329,600 dots in, at 13,092,354 ns.
int64_t VgaInputStatus::retrace_begins(int64_t frame) {
    const __int128 dots = __int128(frame) * kDotsPerFrame + int64_t(kRetraceFirstLine) * kDotsPerLine;
    // The first nanosecond at which beam_at() is on the retrace's first dot.
    return int64_t((dots * Clock::kNanosPerSecond + kDotsPerSecond - 1) / kDotsPerSecond);
}

int64_t VgaInputStatus::first_retrace_from(int64_t nanos) {
    const Beam b = beam_at(nanos);
    return b.line < kRetraceFirstLine ? b.frame : b.frame + 1;
}

uint8_t VgaInputStatus::read_3da() {
    int64_t nanos = clock_.monotonic_nanos();
    uint8_t status = status_at(nanos);
    if (!(status & kVerticalRetrace) && outside_before_ && wait_) {
        const int64_t frame = first_retrace_from(nanos);
        wait_(retrace_begins(frame));
        nanos = clock_.monotonic_nanos();
        status = status_at(nanos);
        const Beam b = beam_at(nanos);
        // The wait ended late, perhaps frames later, so the retrace is reported although the beam
        // has left it.
        if (b.frame > frame || (b.frame == frame && b.line >= kRetraceFirstLine))
            status |= kVerticalRetrace | kDisplayDisabled;
    }
    outside_before_ = !(status & kVerticalRetrace);
    if (status & kVerticalRetrace) {
        const int64_t frame = beam_at(nanos).frame;
        // Further reads in the same retrace find the frame already noted and do not set the flag
        // again.
        if (frame != last_retrace_frame_) {
            last_retrace_frame_ = frame;
            began_ = true;
        }
    }
    return status;
}

}  // namespace emu
