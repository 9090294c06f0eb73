#include "emu/interrupt_delivery.h"

#include <time.h>

#include <cstdint>

#include "pc/constants.h"

namespace emu {

namespace {

// The first nanosecond of the monotonic clock at which the PIT clock reads `ticks`.
int64_t nanos_of_tick(int64_t ticks) {
    return int64_t((__int128(ticks) * Clock::kNanosPerSecond + PIT_TICKS_PER_SECOND - 1) / PIT_TICKS_PER_SECOND);
}

int64_t coarse_monotonic() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return int64_t(t.tv_sec) * Clock::kNanosPerSecond + t.tv_nsec;
}

int64_t coarse_resolution() {
    static const int64_t resolution = [] {
        timespec r;
        clock_getres(CLOCK_MONOTONIC_COARSE, &r);
        return int64_t(r.tv_sec) * Clock::kNanosPerSecond + r.tv_nsec;
    }();
    return resolution;
}

void sleep_for(int64_t nanos) {
    timespec t{time_t(nanos / Clock::kNanosPerSecond), long(nanos % Clock::kNanosPerSecond)};
    while (nanosleep(&t, &t) != 0) {
    }
}

}  // namespace

void InterruptDelivery::reset() {
    enabled_ = true;
    in_handler_ = false;
    edges_ = 0;
    epoch_ = timer_.epoch(0);
    edge_known_ = false;
    quiet_until_ = 0;
    touched_ = true;
    feed_.reset();
}

void InterruptDelivery::set_enabled(bool on) {
    enabled_ = on;
    if (on) deliver_due();
}

void InterruptDelivery::entered(bool touches_interrupts) {
    if (clock_.steady() && !in_handler_) clock_.advance(kSteadyStep);
    const bool touched = touched_;
    touched_ = touches_interrupts;
    // The coarse clock costs a tenth of the fine one and lags it by at most
    // its resolution: before then, nothing can be due.
    if (!touched && clock_.follows_host() && coarse_monotonic() + coarse_resolution() < quiet_until_) return;
    deliver_due();
}

int64_t InterruptDelivery::next_due() {
    int64_t due = next_edge();
    if (const std::optional<int64_t> key = feed_.next_due(); key && (due < 0 || *key < due)) due = *key;
    return due;
}

void InterruptDelivery::deliver_due() {
    if (in_handler_) return;
    const int64_t now = clock_.monotonic_nanos();
    take_interrupts();
    while (deliver_one(now)) take_interrupts();
    // Quiet until the next thing due, if nothing waits now: no key code
    // queued, no scripted key overdue, no request the controllers hold.
    const int64_t due = next_due();
    const bool waiting = keyboard_.waiting() > 0 || keyboard_.output_full() || pics_.master.requests() != 0 ||
                         pics_.slave.requests() != 0 || (due >= 0 && due <= now);
    quiet_until_ = waiting ? 0 : due < 0 ? INT64_MAX : due;
}

// When counter 0's next edge comes (-1: never), worked out again only when
// the counter was loaded anew or an edge was delivered: the check at every
// entry is then one comparison.
int64_t InterruptDelivery::next_edge() {
    if (timer_.epoch(0) != epoch_) {
        epoch_ = timer_.epoch(0);
        edges_ = 0;
        edge_known_ = false;
    }
    if (!edge_known_) {
        const int64_t tick = timer_.edge_tick(0, edges_ + 1);
        next_edge_ = tick < 0 ? -1 : nanos_of_tick(tick);
        edge_known_ = true;
    }
    return next_edge_;
}

// The one thing due earliest, if any is due by `now`: true if there was one.
bool InterruptDelivery::deliver_one(int64_t now) {
    if (next_edge() >= 0 && next_edge() < now - kMostLate) {
        const int64_t too_late = int64_t(__int128(now - kMostLate) * PIT_TICKS_PER_SECOND / Clock::kNanosPerSecond);
        edges_ = timer_.edges_until(0, too_late);
        edge_known_ = false;
    }
    const int64_t edge = next_edge();
    const bool edge_due = edge >= 0 && edge <= now;
    // The keyboard's next byte, once the controller has handed on the last.
    if (!keyboard_.output_full() && keyboard_.waiting() > 0 && !(edge_due && edge < now)) {
        if (keyboard_.load_next()) {
            if (keyboard_.raises_irq()) pics_.raise(IRQ_KEYBOARD);
            return true;
        }
    }
    const std::optional<int64_t> key = feed_.next_due();
    if (key && *key <= now && (!edge_due || *key <= edge) && !keyboard_.output_full() && keyboard_.waiting() == 0) {
        const std::vector<uint8_t> codes = feed_.take_due(now, bios_.buffered() < KeyboardBios::kCapacity);
        if (!codes.empty()) {
            for (uint8_t c : codes) keyboard_.keyboard_sends(c);
            return true;
        }
    }
    if (edge_due) {
        ++edges_;
        edge_known_ = false;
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
