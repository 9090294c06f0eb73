// The calls of a fuzzing run on the frame and on memory, held against the
// memory model (memory_model.h): clearing and the shapes, pixels, the access
// operations in the frame's window and anywhere, text, the back buffer's
// copy, and DOS memory blocks.
#pragma once

#include "fuzz_run.h"
#include "gfx13/frame_buffer.h"
#include "platform/memory.h"
#include "target_address.h"

namespace fuzz {

class MemoryCalls : protected virtual RunBase {
protected:
    explicit MemoryCalls(FuzzedDataProvider& in) : RunBase(in) {}

    void clear(uint8_t colour) {
        if (frame_call("clear_screen" + args({colour}), no_selector_, [&] { clear_screen(colour); })) {
            model_.clear(colour);
            check("clear_screen" + args({colour}));
        }
    }

    // The shapes: every pixel of the exact shape, in the colour.
    void draw(uint8_t op, uint8_t colour) {
        switch (op) {
        case 5: {
            const uint16_t x1 = coordinate(in_), y1 = coordinate(in_), x2 = coordinate(in_), y2 = coordinate(in_);
            return shape("draw_line" + args({x1, y1, x2, y2, colour}), exact::line(x1, y1, x2, y2), colour,
                         [&] { draw_line(x1, y1, x2, y2, colour); });
        }
        case 6: case 7: {
            const uint16_t fixed = coordinate(in_), a = coordinate(in_), b = coordinate(in_);
            if (op == 6)
                return shape("draw_hline" + args({fixed, a, b, colour}), exact::rectangle(a, fixed, b, fixed, true),
                             colour, [&] { draw_hline(fixed, a, b, colour); });
            return shape("draw_vline" + args({fixed, a, b, colour}), exact::rectangle(fixed, a, fixed, b, true), colour,
                         [&] { draw_vline(fixed, a, b, colour); });
        }
        case 8: case 9: {
            const uint16_t x1 = coordinate(in_), y1 = coordinate(in_), x2 = coordinate(in_), y2 = coordinate(in_);
            return shape((op == 8 ? "draw_rect" : "fill_rect") + args({x1, y1, x2, y2, colour}),
                         exact::rectangle(x1, y1, x2, y2, op == 9), colour, [&] {
                             if (op == 8) draw_rect(x1, y1, x2, y2, colour); else fill_rect(x1, y1, x2, y2, colour);
                         });
        }
        case 10: case 11: {
            const uint16_t x0 = coordinate(in_), y0 = coordinate(in_);
            const uint16_t r = in_.ConsumeBool() ? in_.ConsumeIntegralInRange<uint16_t>(0, 250) : in_.ConsumeIntegral<uint16_t>();
            if (op == 10)
                return shape("draw_circle" + args({x0, y0, r, colour}), exact::circle_outline(x0, y0, r), colour,
                             [&] { draw_circle(x0, y0, r, colour); });
            return shape("fill_circle_outside" + args({x0, y0, r, colour}), exact::circle_outside(x0, y0, r), colour,
                         [&] { fill_circle_outside(x0, y0, r, colour); });
        }
        }
    }

    void pixel(bool ns, uint8_t colour) {
        const uint16_t x = coordinate(in_), y = coordinate(in_);
        const bool on = exact::on_screen(x, y);
        const std::string call = (ns ? "put_pixel_ns" : "put_pixel") + args({x, y, colour});
        if (!frame_call(call, on && frame_faults(ns), [&] {
                if (ns) put_pixel_ns(x, y, colour); else put_pixel(x, y, colour);
            }))
            return;
        if (on) model_.draw({{x, y}}, colour);
        check(call);
    }

    void read_pixel(bool ns) {
        const uint16_t x = coordinate(in_), y = coordinate(in_);
        const bool on = exact::on_screen(x, y);
        const std::string call = (ns ? "get_pixel_ns" : "get_pixel") + args({x, y});
        uint8_t got = 0;
        if (!frame_call(call, on && frame_faults(ns), [&] { got = ns ? get_pixel_ns(x, y) : get_pixel(x, y); })) return;
        const uint8_t expected = on ? model_.frame(x, y) : 0;
        if (got != expected) fail(call, "returned " + std::to_string(got) + ", not " + std::to_string(expected));
    }

