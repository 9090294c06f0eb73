// pm32's drawing routines, each over the same run as in the real-mode drawing
// benchmark (drawing_workloads.h), timed in one DOS run under the DPMI host:
// runs per second and the instructions consumed per pixel stored.
#include <stdint.h>

#include "bench/dos/drawing_workloads.h"
#include "bench/dos/pm32_start.h"
#include "bench/dos/pm32_timing.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"

namespace {

using namespace bench;

// Below 256, so each run of a routine gets a colour of its own, 0 to 199.
constexpr uint16_t kRuns = 200;

// One row of the table. The first three or four members come from the initialiser; main fills in
// the rest, and visits stays 0 where there is no visits_model.
struct routine {
    const char* name;
    void (*run)(uint8_t);
    void (*model)(uint8_t);
    void (*visits_model)(uint8_t) = nullptr;  // where the routine visits more pixels than it writes
    double rate = 0;
    uint32_t writes = 0, visits = 0;
};

}  // namespace

int main() {
    // Each routine and its models go through the same workload template, so the pixels counted
    // belong to the very calls that are timed. A new row must name the same workload, with the
    // same radius if it has one, in all of its columns.
    routine routines[] = {
        {"draw_line", fan_of_lines<draw_line>, fan_of_lines<count_line>},
        {"draw_line_leaving_far", lines_leaving_far<draw_line>, lines_leaving_far<count_line_until_outside>},
        {"draw_line_ending_outside", lines_ending_outside<draw_line>, lines_ending_outside<count_line_until_outside>},
        {"draw_hline", every_row<draw_hline>, every_row<count_run>},
        {"draw_vline", every_column<draw_vline>, every_column<count_run>},
        {"draw_rect", nested_rects<draw_rect>, nested_rects<count_rect>},
        {"fill_rect", whole_frame<fill_rect>, whole_frame<count_fill>},
        {"draw_circle", concentric_circles<draw_circle>, concentric_circles<count_circle>},
        {"draw_circle_r99", middle_circles<draw_circle, 99>, middle_circles<count_circle_on_screen, 99>},
        {"draw_circle_r100", middle_circles<draw_circle, 100>, middle_circles<count_circle_on_screen, 100>},
        {"fill_circle_outside", outside_fills<fill_circle_outside>, outside_fills<count_outside>,
         outside_fills<count_square>},
        {"fill_circle_outside_r99", middle_fill<fill_circle_outside, 99>, middle_fill<count_outside, 99>,
         middle_fill<count_square, 99>},
        {"fill_circle_outside_r100", middle_fill<fill_circle_outside, 100>, middle_fill<count_outside, 100>,
         middle_fill<count_square, 100>},
    };
    if (!bench::start_pm32_benchmark()) return 1;
    // The models run outside runs_per_second, so counting adds nothing to a rate.
    for (routine& r : routines) {
        r.writes = writes_of(r.model);
        if (r.visits_model) r.visits = writes_of(r.visits_model);
        r.rate = runs_per_second(r.run, kRuns);
    }
    set_textmode();

    console_printf("gfx13 %s target, drawing: runs per second of emulated time\n", GFX13_TARGET_NAME);
    for (const routine& r : routines) {
        // The figure is the instructions of one emulated second over the pixels stored in it: at
        // 50 runs/s and 1000 writes a run, the divisor is 50,000.
        console_printf(" %s, %u writes a run: %f runs/s, %f instructions per pixel\n", r.name, unsigned(r.writes), r.rate,
                       instructions_per_pixel(r.rate, r.writes));
        // A visit count of 0 marks a routine without a visits_model, which gets no second line.
        if (r.visits != 0)
            console_printf(" %s, %u pixels visited a run: %f instructions per visited pixel\n", r.name,
                           unsigned(r.visits), instructions_per_pixel(r.rate, r.visits));
    }
    return 0;
}
