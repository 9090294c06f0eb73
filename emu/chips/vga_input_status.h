// VGA input status register 1 (port 3DAh) in mode 13h, which the CRT
// controller scans as 640 x 400 at 70 Hz: 800 dots a line at 25.175 MHz
// (31.47 kHz), 449 lines a frame, 400 of them shown. Bit 3 is set while the
// vertical sync pulse runs (lines 412 and 413), bit 0 while the beam is
// outside the shown picture (past dot 640 of a line, or past line 400). Both
// follow the machine's clock, so a program that waits for retrace runs at the
// same 70 Hz as on a PC.
#pragma once
#include <cstdint>
#include <functional>

#include "emu/clock.h"
#include "pc/constants.h"

namespace emu {

class PortBus;

class VgaInputStatus {
public:
    static constexpr int64_t kDotsPerSecond = 25175000;
    static constexpr unsigned kDotsPerLine = 800, kShownDots = 640;
    static constexpr unsigned kLinesPerFrame = 449, kShownLines = 400;
    static constexpr unsigned kRetraceFirstLine = 412, kRetraceLines = 2;
    static constexpr int64_t kDotsPerFrame = int64_t(kDotsPerLine) * kLinesPerFrame;

    static constexpr uint8_t kDisplayDisabled = VGA_STATUS_DISPLAY_DISABLED, kVerticalRetrace = VGA_STATUS_VERTICAL_RETRACE;

    explicit VgaInputStatus(const Clock& clock) : clock_(clock) {}

    void reset() {
        last_retrace_frame_ = -1;
        outside_before_ = false;
    }
    // Port 3DAh; a read that sees a retrace begin tells the bus's observer.
    void claim_ports(PortBus& bus);

    uint8_t read_3da();
    // True once for each frame whose retrace a read of 3DAh has seen: the
    // moment a program waiting for retrace goes on to draw the next frame.
    bool retrace_began() {
        const bool began = began_;
        began_ = false;
        return began;
    }

    // Where the beam is at a time of the clock's monotonic count, in nanoseconds.
    struct Beam {
        int64_t frame;
        unsigned line, dot;
    };
    static Beam beam_at(int64_t nanos);
    static uint8_t status_at(int64_t nanos);
    // When frame `frame`'s vertical retrace begins (the first nanosecond of it),
    // and the first frame whose retrace begins at `nanos` or later.
    static int64_t retrace_begins(int64_t frame);
    static int64_t first_retrace_from(int64_t nanos);

    // A read outside the vertical retrace that follows another outside it is
    // taken for a wait for it: `wait` is called with the time the retrace
    // begins, and the read then gives the status as it is once the wait is
    // over. (The first read past a retrace gives its end as it is, so that a
    // program waiting for the end sees it.) A wait that ends late (past the
    // retrace's two lines, or on a busy host frames later) still sees the
    // retrace it waited for, so that a sleeping host never skips one. Without `wait` a read is instant.
    void on_wait(std::function<void(int64_t)> wait) { wait_ = std::move(wait); }

private:
    const Clock& clock_;
    int64_t last_retrace_frame_ = -1;
    bool began_ = false, outside_before_ = false;
    std::function<void(int64_t)> wait_;
};

}  // namespace emu
