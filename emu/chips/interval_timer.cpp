/*
 * Models three counters without ticking them: each keeps its reload value and the tick it started
 * at, and its count, output and edges are computed from the time elapsed since. A programming word
 * leaves a counter stopped until write_count has its whole count and calls load. read_count gives
 * a latched status first, then a latched count, then the live one. Programming, loads, gate
 * changes and restarts call changing() before they touch the counter, so that a follower can still
 * evaluate the old state up to now.
 */
#include "emu/chips/interval_timer.h"

#include "emu/port_bus.h"
#include "pc/constants.h"

namespace emu {

namespace {

constexpr uint8_t kSelectReadBack = 3, kAccessLatch = 0, kAccessLow = 1, kAccessHigh = 2;
constexpr uint8_t kReadBackNoCount = 0x20, kReadBackNoStatus = 0x10;
constexpr uint8_t kStatusOutput = 0x80, kStatusNullCount = 0x40;
constexpr uint32_t kRefreshCount = 18, kBeepCount = 1331;

}  // namespace

void IntervalTimer::reset() {
    counters_ = {};
    const int64_t t = now();
    // Counters 0 and 2 share mode 3 and differ only in their count; all three start from one tick.
    const uint32_t loads[3] = {PIT_FULL_COUNT, kRefreshCount, kBeepCount};
    const uint8_t modes[3] = {3, 2, 3};
    for (unsigned i = 0; i < 3; ++i) {
        Counter& c = counters_[i];
        c.mode = modes[i];
        c.reload = loads[i];
        c.counting = true;
        c.null_count = false;
        c.start = t;
    }
    counters_[2].gate = false;
}

void IntervalTimer::claim_ports(PortBus& bus) {
    for (unsigned i = 0; i < 3; ++i)
        bus.claim(uint16_t(PORT_PIT_COUNTER0 + i), [this, i] { return read_count(i); },
                  [this, i](uint8_t v) { write_count(i, v); });
    // The control port is only written: a read finds the open bus.
    bus.claim(PORT_PIT_CONTROL, nullptr, [this](uint8_t v) { write_control(v); });
}

void IntervalTimer::write_control(uint8_t value) {
    const unsigned select = value >> 6;
    if (select == kSelectReadBack) {
        for (unsigned i = 0; i < 3; ++i) {
            // Bits 1 to 3 pick counters 0 to 2, and bits 4 and 5 leave something out when set: E2h
            // latches the status of counter 0 but not its count.
            if (!(value & (2u << i))) continue;
            Counter& c = counters_[i];
            if (!(value & kReadBackNoStatus) && !c.status_latched) {
                c.status = status_of(i);
                c.status_latched = true;
            }
            if (!(value & kReadBackNoCount)) latch_count(i);
        }
        return;
    }
    const uint8_t access = (value >> 4) & 3;
    if (access == kAccessLatch) {
        latch_count(select);
        return;
    }
    // Must come before the fields below change: the callback may ask for the output under the old
    // mode and count.
    changing(select);
    Counter& c = counters_[select];
    c.access = access;
    c.mode = (value >> 1) & 7;
    // 6 becomes 2 and 7 becomes 3, so the status reports the reduced mode.
    if (c.mode >= 6) c.mode -= 4;
    c.bcd = (value & 1) != 0;
    // Programmed anew, the counter waits for its count.
    c.counting = false;
    c.null_count = true;
    // Drops a half-finished transfer, so that the next byte written is taken as a low byte.
    c.high_byte_next_write = c.high_byte_next_read = false;
    c.count_latched = c.status_latched = false;
    ++c.epoch;
}

void IntervalTimer::write_count(unsigned counter, uint8_t value) {
    Counter& c = counters_[counter];
    switch (c.access) {
    case kAccessLow: load(counter, value); break;
    case kAccessHigh: load(counter, uint32_t(value) << 8); break;
    default:
        // The first byte is only held; a counter already running keeps its old count until the
        // second. 33h then 05h load 0533h, which is 1331.
        if (!c.high_byte_next_write) {
            c.low_byte = value;
            c.high_byte_next_write = true;
        } else {
            c.high_byte_next_write = false;
            load(counter, uint32_t(value) << 8 | c.low_byte);
        }
        break;
    }
}

void IntervalTimer::load(unsigned counter, uint32_t value) {
    changing(counter);
    Counter& c = counters_[counter];
    // A written zero means the full count, which also keeps the divisions by the reload value from
    // dividing by zero.
    c.reload = value == 0 ? PIT_FULL_COUNT : value;
    c.counting = true;
    c.null_count = false;
    c.start = now();
    ++c.epoch;
}

void IntervalTimer::restart_counting() {
    const int64_t t = now();
    for (unsigned i = 0; i < 3; ++i) {
        changing(i);
        counters_[i].start = t;
        ++counters_[i].epoch;
    }
}

void IntervalTimer::set_gate(unsigned counter, bool high) {
    Counter& c = counters_[counter];
    // Port 61h passes its gate bit on with every write, so an unchanged gate must not restart the
    // count.
    if (c.gate == high) return;
    changing(counter);
    c.gate = high;
    if (high) {
        c.start = now();
        ++c.epoch;
    }
}

void IntervalTimer::latch_count(unsigned counter) {
    Counter& c = counters_[counter];
    if (c.count_latched) return;  // a second latch before the read is ignored
    c.latch = count_at(counter, now());
    c.count_latched = true;
    c.high_byte_next_read = false;
}

// Access goes in bits 4 and 5, the mode in bits 1 to 3. Counter 0 after a reset gives 36h, or B6h
// while its output is high.
uint8_t IntervalTimer::status_of(unsigned counter) const {
    const Counter& c = counters_[counter];
    uint8_t s = uint8_t(c.access << 4 | c.mode << 1 | (c.bcd ? 1 : 0));
    if (output_at(counter, now())) s |= kStatusOutput;
    if (c.null_count) s |= kStatusNullCount;
    return s;
}

uint8_t IntervalTimer::read_count(unsigned counter) {
    Counter& c = counters_[counter];
    // The status goes out ahead of the count and leaves the low/high order alone, so the count's
    // bytes follow undisturbed.
    if (c.status_latched) {
        c.status_latched = false;
        return c.status;
    }
    const uint16_t value = c.count_latched ? c.latch : count_at(counter, now());
    uint8_t byte;
    bool done = true;
    switch (c.access) {
    case kAccessLow: byte = uint8_t(value); break;
    case kAccessHigh: byte = uint8_t(value >> 8); break;
    default:
        byte = c.high_byte_next_read ? uint8_t(value >> 8) : uint8_t(value);
        done = c.high_byte_next_read;
        c.high_byte_next_read = !c.high_byte_next_read;
        break;
    }
    // With low-then-high access the latch is kept past the low byte, so both bytes come from the
    // same moment.
    if (done) c.count_latched = false;
    return byte;
}

uint16_t IntervalTimer::count_at(unsigned counter, int64_t ticks) const {
    const Counter& c = counters_[counter];
    if (!c.counting || !c.gate) return uint16_t(c.reload);
    const int64_t e = ticks - c.start, r = c.reload;
    switch (c.mode & 3) {
    // With a reload of 18 the count is 18 at tick 0, 1 at tick 17 and 18 again at tick 18.
    case 2: return uint16_t(r - e % r);
    case 3: {
        // Down by two each clock, through each half of the count in turn.
        const int64_t half = (r + 1) / 2, p = e % r;
        return uint16_t(r - 2 * (p < half ? p : p - half));
    }
    // Goes on past zero and wraps in 16 bits: a reload of 18 reads 65534 after 20 ticks.
    default: return uint16_t(r - e);
    }
}

bool IntervalTimer::output_at(unsigned counter, int64_t ticks) const {
    const Counter& c = counters_[counter];
    // Waiting for its count, mode 0 holds its output low and the others high;
    // a closed gate holds the periodic modes high.
    if (!c.counting) return c.mode != 0;
    if (!c.gate) return periodic(counter);
    const int64_t e = ticks - c.start, r = c.reload;
    switch (c.mode & 3) {
    case 2: return e % r != r - 1;
    case 3: return e % r < (r + 1) / 2;
    default: return e >= r;
    }
}

// A periodic output rises at each multiple of the reload value; the start itself is not counted.
// With 18, tick 17 gives 0 edges, tick 18 gives 1 and tick 36 gives 2.
int64_t IntervalTimer::edges_until(unsigned counter, int64_t ticks) const {
    const Counter& c = counters_[counter];
    if (!c.counting || !c.gate || ticks < c.start) return 0;
    const int64_t e = ticks - c.start;
    if (periodic(counter)) return e / c.reload;
    return e >= int64_t(c.reload) ? 1 : 0;
}

// The inverse of edges_until: at the tick returned, that method gives n. Edge numbers hold only
// within one epoch, as a new start moves them all.
int64_t IntervalTimer::edge_tick(unsigned counter, int64_t n) const {
    const Counter& c = counters_[counter];
    if (!c.counting || !c.gate || n < 1) return -1;
    if (periodic(counter)) return c.start + n * int64_t(c.reload);
    return n == 1 ? c.start + c.reload : -1;
}

}  // namespace emu
