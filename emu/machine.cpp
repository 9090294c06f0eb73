#include "emu/machine.h"

#include "pc/constants.h"

namespace emu {

Machine::Machine() {
    console.draw_through(&video);
    plug(unserved);
    plug(clock);
    plug(cmos);
    plug(dac);
    plug(input_status);
    plug(console);
    plug(video);
    plug(dos);
    plug(descriptors);
    plug(dpmi);
    plug(mouse);
    plug(keyboard);
    reset();
}

void Machine::reset() {
    trace.enable(false);
    trace.clear();
    memory.reset();
    vectors.reset();
    for (const auto& reset_device : resets_) reset_device();
    memory.update_fast_path();
}

void Machine::set_tracing(bool on, bool with_stores) {
    trace.enable(on, with_stores);
    memory.update_fast_path();
}

void Machine::attach(Observer* o) {
    observer_ = o;
    ports.set_observer(o);
    console.set_observer(o);
    keyboard.set_observer(o);
}

void Machine::interrupt(uint8_t number, Registers& r) {
    if (observer_) {
        if (number == INT_MOUSE)
            observer_->mouse_driver_called();
        else
            observer_->entered();
        if (number == INT_VIDEO_BIOS && VideoBios::sets_mode(r) && video.mode() == VideoBios::kMode13h &&
            VideoBios::mode_asked(r) != VideoBios::kMode13h)
            observer_->leaving_mode13h(VideoBios::mode_asked(r));
    }
    const Registers in = r;
    if (const VectorTable::Service* service = vectors.service(number))
        (*service)(r);
    else if (program_service_missing(number))
        unserved.report(number, "AH", r.ah());
    trace.interrupt(number, in, r);
}

// A program's call of an interrupt that no service of this PC takes and that
// still leads to the BIOS's dummy IRET: on a PC some BIOS or driver would
// answer it. The hardware interrupts' vectors are not a program's calls.
bool Machine::program_service_missing(uint8_t number) const {
    const bool hardware = (number >= MASTER_IRQ_VECTOR && number < MASTER_IRQ_VECTOR + 8) ||
                          (number >= SLAVE_IRQ_VECTOR && number < SLAVE_IRQ_VECTOR + 8);
    return !hardware && !vectors.has_service_for(number) && vectors.vector(number) == VectorTable::kIretEntry;
}

Registers Machine::simulate_real_mode_interrupt(const Registers& call, Registers& structure) {
    Registers out = call;
    if (dpmi.accepts_simulation(call, out)) {
        interrupt(call.bl(), structure);
        out.set_carry(false);
    }
    trace.interrupt(INT_DPMI, call, out);
    return out;
}

std::vector<DacColour> Machine::display() const {
    std::vector<DacColour> image;
    if (video.mode() != VideoBios::kMode13h) return image;
    const uint8_t* frame = memory.bytes() + VIDEO_LINEAR_BASE;
    image.reserve(kDisplayWidth * kDisplayHeight);
    for (unsigned i = 0; i < kDisplayWidth * kDisplayHeight; ++i) image.push_back(dac.shown_colour(frame[i]));
    return image;
}

// Made on first use and never destroyed: a client's static destructors and
// atexit handlers may still call the library while the program ends, and the
// machine must outlive every one of them.
Machine& machine() {
    static Machine* const the_machine = new Machine;
    return *the_machine;
}

}  // namespace emu
