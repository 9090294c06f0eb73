// The library's drawing routines beside hand-written loops of their own stores
// in their own form (drawing_references.asm: the same algorithm and order, one
// call per pixel of a put_pixel_ns of their own that calls a far_pokeb of
// their own), and beside one call per byte over the frame (reference_loops.asm)
// for the harder figure. Before timing, each reference must paint the frame
// its routine paints.
#include <stdint.h>

#include "bench/dos/bench_timing.h"
#include "bench/dos/drawing_workloads.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "platform/dos/segment_access.h"

extern "C" {
void reference_fill_call_far(uint8_t colour);
void reference_draw_line(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour);
void reference_draw_hline(uint16_t y, uint16_t x1, uint16_t x2, uint8_t colour);
void reference_draw_vline(uint16_t x, uint16_t y1, uint16_t y2, uint8_t colour);
void reference_draw_rect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour);
void reference_fill_rect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour);
void reference_draw_circle(uint16_t x0, uint16_t y0, uint16_t r, uint8_t colour);
void reference_fill_circle_outside(uint16_t x0, uint16_t y0, uint16_t r, uint8_t colour);
}

namespace {

using namespace bench;

// Calls beyond the timed ones for the frame comparison: corners in every
// order, single pixels, runs cut at the frame's edge, a line longer than the
// 16-bit error term holds.
template <corners_routine line>
void odd_lines(uint8_t colour) {
    line(319, 199, 0, 0, colour);
    line(10, 5, 0, 0, colour);
    line(0, 0, 3, 7, colour);
    line(5, 5, 5, 5, colour);
    line(2, 9, 2, 3, colour);
    line(300, 10, 400, 190, colour);
    line(65535, 100, 10, 120, colour);
}
template <run_routine hline>
void odd_hlines(uint8_t colour) {
    hline(7, 30, 10, colour);
    hline(250, 0, 10, colour);
    hline(199, 300, 65535, colour);
}
template <run_routine vline>
void odd_vlines(uint8_t colour) {
    vline(5, 150, 20, colour);
    vline(400, 0, 10, colour);
    vline(319, 190, 65535, colour);
}
template <corners_routine rect>
void odd_rects(uint8_t colour) {
    rect(13, 22, 10, 20, colour);
    rect(5, 5, 5, 5, colour);
    rect(300, 190, 330, 250, colour);
}
template <corners_routine fill>
void odd_fills(uint8_t colour) {
    fill(300, 150, 20, 10, colour);
    fill(310, 190, 65535, 65535, colour);
}
template <run_routine circle>
void odd_circles(uint8_t colour) {
    for (uint16_t r = 0; r < 4; ++r) circle(uint16_t(20 + 10 * r), 20, r, colour);
    circle(99, 99, 99, colour);
    circle(220, 100, 99, colour);
}

// FNV-1a over the frame, four bytes at a time.
uint32_t frame_hash() {
    uint32_t hash = 2166136261u;
    for (uint16_t offset = 0; offset < FRAME_BYTES; offset = uint16_t(offset + 4))
        hash = (hash ^ platform::segment_load<uint32_t>(0xA000, offset)) * 16777619u;
    return hash;
}

uint32_t frame_after(void (*run)(uint8_t), void (*odd)(uint8_t)) {
    clear_screen(0x11);
    run(0xA5);
    odd(0x5A);
    return frame_hash();
}

struct routine {
    const char* name;
    void (*library)(uint8_t);
    void (*reference)(uint8_t);
    void (*library_odd)(uint8_t);
    void (*reference_odd)(uint8_t);
    void (*model)(uint8_t);
    uint32_t library_rate = 0, reference_rate = 0, writes = 0;
    bool same_frame = false;
};

#define GFX13_ROUTINE(name, run, odd, model) \
    { #name, run<name>, run<reference_##name>, odd<name>, odd<reference_##name>, run<model> }

// The cut forms, the library's alone: each beside its uncut twin above or
// here, per pixel stored.
struct cut_form {
    const char* name;
    void (*library)(uint8_t);
    void (*model)(uint8_t);
    uint32_t library_rate = 0, writes = 0;
};

}  // namespace

int main() {
    routine routines[] = {
        GFX13_ROUTINE(draw_line, fan_of_lines, odd_lines, count_line),
        GFX13_ROUTINE(draw_hline, every_row, odd_hlines, count_run),
        GFX13_ROUTINE(draw_vline, every_column, odd_vlines, count_run),
        GFX13_ROUTINE(draw_rect, nested_rects, odd_rects, count_rect),
        GFX13_ROUTINE(fill_rect, whole_frame, odd_fills, count_fill),
        GFX13_ROUTINE(draw_circle, concentric_circles, odd_circles, count_circle),
        GFX13_ROUTINE(fill_circle_outside, outside_fills, odd_circles, count_outside),
    };
    set_mode13();
    bool all_same = true;
    for (routine& r : routines) {
        r.same_frame = frame_after(r.library, r.library_odd) == frame_after(r.reference, r.reference_odd);
        all_same = all_same && r.same_frame;
        r.writes = writes_of(r.model);
    }
    cut_form cut_forms[] = {
        {"draw_line_ending_outside", lines_ending_outside<draw_line>, lines_ending_outside<count_line_until_outside>},
        {"draw_line_leaving_far", lines_leaving_far<draw_line>, lines_leaving_far<count_line_until_outside>},
        {"draw_circle_r99", middle_circles<draw_circle, 99>, middle_circles<count_circle_on_screen, 99>},
        {"draw_circle_r100", middle_circles<draw_circle, 100>, middle_circles<count_circle_on_screen, 100>},
        {"fill_circle_outside_r99", middle_fill<fill_circle_outside, 99>, middle_fill<count_outside, 99>},
        {"fill_circle_outside_r100", middle_fill<fill_circle_outside, 100>, middle_fill<count_outside, 100>},
    };
    for (cut_form& c : cut_forms) {
        c.writes = writes_of(c.model);
        c.library_rate = bench::runs_per_kilotick(c.library);
    }
    const uint32_t per_byte_rate = bench::runs_per_kilotick(reference_fill_call_far);
    for (routine& r : routines) {
        r.library_rate = bench::runs_per_kilotick(r.library);
        r.reference_rate = bench::runs_per_kilotick(r.reference);
    }
    set_textmode();

    console_printf("gfx13 %s target, drawing: runs per second of emulated time\n", GFX13_TARGET_NAME);
    bench::print_rate("reference: one call per byte over the frame, far address in a register", per_byte_rate);
    for (const routine& r : routines) {
        console_printf(" %s, %u writes a run; reference paints %s\n", r.name, unsigned(r.writes),
                       r.same_frame ? "the same frame" : "A DIFFERENT FRAME");
        bench::print_rate("library", r.library_rate, "runs/s");
        bench::print_rate("reference in the library's form", r.reference_rate, "runs/s");
        bench::print_ratio("library / reference in its form", r.library_rate, r.reference_rate);
        bench::print_instructions_per_pixel("library", r.library_rate, r.writes);
        bench::print_instructions_per_pixel("reference in the library's form", r.reference_rate, r.writes);
        // Writes per second against stores per second of one call per byte.
        bench::print_ratio("library / call per byte", r.library_rate * (r.writes >> 4),
                           per_byte_rate * (FRAME_BYTES >> 4));
    }
    for (const cut_form& c : cut_forms) {
        console_printf(" %s, %u writes a run; the library alone\n", c.name, unsigned(c.writes));
        bench::print_instructions_per_pixel("library", c.library_rate, c.writes);
    }
    return all_same ? 0 : 1;
}