    // The access operations at any offset of the 64 KB window at A000h.
    void poke(int kind) {
        const uint16_t offset = in_.ConsumeIntegral<uint16_t>();
        const uint32_t value = in_.ConsumeIntegral<uint32_t>();
        const unsigned width = kind == 0 ? 1 : kind == 1 || !GFX13_HAS_FAR_LONG ? 2 : 4;
        const std::string call = "far_poke width " + std::to_string(width) + args({offset, long(value)});
        if (!frame_call(call, no_selector_, [&] {
                if (width == 1) target::pokeb(offset, uint8_t(value));
                if (width == 2) target::pokew(offset, uint16_t(value));
#if GFX13_HAS_FAR_LONG
                if (width == 4) far_pokel(FRAME_ADDRESS(offset), value);
#endif
            }))
            return;
        for (unsigned i = 0; i < width; ++i) model_.at(access_byte(offset, i)) = uint8_t(value >> (8 * i));
        check(call);
    }

    void peek() {
        const uint16_t offset = in_.ConsumeIntegral<uint16_t>();
        const unsigned width = GFX13_HAS_FAR_LONG ? 1u << in_.ConsumeIntegralInRange(0, 2) : 1u << in_.ConsumeIntegralInRange(0, 1);
        const std::string call = "far_peek width " + std::to_string(width) + args({offset});
        uint32_t got = 0;
        if (!frame_call(call, no_selector_, [&] {
                if (width == 1) got = target::peekb(offset);
                if (width == 2) got = target::peekw(offset);
#if GFX13_HAS_FAR_LONG
                if (width == 4) got = far_peekl(FRAME_ADDRESS(offset));
#endif
            }))
            return;
        uint32_t expected = 0;
        for (unsigned i = 0; i < width; ++i) expected |= uint32_t(model_.at(access_byte(offset, i))) << (8 * i);
        if (got != expected) fail(call, "returned " + std::to_string(got) + ", not " + std::to_string(expected));
        check(call);
    }

    // An address anywhere: on pm32 a linear address, from the vector table
    // to past the end of the machine (which faults); in real mode any
    // segment:offset, wrapping at 64 KB in the segment and at 1 MB.
    struct Place {
        uint16_t segment = 0;
        uint32_t offset = 0;  // pm32: the linear address
        unsigned width = 1;
        std::vector<uint32_t> bytes;  // linear address of each byte; empty: beyond the machine
        bool faults = false;
    };
    Place place() {
        Place p;
        p.width = GFX13_HAS_FAR_LONG ? 1u << in_.ConsumeIntegralInRange(0, 2) : 1u << in_.ConsumeIntegralInRange(0, 1);
        if constexpr (target::protected_mode) {
            switch (in_.ConsumeIntegralInRange(0, 2)) {
            case 0: p.offset = in_.ConsumeIntegralInRange<uint32_t>(0, 0xFFFFF); break;
            case 1: p.offset = in_.ConsumeIntegralInRange<uint32_t>(0xFFFF0, 0x10000F); break;  // the end
            default: p.offset = in_.ConsumeIntegral<uint32_t>(); break;
            }
            // The access operations load FS with linear_selector themselves.
            p.faults = no_selector_ || uint64_t(p.offset) + p.width > emu::Memory::kSize;
            if (!p.faults)
                for (unsigned i = 0; i < p.width; ++i) p.bytes.push_back(p.offset + i);
        } else {
            p.segment = in_.ConsumeIntegral<uint16_t>();
            p.offset = in_.ConsumeIntegral<uint16_t>();
            for (unsigned i = 0; i < p.width; ++i)
                p.bytes.push_back(((uint32_t(p.segment) << 4) + uint16_t(p.offset + i)) & (emu::Memory::kSize - 1));
        }
        return p;
    }
    bool leaves_alone(const Place& p) const {
        for (uint32_t b : p.bytes)
            if (reserved(b)) return false;
        return true;
    }
    std::string named(const char* what, const Place& p) const {
        return std::string(what) + " width " + std::to_string(p.width) + args({p.segment, long(p.offset)});
    }

