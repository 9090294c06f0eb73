// One run of a program as the display sees it: attached to the machine as its
// observer, it owns the window (if one was asked for), answers the window's
// requests on the program's thread, keeps the screenshot, and sees the end of
// the program.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "display/handover.h"
#include "display/settings.h"
#include "display/speaker_sound.h"
#include "display/window.h"
#include "emu/machine.h"

namespace display {

class Session : public emu::Observer {
public:
    Session(emu::Machine& machine, Settings settings) : machine_(machine), settings_(std::move(settings)) {}

    // Opens the window if asked for. false when nothing is left to do (no
    // window could be opened and no screenshot is wanted).
    bool start(const std::string& title);
    // The program has ended: the last screenshot, the last picture in the window.
    void finish();

    void entered() override;
    void leaving_mode13h(uint8_t new_mode) override;
    void retrace_began() override;
    void mouse_driver_called() override;
    bool wait_for_keystroke() override;

    Handover& handover() { return handover_; }

private:
    void save_screenshot(const Picture& picture);
    void answer_requests(bool at_driver_call);
    void hand_mouse_to_driver(bool at_driver_call);

    emu::Machine& machine_;
    Settings settings_;
    Handover handover_;
    // The DAC as the program last left mode 13h. The frame itself stays
    // in video memory: mode 3 clears only its own text memory, and only a
    // new mode 13h clears the frame, after which the program either leaves
    // again or ends in mode 13h. So the shot is taken once, at the end, and a
    // mode switch costs no more than a copy of the DAC.
    std::array<emu::DacColour, 256> left_registers_{};
    uint8_t left_mask_ = 0xFF;
    bool has_left_mode13h_ = false;
    std::unique_ptr<Window> window_;
    SpeakerSound sound_;
    unsigned listening_ = 0;  // the speaker's listener number while it is heard
};

}  // namespace display
