/*
 * Feeds timer edges and keyboard bytes into the emulated chips and runs the handlers they call
 * for. Each pass of deliver_due moves one event into a chip, then lets take_interrupts empty the
 * controllers before the next event is chosen. The clock is read once per pass over the backlog,
 * so a slow handler cannot extend it. Waiting repeats this between sleeps or clock steps.
 */
#include "emu/interrupt_delivery.h"

#include <time.h>

#include "pc/constants.h"

namespace emu {

namespace {

// The first nanosecond of the monotonic clock at which the PIT clock reads `ticks`.
int64_t nanos_of_tick(int64_t ticks) {
    // Rounded up, so that the tick has been reached at the result: at 1193182 ticks a second, tick
    // 1 begins at 838.1 ns and gives 839. The product needs 128 bits, as it outgrows 64 within
    // hours.
    return int64_t((__int128(ticks) * Clock::kNanosPerSecond + PIT_TICKS_PER_SECOND - 1) / PIT_TICKS_PER_SECOND);
}

void sleep_for(int64_t nanos) {
    timespec t{time_t(nanos / Clock::kNanosPerSecond), long(nanos % Clock::kNanosPerSecond)};
    // A signal cuts nanosleep short and leaves the remaining time in t, so the loop sleeps the
    // rest.
    while (nanosleep(&t, &t) != 0) {
    }
}

}  // namespace

void InterruptDelivery::reset() {
    enabled_ = true;
    in_handler_ = false;
    edges_ = 0;
    epoch_ = timer_.epoch(0);
    feed_.reset();
}

void InterruptDelivery::set_enabled(bool on) {
    enabled_ = on;
    if (on) deliver_due();
}

void InterruptDelivery::entered() {
    if (clock_.steady() && !in_handler_) clock_.advance(kSteadyStep);
    deliver_due();
}

int64_t InterruptDelivery::next_due() const {
    int64_t due = -1;
    // A new epoch means the counter was reloaded, so the old edge count no longer applies.
    const int64_t edges = timer_.epoch(0) == epoch_ ? edges_ : 0;
    const int64_t tick = timer_.edge_tick(0, edges + 1);
    if (tick >= 0) due = nanos_of_tick(tick);
    if (const std::optional<int64_t> key = feed_.next_due(); key && (due < 0 || *key < due)) due = *key;
    return due;
}

void InterruptDelivery::deliver_due() {
    if (in_handler_) return;
    const int64_t now = clock_.monotonic_nanos(), now_ticks = timer_.now();
    take_interrupts();
    while (deliver_one(now, now_ticks)) take_interrupts();
}

// The one thing due earliest, if any is due by `now`: true if there was one.
bool InterruptDelivery::deliver_one(int64_t now, int64_t now_ticks) {
    if (timer_.epoch(0) != epoch_) {
        epoch_ = timer_.epoch(0);
        edges_ = 0;
    }
    const int64_t too_late = now_ticks - kMostLate * PIT_TICKS_PER_SECOND / Clock::kNanosPerSecond;
    if (timer_.edge_tick(0, edges_ + 1) >= 0 && timer_.edge_tick(0, edges_ + 1) < too_late)
        edges_ = timer_.edges_until(0, too_late);
    const int64_t tick = timer_.edge_tick(0, edges_ + 1);
    const std::optional<int64_t> key = feed_.next_due();
    const bool edge_due = tick >= 0 && tick <= now_ticks;
    // The keyboard's next byte, once the controller has handed on the last.
    if (!keyboard_.output_full() && keyboard_.waiting() > 0 && !(edge_due && nanos_of_tick(tick) < now)) {
        if (keyboard_.load_next()) {
            if (keyboard_.raises_irq()) pics_.raise(IRQ_KEYBOARD);
            return true;
        }
    }
    // On a tie the key goes before the timer edge.
    if (key && *key <= now && (!edge_due || *key <= nanos_of_tick(tick)) && !keyboard_.output_full() &&
        keyboard_.waiting() == 0) {
        const std::vector<uint8_t> codes = feed_.take_due(now, bios_.buffered() < KeyboardBios::kCapacity);
        // With no codes handed over, control falls through, so a held-back key does not block the
        // timer.
        if (!codes.empty()) {
            for (uint8_t c : codes) keyboard_.keyboard_sends(c);
            return true;
        }
    }
    if (edge_due) {
        ++edges_;
        pics_.raise(IRQ_TIMER);
        return true;
    }
    return false;
}

void InterruptDelivery::take_interrupts() {
    while (enabled_ && !in_handler_) {
        const std::optional<uint8_t> vector = pics_.acknowledge();
        if (!vector) return;
        // The CPU clears the interrupt flag on the way in; the handler's IRET
        // puts it back.
        in_handler_ = true;
        // Even if the handler turns interrupts on itself, in_handler_ still prevents nesting.
        enabled_ = false;
        take_(*vector);
        enabled_ = true;
        in_handler_ = false;
    }
}

void InterruptDelivery::wait_until(int64_t nanos) {
    if (!clock_.steady() && !clock_.follows_host()) return;
    for (;;) {
        deliver_due();
        const int64_t now = clock_.monotonic_nanos();
        if (now >= nanos) return;
        int64_t until = nanos;
        const int64_t due = next_due();
        // Something already overdue but undeliverable is ignored here, otherwise the step would be
        // zero or negative and the wait would never advance.
        if (due > now && due < until) until = due;
        if (clock_.steady()) {
            clock_.advance(until - now);
        } else {
            sleep_for(until - now < kLongestNap ? until - now : kLongestNap);
            if (nap_) nap_();
        }
    }
}

}  // namespace emu