    void poke_anywhere() {
        const Place p = place();
        const uint32_t value = in_.ConsumeIntegral<uint32_t>();
        if (!leaves_alone(p)) return;
        const std::string call = named("far_poke anywhere", p) + " value " + std::to_string(value);
        if (!frame_call(call, p.faults, [&] {
#if GFX13_SPLIT_FAR_ADDRESS
                if (p.width == 1) far_pokeb(p.segment, uint16_t(p.offset), uint8_t(value));
                if (p.width == 2) far_pokew(p.segment, uint16_t(p.offset), uint16_t(value));
#else
                const uint32_t address = target::protected_mode ? p.offset : uint32_t(p.segment) << 16 | p.offset;
                if (p.width == 1) far_pokeb(address, uint8_t(value));
                if (p.width == 2) far_pokew(address, uint16_t(value));
                if (p.width == 4) far_pokel(address, value);
#endif
            }))
            return;
        for (unsigned i = 0; i < p.bytes.size(); ++i) model_.at(p.bytes[i]) = uint8_t(value >> (8 * i));
        check(call);
    }

    void peek_anywhere() {
        const Place p = place();
        const std::string call = named("far_peek anywhere", p);
        uint32_t got = 0;
        if (!frame_call(call, p.faults, [&] {
#if GFX13_SPLIT_FAR_ADDRESS
                if (p.width == 1) got = far_peekb(p.segment, uint16_t(p.offset));
                if (p.width == 2) got = far_peekw(p.segment, uint16_t(p.offset));
#else
                const uint32_t address = target::protected_mode ? p.offset : uint32_t(p.segment) << 16 | p.offset;
                if (p.width == 1) got = far_peekb(address);
                if (p.width == 2) got = far_peekw(address);
                if (p.width == 4) got = far_peekl(address);
#endif
            }))
            return;
        uint32_t expected = 0;
        for (unsigned i = 0; i < p.bytes.size(); ++i) expected |= uint32_t(model_.at(p.bytes[i])) << (8 * i);
        if (got != expected) fail(call, "returned " + std::to_string(got) + ", not " + std::to_string(expected));
        check(call);
    }

    // Text in the video BIOS's 8 x 8 font as it stands in memory (a program
    // may have poked the ROM's copy): each glyph's set bits at 16-bit sums of
    // the position, cut at the frame. On pm32 without linear_selector the
    // font cannot be read and nothing is drawn.
    void text(uint8_t colour) {
        const uint16_t x = coordinate(in_), y = coordinate(in_);
        std::string characters = in_.ConsumeBytesAsString(in_.ConsumeIntegralInRange<size_t>(0, 12));
        characters = characters.substr(0, characters.find('\0'));
        const std::string call = "draw_text" + args({x, y, long(characters.size()), colour});
        std::vector<Pixel> pixels;
        if (!no_selector_) {
            constexpr uint32_t kFont = (uint32_t(emu::VideoBios::kRomSegment) << 4) + emu::VideoBios::kFontOffset;
            for (size_t i = 0; i < characters.size(); ++i) {
                const uint16_t left = uint16_t(x + 8 * i);
                const uint8_t code = uint8_t(characters[i]);
                for (unsigned row = 0; row < 8; ++row) {
                    const uint8_t bits = model_.at(kFont + code * 8u + row);
                    for (unsigned column = 0; column < 8; ++column) {
                        const uint16_t px = uint16_t(left + column), py = uint16_t(y + row);
                        if ((bits & (0x80u >> column)) && exact::on_screen(px, py)) pixels.push_back({px, py});
                    }
                }
            }
        }
        if (!frame_call(call, false, [&] { draw_text(x, y, characters.c_str(), colour); })) return;
        model_.draw(pixels, colour);
        check(call);
    }

    // The mouse driver's cursor is hidden around the copy (when a driver is
    // there to hear it).
    void around_the_copy(uint16_t ax) {
        if (!no_selector_ && driver_found()) driver_hears(ax);
    }

