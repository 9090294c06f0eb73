// Someone outside the machine who looks at it while a program runs: the
// display's session, with its window or its screenshot. The program's own
// thread calls in each time it enters the machine (an interrupt, a port,
// console output): those are the moments the machine is whole and nothing
// else changes it, so an observer may read and change devices there without
// racing the program's stores.
#pragma once
#include <cstdint>

namespace emu {

class Observer {
public:
    virtual ~Observer() = default;

    // The program has entered the machine; nothing of the call has happened yet.
    virtual void entered() = 0;
    // Interrupt 10h is about to set `new_mode` while mode 13h is showing: the
    // last moment its picture is there.
    virtual void leaving_mode13h(uint8_t new_mode) = 0;
    // A read of the VGA input status has seen a vertical retrace begin: the
    // frame as the program drew it for this refresh.
    virtual void retrace_began() {}
    // The program has entered the machine to call the mouse driver (interrupt
    // 33h), in place of entered(); nothing of the call has happened yet.
    virtual void mouse_driver_called() { entered(); }
    // The program waits for a key and none is left: wait until one has been
    // typed into machine's keyboard (true), or false if none can come.
    virtual bool wait_for_keystroke() { return false; }
};

}  // namespace emu
