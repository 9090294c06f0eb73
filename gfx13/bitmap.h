/* Bitmaps: width x height images of 8-bit pixels in memory, each with a clip
 * rectangle, and the frame itself as one of them. Every drawing call here is
 * cut to the destination's clip rectangle and stores, for a shape that lies
 * inside the frame, the same pixels as the frame call of the same name in
 * gfx13/gfx13.h. Coordinates are signed: a shape may reach past any edge.
 * The calls take no lock: use a bitmap from one thread at a time. */
#ifndef GFX13_BITMAP_H
#define GFX13_BITMAP_H
#include <stdint.h>

#include "platform/target_facts.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Where a bitmap's pixels are, row after row, `width` bytes a row. On pm32 in
 * the program's memory (null for the frame, which is reached through FS); on
 * the real-mode targets at offset 0 of a segment (a block of DOS memory, or
 * the frame's A000h). */
#if GFX13_PROTECTED_MODE
typedef uint8_t* bitmap_pixels_t;
#else
typedef uint16_t bitmap_pixels_t;
#endif

/* The clip rectangle runs from (clip_left, clip_top) to (clip_right,
 * clip_bottom), corners included; it is empty when clip_left > clip_right or
 * clip_top > clip_bottom. Set it with bitmap_set_clip; read the rest. */
typedef struct bitmap {
    int width, height;
    int clip_left, clip_top, clip_right, clip_bottom;
    bitmap_pixels_t pixels;
} bitmap;

/* The largest bitmap: on pm32 whatever the heap holds; on the real-mode
 * targets one segment, width x height up to 65536 bytes. */
#define BITMAP_LARGEST_REAL_MODE 65536ul

/* A bitmap of width x height pixels (both at least 1; on the real-mode
 * targets a block of DOS memory of its own, width x height at most 65536), its pixels left as
 * memory gave them, its clip rectangle the whole bitmap; null when a size is
 * not positive, too large for the target or there is no memory for it. */
bitmap* create_bitmap(int width, int height);
/* Gives a bitmap's memory back; null and the screen bitmap are ignored. */
void destroy_bitmap(bitmap* b);
/* The frame as a 320 x 200 bitmap: drawing on it draws on the screen. One
 * bitmap, the same on every call; its clip rectangle is the program's to set. */
bitmap* screen_bitmap(void);

/* The clip rectangle given by two opposite corners in any order, cut to the
 * bitmap (empty when it lies wholly outside). */
void bitmap_set_clip(bitmap* b, int x1, int y1, int x2, int y2);

/* The clip rectangle filled with one colour. */
void bitmap_clear(bitmap* b, uint8_t colour);

/* One pixel, inside the clip rectangle only. bitmap_get_pixel reads any pixel
 * of the bitmap, whatever its clip rectangle, and 0 outside it. */
void bitmap_put_pixel(bitmap* b, int x, int y, uint8_t colour);
uint8_t bitmap_get_pixel(const bitmap* b, int x, int y);

/* Lines, with both end points: bitmap_draw_line between any two points,
 * bitmap_draw_hline along row y and bitmap_draw_vline along column x (their
 * fixed coordinate first, as the frame calls do). Exact however far the line
 * reaches, cut to the clip rectangle. */
void bitmap_draw_line(bitmap* b, int x1, int y1, int x2, int y2, uint8_t colour);
void bitmap_draw_hline(bitmap* b, int y, int x1, int x2, uint8_t colour);
void bitmap_draw_vline(bitmap* b, int x, int y1, int y2, uint8_t colour);

/* Rectangles, given by two opposite corners in any order, edges included:
 * bitmap_draw_rect the outline, bitmap_fill_rect the whole. */
void bitmap_draw_rect(bitmap* b, int x1, int y1, int x2, int y2, uint8_t colour);
void bitmap_fill_rect(bitmap* b, int x1, int y1, int x2, int y2, uint8_t colour);

/* Circles of radius r >= 0 about (x0, y0) (a negative radius draws nothing).
 * bitmap_fill_circle fills every pixel with dx^2 + dy^2 <= r^2;
 * bitmap_fill_circle_outside, as the frame's fill_circle_outside, every pixel
 * of the bounding square with dx^2 + dy^2 >= r^2. */
void bitmap_draw_circle(bitmap* b, int x0, int y0, int r, uint8_t colour);
void bitmap_fill_circle(bitmap* b, int x0, int y0, int r, uint8_t colour);
void bitmap_fill_circle_outside(bitmap* b, int x0, int y0, int r, uint8_t colour);

/* Text in the video BIOS's 8 x 8 font, one glyph per byte of `text` from
 * (x, y) to the right: bitmap_draw_text on a transparent background, as the
 * frame's draw_text; bitmap_draw_text_on fills each glyph's cell with
 * `background` first. */
void bitmap_draw_text(bitmap* b, int x, int y, const char* text, uint8_t colour);
void bitmap_draw_text_on(bitmap* b, int x, int y, const char* text, uint8_t colour, uint8_t background);

/* The w x h pixels at (sx, sy) of `source` to (dx, dy) of `destination`: the
 * area is cut to the source bitmap and to the destination's clip rectangle.
 * Source and destination may be one bitmap, with overlapping areas: the
 * result is as if the area were first copied aside, as memmove does. */
void blit(const bitmap* source, bitmap* destination, int sx, int sy, int dx, int dy, int w, int h);

/* draw_sprite: the whole sprite with its top-left pixel at (x, y), colour 0
 * left transparent; draw_sprite_h_flip mirrored left to right,
 * draw_sprite_v_flip upside down.
 * Sprite and destination are two bitmaps. */
void draw_sprite(bitmap* destination, const bitmap* sprite, int x, int y);
void draw_sprite_h_flip(bitmap* destination, const bitmap* sprite, int x, int y);
void draw_sprite_v_flip(bitmap* destination, const bitmap* sprite, int x, int y);

/* The sw x sh area at (sx, sy) of `source` scaled to dw x dh at (dx, dy) of
 * `destination`, nearest pixel: destination pixel (i, j) of the area takes
 * source pixel (sx + i * sw / dw, sy + j * sh / dh). Pixels whose source lies
 * outside the source bitmap are left alone. Source and destination are two
 * bitmaps. */
void stretch_blit(const bitmap* source, bitmap* destination, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                  int dh);

#ifdef __cplusplus
}
#endif
#endif