    // The back buffer into the frame: on pm32 program memory filled from the
    // input; in real mode any segment (the last block frame_buffer_alloc gave,
    // or one from the input), copied a word at a time from the lowest, as a
    // forward copy through memory that may overlap the frame does.
    void copy_buffer() {
#if GFX13_PROTECTED_MODE
        static uint8_t buffer[FRAME_BYTES];
        const uint8_t seed = in_.ConsumeIntegral<uint8_t>(), step = in_.ConsumeIntegral<uint8_t>();
        for (uint32_t i = 0; i < FRAME_BYTES; ++i) buffer[i] = uint8_t(seed + step * i + (i >> 9));
        const std::string call = "copy_to_frame" + args({seed, step});
        around_the_copy(2);
        if (!frame_call(call, no_selector_, [&] { copy_to_frame(buffer); })) return;
        for (uint32_t i = 0; i < FRAME_BYTES; ++i) model_.at(VIDEO_LINEAR_BASE + i) = buffer[i];
        around_the_copy(1);
        // The copy hides the driver's pointer and shows it again: what it
        // draws over the copied frame is the driver's.
        if (m().mouse.pointer_drawn()) take_pointer_box(pointer_box());
        check(call);
#else
        const uint16_t segment = in_.ConsumeBool() && last_block_ != 0 ? last_block_ : in_.ConsumeIntegral<uint16_t>();
        // A source that overlaps the frame while the driver's pointer is drawn
        // is read after the driver has put back what the pointer covered,
        // which the model does not work out: such a copy is left out.
        const uint32_t source = uint32_t(segment) << 4, frame_end = VIDEO_LINEAR_BASE + FRAME_BYTES;
        const bool wraps = source + FRAME_BYTES > emu::Memory::kSize;
        const bool overlaps = wraps || (source < frame_end && source + FRAME_BYTES > VIDEO_LINEAR_BASE);
        if (overlaps && m().mouse.pointer_drawn()) return;
        // Nor one that reads the BIOS's time of day, which moves at the
        // machine's time while the call runs.
        const uint32_t ticks = BIOS_DATA_SEGMENT * PARAGRAPH_BYTES + BDA_TICK_COUNT;
        const bool reads_ticks = wraps ? (source <= ticks + 4 || (source + FRAME_BYTES) - emu::Memory::kSize > ticks)
                                       : (source <= ticks + 4 && source + FRAME_BYTES > ticks);
        if (reads_ticks) return;
        const std::string call = "copy_to_frame" + args({segment});
        around_the_copy(2);
        if (!frame_call(call, false, [&] { copy_to_frame(segment); })) return;
        const uint32_t from = uint32_t(segment) << 4;
        for (uint32_t i = 0; i < FRAME_BYTES; ++i)
            model_.at(VIDEO_LINEAR_BASE + i) = model_.at((from + i) & (emu::Memory::kSize - 1));
        around_the_copy(1);
        // The copy hides the driver's pointer and shows it again: what it
        // draws over the copied frame is the driver's.
        if (m().mouse.pointer_drawn()) take_pointer_box(pointer_box());
        check(call);
#endif
    }

    // Blocks of DOS memory: the chain's control blocks change, before and after.
    void frame_buffer(bool alloc) {
        const uint16_t segment = in_.ConsumeBool() ? last_block_ : in_.ConsumeIntegral<uint16_t>();
        const std::vector<uint32_t> blocks_before = fuzz::dos_control_blocks(m().memory.bytes());
        std::string call;
        if (alloc) {
            const uint16_t got = frame_buffer_alloc();
            if (got != 0) last_block_ = got;
            call = "frame_buffer_alloc -> " + std::to_string(got);
        } else {
            frame_buffer_free(segment);
            call = "frame_buffer_free" + args({segment});
        }
        for (const uint32_t at : blocks_before) model_.take(m().memory.bytes(), at, 16);
        for (const uint32_t at : fuzz::dos_control_blocks(m().memory.bytes())) model_.take(m().memory.bytes(), at, 16);
        check(call);
    }

    // pm32 as on a DPMI host that gave no descriptor: linear_selector is 0,
    // and every frame access of the library faults through it.
    void lose_linear_selector() {
#if GFX13_PROTECTED_MODE
        if (no_selector_) return;
        m().descriptors.free(linear_selector);
        linear_selector = 0;
        no_selector_ = true;
        devices_.take_descriptors(m());
        check("linear_selector lost");
#endif
    }
};

}  // namespace fuzz
