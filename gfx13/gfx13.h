/* gfx13: drawing straight into the VGA frame buffer in mode 13h
 * (320 x 200, 256 colours). Link one target's library; the target decides the
 * address form of the access operations below. This header declares the
 * library only: the interrupt call, the ports and linear_selector are the
 * platform's, in platform/target.h. */
#ifndef GFX13_H
#define GFX13_H
#include <stdint.h>

#include "platform/target_facts.h"

#define SCREEN_WIDTH 320
#define SCREEN_HEIGHT 200
#define FRAME_BYTES 64000u
#define PALETTE_ENTRIES 255

#ifdef __cplusplus
extern "C" {
#endif

/* Video memory access, in the documented order: pokeb, pokew, pokel, peekb,
 * peekw, peekl. The address is a linear address (pm32), a segment:offset value
 * in one 32-bit word (large, small), or segment and offset (int, which has no
 * 32-bit operations). */
#if GFX13_SPLIT_FAR_ADDRESS
void far_pokeb(uint16_t segment, uint16_t offset, uint8_t value);
void far_pokew(uint16_t segment, uint16_t offset, uint16_t value);
uint8_t far_peekb(uint16_t segment, uint16_t offset);
uint16_t far_peekw(uint16_t segment, uint16_t offset);
#else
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

/* Screen mode and clear. */
void set_mode13(void);
void set_textmode(void);
void clear_screen(uint8_t colour);

/* Pixels. The _ns forms rely on access already established (pm32: FS holds
 * linear_selector); put_pixel and get_pixel establish it themselves. */
void put_pixel(uint16_t x, uint16_t y, uint8_t colour);
uint8_t get_pixel(uint16_t x, uint16_t y);
void put_pixel_ns(uint16_t x, uint16_t y, uint8_t colour);
uint8_t get_pixel_ns(uint16_t x, uint16_t y);

/* Lines. draw_hline and draw_vline take their fixed coordinate first. */
void draw_line(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour);
void draw_hline(uint16_t y, uint16_t x1, uint16_t x2, uint8_t colour);
void draw_vline(uint16_t x, uint16_t y1, uint16_t y2, uint8_t colour);

/* Rectangles, given by two opposite corners in any order. */
void draw_rect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour);
void fill_rect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour);

/* Circles. */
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
void copy_to_frame(back_buffer_t buffer);

/* Text: the 8 x 8 glyphs of the video BIOS's font (int 10h AX = 1130h), one
 * per byte of `text` (no control characters) from (x, y) to the right, in
 * `colour` on a transparent background, cut at the frame's edges. Positions
 * are 16-bit sums: x = 65532 is 4 pixels left of the frame. */
void draw_text(uint16_t x, uint16_t y, const char* text, uint8_t colour);

/* Palette: a shadow of DAC registers 0 to 254, red, green, blue per entry. */
extern uint8_t palette[PALETTE_ENTRIES][3];
void set_palette_entry(uint8_t index);
void set_palette(void);
void get_palette_entry(uint8_t index);
void get_palette(void);

/* Waits for the start of the next vertical retrace (70 times a second in mode
 * 13h): the moment to change what is shown without tearing, and the pace of
 * an animation that runs alike on every machine. */
void wait_retrace(void);

#ifdef __cplusplus
}
#endif
#endif
