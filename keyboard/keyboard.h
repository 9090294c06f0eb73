/* The keyboard BIOS (interrupt 16h): keys as the BIOS hands them over from
 * its type-ahead buffer, and the shift keys held. */
#ifndef GFX13_KEYBOARD_H
#define GFX13_KEYBOARD_H
#include <stdint.h>

#include "pc/keys.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A key: the scan code in the high byte, the character in the low byte (0 for
 * a key that types none: arrows, function keys, Alt with a key). */
#define KEY_SCAN(key) ((uint8_t)((key) >> 8))
#define KEY_CHAR(key) ((uint8_t)((key) & 0xFF))

/* Scan codes of keys without a character of their own (pc/keys.h has
 * every key's). */
#define KEY_SCAN_ESCAPE SCAN_ESCAPE
#define KEY_SCAN_ENTER SCAN_ENTER
#define KEY_SCAN_SPACE SCAN_SPACE
#define KEY_SCAN_F1 SCAN_F1
#define KEY_SCAN_F2 SCAN_F2
#define KEY_SCAN_UP SCAN_UP
#define KEY_SCAN_LEFT SCAN_LEFT
#define KEY_SCAN_RIGHT SCAN_RIGHT
#define KEY_SCAN_DOWN SCAN_DOWN

/* Bits of shift_state(). */
#define KEY_RIGHT_SHIFT SHIFT_FLAG_RIGHT_SHIFT
#define KEY_LEFT_SHIFT SHIFT_FLAG_LEFT_SHIFT
#define KEY_CTRL SHIFT_FLAG_CTRL
#define KEY_ALT SHIFT_FLAG_ALT
#define KEY_SCROLL_LOCK SHIFT_FLAG_SCROLL_LOCK
#define KEY_NUM_LOCK SHIFT_FLAG_NUM_LOCK
#define KEY_CAPS_LOCK SHIFT_FLAG_CAPS_LOCK
#define KEY_INSERT SHIFT_FLAG_INSERT

/* 1 if a key waits to be read, else 0; the key stays in the buffer (int 16h
 * function 01h). */
uint8_t key_waiting(void);
/* The next key, taken out of the buffer; waits for one if none is there
 * (int 16h function 00h). On the host, with the buffer empty, no scripted key
 * left and no window open, no key can come: the program stops with a message
 * and status 3 instead of waiting forever. */
uint16_t read_key(void);
/* The shift keys and locks as the BIOS holds them (int 16h function 02h). */
uint8_t shift_state(void);

/* The keyboard's own interrupt: a table of keys held down, kept by an int 9
 * handler that reads each make and break code from port 60h. A key that the
 * keyboard sends with the E0h prefix (the grey arrows, Insert, Delete, Home,
 * End, Page Up and Down, right Ctrl and Alt, keypad Enter and slash) is a key
 * of its own, KEY_EXTENDED of its scan code. */
#define KEY_EXTENDED(scan) ((uint8_t)((scan) | 0x80))

/* How keyboard_install treats the keys it sees. */
#define KEYBOARD_PASS_TO_BIOS 0x00u  /* the BIOS gets each key too: read_key() keeps working */
#define KEYBOARD_KEEP_FROM_BIOS 0x01u /* the handler takes the key; the BIOS buffer stays empty */

/* keyboard_install hooks int 9, treating keys as `how` says. Returns 0, or -1
 * when it is installed already or no vector is free. keyboard_remove puts the
 * vector back (nothing when not installed); the program's end removes it too. */
int keyboard_install(unsigned how);
void keyboard_remove(void);
/* 1 while the key (a scan code, or KEY_EXTENDED of one) is held, else 0;
 * always 0 while keyboard_install is not in force. */
uint8_t key_down(uint8_t key);

#ifdef __cplusplus
}
#endif
#endif
