# The bound each DOS benchmark's counts must keep (instructions per pixel at
# fixed cycles, exact, so a count above its bound means a slower build). Where
# a routine meets its goal the bound is the goal; where it does not yet, the
# bound is its count today with a little room, so that a rise is still caught.
# Each report is checked by `dos.benchmark.<report>.counts_within_bounds`.
set(library_figure "instructions per pixel, library")
set(GFX13_COUNT_BOUNDS_drawing_pm32
  "draw_hline<=1.5" "fill_rect<=1.5" "draw_vline<=2.0" "draw_rect<=2.0"
  "draw_line<=7.45"                                  # goal 7
  "draw_line_leaving_far<=7.9"                       # per pixel stored: within 1.1x of draw_line's
  "draw_circle<=8.3"                                 # goal 7
  "fill_circle_outside, per visited pixel<=10.1"     # goal 6
  # One row past the frame's edge within 1.1x of inside it, per pixel drawn
  # (41.96 against 44.65).
  "fill_circle_outside_r99<=44.7" "fill_circle_outside_r100<=45")
set(GFX13_COUNT_BOUNDS_pm32
  "ratio clear_screen / rep stosd>=0.9")
foreach(key large small)
  set(GFX13_COUNT_BOUNDS_drawing_${key}               # goals 15, 15, 15.5, 15.5, 21, 20
    "draw_hline: ${library_figure}<=19.55" "fill_rect: ${library_figure}<=19.45"
    "draw_vline: ${library_figure}<=19.7" "draw_rect: ${library_figure}<=19.9"
    "draw_line: ${library_figure}<=25.45" "draw_circle: ${library_figure}<=23.8")
  set(GFX13_COUNT_BOUNDS_${key}
    "instructions per pixel, clear_screen<=3.6")     # goal 3.3 (6.6 a word)
endforeach()
set(GFX13_COUNT_BOUNDS_drawing_int                    # goals 15, 15, 15.5, 15.5, 20, 19
  "draw_hline: ${library_figure}<=18.7" "fill_rect: ${library_figure}<=18.6"
  "draw_vline: ${library_figure}<=18.8" "draw_rect: ${library_figure}<=18.9"
  "draw_line: ${library_figure}<=24.3" "draw_circle: ${library_figure}<=22.8")
set(GFX13_COUNT_BOUNDS_int
  "instructions per pixel, clear_screen<=3.15")      # goal 3.0 (6.0 a word)
# The pm32 start-up: cycles from the EXEC to main, and what each byte of heap
# and stack adds (goal 0.3). The host measures counter 0's reload before the
# program starts, which waits for the counter's next reload (up to a half
# period at the BIOS's rate, 2,746,000 cycles): the bound is that and the rest
# of the start-up with a little room (goal 60,000 with no such wait).
set(GFX13_COUNT_BOUNDS_startup_pm32
  "default heap and stack<=2800000" "cycles per byte of heap and stack<=0.3")
