// The display attached to the machine: the observer that answers the window's
// requests on the program's thread, keeps the screenshot, and sees the end of
// the program.
#pragma once
#include <memory>
#include <string>

#include "display/link.h"
#include "display/settings.h"
#include "display/window.h"
#include "emu/machine.h"

namespace display {

class Monitor : public emu::Observer {
public:
    Monitor(emu::Machine& machine, Settings settings) : machine_(machine), settings_(std::move(settings)) {}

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

    Link& link() { return link_; }

private:
    void save_screenshot();
    void answer_requests(bool at_driver_call);
    void hand_mouse_to_driver(bool at_driver_call);

    emu::Machine& machine_;
    Settings settings_;
    Link link_;
    std::unique_ptr<Window> window_;
};

}  // namespace display
