/* gfx13: drawing straight into the VGA frame buffer in mode 13h
 * (320 x 200, 256 colours). Link one target's library; the target decides the
 * address form of the access operations below. This header declares the
 * library only: the interrupt call, the ports and linear_selector are the
 * platform's, in platform/target.h. */
#ifndef GFX13_H
#define GFX13_H
#include <stdint.h>

#include "pc/mode_13h.h"
#include "platform/target_facts.h"

#define SCREEN_WIDTH MODE_13H_WIDTH
#define SCREEN_HEIGHT MODE_13H_HEIGHT
#define FRAME_BYTES 64000u
#define PALETTE_ENTRIES 255

#ifdef __cplusplus
extern "C" {
#endif

/* Video memory access: far_pokeb, far_pokew and far_pokel store 1, 2 or 4
 * bytes, far_peekb, far_peekw and far_peekl load them, unchecked, as on the
 * real machine. The address is a linear address (pm32, through FS holding
 * linear_selector), a segment:offset value in one 32-bit word (large, small),
 * or segment and offset apart (int, which has no 32-bit operations). On the
 * host the access reaches anywhere in the emulated megabyte: real mode wraps
 * at 1 MB as segment:offset does; pm32 checks the selector's limit and stops
 * the program with a message on a fault. On DOS it is the real memory access. */
#if GFX13_SPLIT_FAR_ADDRESS
void far_pokeb(uint16_t segment, uint16_t offset, uint8_t value);
void far_pokew(uint16_t segment, uint16_t offset, uint16_t value);
uint8_t far_peekb(uint16_t segment, uint16_t offset);
uint16_t far_peekw(uint16_t segment, uint16_t offset);
#else
/* The same far_pokeb, far_pokew, far_pokel, far_peekb, far_peekw and
 * far_peekl on one 32-bit address. */
void far_pokeb(uint32_t address, uint8_t value);
void far_pokew(uint32_t address, uint16_t value);
#if GFX13_HAS_FAR_LONG
void far_pokel(uint32_t address, uint32_t value);
#endif
uint8_t far_peekb(uint32_t address);
uint16_t far_peekw(uint32_t address);
#if GFX13_HAS_FAR_LONG
uint32_t far_peekl(uint32_t address);
#endif
#endif

/* set_mode13 switches to mode 13h and set_textmode to text mode 3 (int 10h
 * AX = 0013h / 0003h); both clear the new mode's memory. clear_screen fills
 * all FRAME_BYTES of the frame with one colour. */
void set_mode13(void);
void set_textmode(void);
void clear_screen(uint8_t colour);

/* One pixel: put_pixel stores it, get_pixel reads it. A pixel outside
 * 320 x 200 is skipped, and get_pixel returns 0 for it. put_pixel_ns and
 * get_pixel_ns rely on access already established (pm32: FS holds
 * linear_selector); put_pixel and get_pixel establish it themselves. */
void put_pixel(uint16_t x, uint16_t y, uint8_t colour);
uint8_t get_pixel(uint16_t x, uint16_t y);
void put_pixel_ns(uint16_t x, uint16_t y, uint8_t colour);
uint8_t get_pixel_ns(uint16_t x, uint16_t y);

/* Lines with both end points drawn: draw_line between any two points,
 * draw_hline along row y and draw_vline along column x (their fixed coordinate
 * first), the bounds in any order. Pixels outside the frame are skipped;
 * nothing but the frame is ever written, whatever the arguments (bounds up to
 * 65535 included), and every call ends. */
void draw_line(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour);
void draw_hline(uint16_t y, uint16_t x1, uint16_t x2, uint8_t colour);
void draw_vline(uint16_t x, uint16_t y1, uint16_t y2, uint8_t colour);

/* Rectangles given by two opposite corners in any order, edges included:
 * draw_rect the outline, fill_rect the whole. Cut to the frame. */
void draw_rect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour);
void fill_rect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour);

/* draw_circle: the outline of radius r about (x0, y0). fill_circle_outside:
 * the pixels of the bounding square that lie outside the circle. Both are cut
 * to the frame; near an edge (x0 < r or y0 < r, or the square past the right
 * or bottom edge) fill_circle_outside draws the visible part of its square,
 * on every target (the square is not a wrapping 16-bit range). */
void draw_circle(uint16_t x0, uint16_t y0, uint16_t r, uint8_t colour);
void fill_circle_outside(uint16_t x0, uint16_t y0, uint16_t r, uint8_t colour);

/* Back buffer: copy_to_frame copies the buffer's 64000 bytes into the frame
 * in the widest stores the target has, the driver's mouse cursor hidden
 * around the copy. On pm32 the buffer is the program's own memory (an array of
 * FRAME_BYTES); on the real-mode targets, whose one 64 KB segment cannot hold
 * it beside the program, it is a block of DOS memory at offset 0 of the
 * segment given (frame_buffer_alloc in gfx13/frame_buffer.h), drawn into
 * through the access operations on that segment. */
#if GFX13_PROTECTED_MODE
typedef const uint8_t* back_buffer_t;
#else
typedef uint16_t back_buffer_t;
#endif
/* The FRAME_BYTES of `buffer` into the frame, as described above. On pm32 a
 * null pointer, or memory the program does not have, stops the program on the
 * host with a message and status 3 (checked the first time a buffer is
 * passed); a buffer shorter than FRAME_BYTES is read past its end, as on DOS.
 * When a mouse driver is there its cursor is hidden for the copy and shown
 * after: hide and show count, so a cursor that was hidden stays hidden. */
void copy_to_frame(back_buffer_t buffer);

/* draw_text: the 8 x 8 glyphs of the video BIOS's font (int 10h AX = 1130h), one
 * per byte of `text` (no control characters) from (x, y) to the right, in
 * `colour` on a transparent background, cut at the frame's edges. Positions
 * are 16-bit sums: x = 65532 is 4 pixels left of the frame. The font is asked
 * for on every call (characters 00h-7Fh with BH = 03h, 80h-FFh with BH = 04h);
 * on the host it is an 8 x 8 console font of the system placed in the
 * emulated video BIOS's ROM. */
void draw_text(uint16_t x, uint16_t y, const char* text, uint8_t colour);

/* Palette: a shadow of DAC registers 0 to 254, red, green, blue per entry,
 * each component the DAC's 6 bits, moved to and from the DAC unchanged. */
extern uint8_t palette[PALETTE_ENTRIES][3];
/* set_palette_entry writes palette[index] to the DAC and get_palette_entry
 * reads it back into palette[index] (ports 3C7h-3C9h); set_palette and
 * get_palette move all of entries 0-254. Entry 255 is never moved: index 255
 * does nothing. */
void set_palette_entry(uint8_t index);
void set_palette(void);
void get_palette_entry(uint8_t index);
void get_palette(void);

/* wait_retrace waits for the start of the next vertical retrace (while bit 3
 * of port 3DAh is set, then until it is set again; 70 times a second in mode
 * 13h): the moment to change what is shown without tearing, and the pace of
 * an animation that runs alike on every machine. On the host the emulated
 * VGA's timing comes from the machine's clock, the window gets the frame at
 * each retrace, and a wait that keeps finding no retrace sleeps until it. */
void wait_retrace(void);

#ifdef __cplusplus
}
#endif
#endif
