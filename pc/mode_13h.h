/* Mode 13h as the VGA shows it and its BIOS writes text into it: a frame of
 * 320 x 200 pixels at A000h (VIDEO_SEGMENT in pc/constants.h), one byte a
 * pixel, row by row, and the video BIOS's text on it in cells of 8 x 8,
 * 40 columns by 25 rows. */
#ifndef GFX13_PC_MODE_13H_H
#define GFX13_PC_MODE_13H_H

#define MODE_13H_WIDTH 320
#define MODE_13H_HEIGHT 200
#define MODE_13H_TEXT_CELL 8
#define MODE_13H_TEXT_COLUMNS 40
#define MODE_13H_TEXT_ROWS 25

#endif
