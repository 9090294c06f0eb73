#include "emu/machine.h"

#include "pc/constants.h"

namespace emu {

namespace {

// How often the speaker's samples are made while a listener is live.
constexpr int64_t kSpeakerCatchUp = 5000000;

}  // namespace

Machine::Machine() {
    console.draw_through(&video);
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
    plug(pics);
    plug(timer);
    plug(system_control);
    plug(keyboard_controller);
    plug(timer_tick);
    plug(keyboard_interrupt);
    plug(delivery);
    plug(speaker);
    timer.on_change([this](unsigned counter) {
        if (counter == 2) speaker.catch_up();
    });
    system_control.on_change([this] { speaker.catch_up(); });
    input_status.on_wait([this](int64_t nanos) { delivery.wait_until(nanos); });
    delivery.between_naps([this] {
        if (observer_) observer_->entered();
    });
    keyboard.on_wait([this] { return wait_for_scripted_key(); });
    ports.on_entry([this] { entered(); });
    reset();
}

void Machine::reset() {
    trace.enable(false);
    trace.clear();
    memory.reset();
    vectors.reset();
    for (const auto& reset_device : resets_) reset_device();
    memory.update_fast_path();
    clock_source_ = clock.source();
}

void Machine::set_tracing(bool on, bool with_stores) {
    trace.enable(on, with_stores);
    // Without this, direct stores below the old fast_end() would go on bypassing the log.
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
    entered();
    const Registers in = r;
    if (const VectorTable::Service* service = vectors.service(number)) (*service)(r);
    trace.interrupt(number, in, r);
}

void Machine::entered() {
    if (clock.source() != clock_source_) {
        // A test switched the clock: the timer and the BIOS's count follow
        // the new one from here, with nothing due from the old.
        clock_source_ = clock.source();
        speaker.continue_from_now();
        timer.restart_counting();
        timer_tick.set_time_of_day();
    }
    delivery.entered();
    speaker.catch_up_every(kSpeakerCatchUp);
}

void Machine::take_vector(uint8_t number) {
    Registers r;
    if (const VectorTable::Service* service = vectors.service(number)) (*service)(r);
}

void Machine::use_steady_clock(int64_t nanos_since_1970) {
    clock.use_steady(nanos_since_1970);
    timer.reset();
    timer_tick.set_time_of_day();
    input_status.reset();
    delivery.reset();
}

// "@N" is the N-th retrace to begin from now: the first is the next one.
void Machine::script_keys(const std::vector<TimedKey>& keys) {
    const int64_t start = clock.monotonic_nanos();
    const int64_t first = VgaInputStatus::first_retrace_from(start);
    delivery.feed().start(keys, start, [first, start](int64_t n) {
        return n < 1 ? start : VgaInputStatus::retrace_begins(first + n - 1);
    });
}

bool Machine::type_key(const Keystroke& k) {
    for (uint8_t code : KeyFeed::codes(Keystroke{k.scan, k.grey, 0}, TimedKey::kPress))
        if (!keyboard_controller.keyboard_sends(code)) return false;
    return true;
}

// A program waits for a key with none in the buffer: the script's next one
// comes at its time (a wait, delivering all that falls due meanwhile). None
// can come while interrupts are off, or when the script's next key is due and
// still not taken (a handler that leaves port 60h unread).
bool Machine::wait_for_scripted_key() {
    for (;;) {
        delivery.deliver_due();
        if (keyboard.buffered() > 0) return true;
        const std::optional<int64_t> due = delivery.feed().next_due();
        if (!due || !delivery.enabled()) return false;
        if (*due <= clock.monotonic_nanos()) return false;
        if (!clock.steady() && !clock.follows_host()) return false;
        delivery.wait_until(*due);
    }
}

Registers Machine::simulate_real_mode_interrupt(const Registers& call, Registers& structure) {
    // Starts as a copy of the call, so a refusal changes only AX and the carry flag. The reflected
    // interrupt is logged before the 31h that caused it.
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
    // Pixel (x, y) is byte y * 320 + x, so row 1 starts at i = 320.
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
