/*
 * Appends each event to the list for its kind, taking a number from the shared counter only when
 * it is recorded, so switched-off periods leave no gaps.
 */
#include "emu/trace.h"

namespace emu {

void Trace::clear() {
    ports_.clear();
    interrupts_.clear();
    stores_.clear();
    console_.clear();
    segment_loads_.clear();
    // Numbering restarts with the empty lists; the enable switches stay as they are.
    next_seq_ = 0;
}

void Trace::port(bool write, uint16_t port, uint8_t value) {
    if (enabled_) ports_.push_back({next_seq_++, write, port, value});
}

void Trace::interrupt(uint8_t number, const Registers& in, const Registers& out) {
    if (enabled_) interrupts_.push_back({next_seq_++, number, in, out});
}

void Trace::store(uint32_t linear, uint8_t width, uint32_t value) {
    // Stores need both switches on.
    if (stores_enabled()) stores_.push_back({next_seq_++, linear, width, value});
}

void Trace::console(const std::string& text) {
    if (enabled_) console_.push_back({next_seq_++, text});
}

}  // namespace emu

namespace emu {

void Trace::segment_load(uint16_t selector) {
    if (enabled_) segment_loads_.push_back({next_seq_++, selector});
}

}  // namespace emu
