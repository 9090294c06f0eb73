# The bound each DOS benchmark's counts must keep (instructions per pixel at
# fixed cycles, exact, so a count above its bound means a slower build). Where
# a routine meets its goal the bound is the goal; where it does not yet, the
# bound is its count today with a little room, so that a rise is still caught.
# The cut forms' goals are against their uncut twins: a line ending outside
# the frame and a circle one row past its edge within 1.1 times the uncut one
# per pixel drawn, a line leaving it far behind within twice a line inside it.
# Each report is checked by `dos.benchmark.<report>.counts_within_bounds`.
set(library_figure "instructions per pixel, library")
set(GFX13_COUNT_BOUNDS_drawing_pm32
  "draw_hline<=1.5" "fill_rect<=1.5" "draw_vline<=2.0" "draw_rect<=2.0"
  "draw_line<=7" "draw_line_ending_outside<=7.02" "draw_line_leaving_far<=12.8"  # draw_line 6.39
  "draw_circle<=7"
  # One row past the edge within 1.1x of inside it (6.98 against 6.37).
  "draw_circle_r99<=6.45" "draw_circle_r100<=7.01"
  "fill_circle_outside, per visited pixel<=6"
  # One row past the edge within 1.1x of inside it, per pixel drawn
  # (5.49 against 5.20).
  "fill_circle_outside_r99<=5.25" "fill_circle_outside_r100<=5.72")
set(GFX13_COUNT_BOUNDS_pm32
  "ratio clear_screen / rep stosd>=0.9")
foreach(key large small)
  set(GFX13_COUNT_BOUNDS_drawing_${key}
    "draw_hline: ${library_figure}<=15" "fill_rect: ${library_figure}<=15"
    "draw_vline: ${library_figure}<=15.5" "draw_rect: ${library_figure}<=15.5"
    "draw_line: ${library_figure}<=21" "draw_circle: ${library_figure}<=20"
    "fill_circle_outside: ${library_figure}<=17.7"                    # no goal; 17.59
    "draw_line_ending_outside: ${library_figure}<=22.4"               # draw_line 20.42
    "draw_line_leaving_far: ${library_figure}<=40.8"
    "draw_circle_r99: ${library_figure}<=20" "draw_circle_r100: ${library_figure}<=20.9"
    "fill_circle_outside_r99: ${library_figure}<=17.3" "fill_circle_outside_r100: ${library_figure}<=18.9")
  # Goal 3.3 (6.6 a word): not met. A word is at least the call, the
  # address's step and far_pokew's own five instructions (7 a word, 3.5 a
  # byte) in this form.
  set(GFX13_COUNT_BOUNDS_${key}
    "instructions per pixel, clear_screen<=3.6")
endforeach()
set(GFX13_COUNT_BOUNDS_drawing_int
  "draw_hline: ${library_figure}<=15" "fill_rect: ${library_figure}<=15"
  "draw_vline: ${library_figure}<=15.5" "draw_rect: ${library_figure}<=15.5"
  "draw_line: ${library_figure}<=20" "draw_circle: ${library_figure}<=19"
  "fill_circle_outside: ${library_figure}<=16.7"                      # no goal; 16.59
  "draw_line_ending_outside: ${library_figure}<=21.3"                 # draw_line 19.33
  "draw_line_leaving_far: ${library_figure}<=38.7"
  "draw_circle_r99: ${library_figure}<=18.2" "draw_circle_r100: ${library_figure}<=19.8"
  "fill_circle_outside_r99: ${library_figure}<=16.3" "fill_circle_outside_r100: ${library_figure}<=17.8")
# Goal 3.0 (6.0 a word): not met; the call, the offset's step and far_pokew's
# four instructions are 6 a word before the loop's own count.
set(GFX13_COUNT_BOUNDS_int
  "instructions per pixel, clear_screen<=3.15")
# The pm32 start-up: cycles from the EXEC to main, and what each byte of heap
# and stack adds (goal 0.3). The host measures counter 0's reload before the
# program starts, which waits for the counter's next reload (up to a half
# period at the BIOS's rate, 2,746,000 cycles): the bound is that and the rest
# of the start-up with a little room (goal 60,000 with no such wait).
set(GFX13_COUNT_BOUNDS_startup_pm32
  "default heap and stack<=2800000" "cycles per byte of heap and stack<=0.3")
