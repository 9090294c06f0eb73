/* The PC keyboard as programs and the BIOS see it: the scan codes of set 1
 * that the keyboard controller hands on at port 60h, named by the key in that
 * place on the US layout, and the bits of the BIOS's shift flags at 0040:0017
 * (BDA_SHIFT_FLAGS). The bytes the keyboard sends that are no key (E0h, the
 * break bit, its answers) are with its ports in pc/constants.h. */
#ifndef GFX13_PC_KEYS_H
#define GFX13_PC_KEYS_H

/* The main block, row by row. */
#define SCAN_ESCAPE 0x01
#define SCAN_1 0x02
#define SCAN_2 0x03
#define SCAN_3 0x04
#define SCAN_4 0x05
#define SCAN_5 0x06
#define SCAN_6 0x07
#define SCAN_7 0x08
#define SCAN_8 0x09
#define SCAN_9 0x0A
#define SCAN_0 0x0B
#define SCAN_MINUS 0x0C
#define SCAN_EQUALS 0x0D
#define SCAN_BACKSPACE 0x0E
#define SCAN_TAB 0x0F
#define SCAN_Q 0x10
#define SCAN_W 0x11
#define SCAN_E 0x12
#define SCAN_R 0x13
#define SCAN_T 0x14
#define SCAN_Y 0x15
#define SCAN_U 0x16
#define SCAN_I 0x17
#define SCAN_O 0x18
#define SCAN_P 0x19
#define SCAN_LEFT_BRACKET 0x1A
#define SCAN_RIGHT_BRACKET 0x1B
#define SCAN_ENTER 0x1C
#define SCAN_CTRL 0x1D /* the left one; the right one is the grey key of this code */
#define SCAN_A 0x1E
#define SCAN_S 0x1F
#define SCAN_D 0x20
#define SCAN_F 0x21
#define SCAN_G 0x22
#define SCAN_H 0x23
#define SCAN_J 0x24
#define SCAN_K 0x25
#define SCAN_L 0x26
#define SCAN_SEMICOLON 0x27
#define SCAN_APOSTROPHE 0x28
#define SCAN_GRAVE 0x29
#define SCAN_LEFT_SHIFT 0x2A
#define SCAN_BACKSLASH 0x2B
#define SCAN_Z 0x2C
#define SCAN_X 0x2D
#define SCAN_C 0x2E
#define SCAN_V 0x2F
#define SCAN_B 0x30
#define SCAN_N 0x31
#define SCAN_M 0x32
#define SCAN_COMMA 0x33
#define SCAN_PERIOD 0x34
#define SCAN_SLASH 0x35
#define SCAN_RIGHT_SHIFT 0x36
#define SCAN_KEYPAD_STAR 0x37
#define SCAN_ALT 0x38 /* the left one; the right one is the grey key of this code */
#define SCAN_SPACE 0x39
#define SCAN_CAPS_LOCK 0x3A

/* The function keys: F1 to F10 in a row, F11 and F12 (the enhanced
 * keyboard's) after the keypad. */
#define SCAN_F1 0x3B
#define SCAN_F2 0x3C
#define SCAN_F3 0x3D
#define SCAN_F4 0x3E
#define SCAN_F5 0x3F
#define SCAN_F6 0x40
#define SCAN_F7 0x41
#define SCAN_F8 0x42
#define SCAN_F9 0x43
#define SCAN_F10 0x44
#define SCAN_F11 0x57
#define SCAN_F12 0x58

#define SCAN_NUM_LOCK 0x45
#define SCAN_SCROLL_LOCK 0x46

/* The keypad, 47h to 53h. The cursor keys share its codes: the grey keys of
 * the enhanced keyboard send the same code behind E0h
 * (KEYBOARD_CODE_EXTENDED). */
#define SCAN_HOME 0x47 /* keypad 7 */
#define SCAN_UP 0x48 /* keypad 8 */
#define SCAN_PAGE_UP 0x49 /* keypad 9 */
#define SCAN_KEYPAD_MINUS 0x4A
#define SCAN_LEFT 0x4B /* keypad 4 */
#define SCAN_KEYPAD_5 0x4C
#define SCAN_RIGHT 0x4D /* keypad 6 */
#define SCAN_KEYPAD_PLUS 0x4E
#define SCAN_END 0x4F /* keypad 1 */
#define SCAN_DOWN 0x50 /* keypad 2 */
#define SCAN_PAGE_DOWN 0x51 /* keypad 3 */
#define SCAN_INSERT 0x52 /* keypad 0 */
#define SCAN_DELETE 0x53 /* keypad . */

/* Bits of the shift flags byte at 0040:0017. */
#define SHIFT_FLAG_RIGHT_SHIFT 0x01
#define SHIFT_FLAG_LEFT_SHIFT 0x02
#define SHIFT_FLAG_CTRL 0x04
#define SHIFT_FLAG_ALT 0x08
#define SHIFT_FLAG_SCROLL_LOCK 0x10
#define SHIFT_FLAG_NUM_LOCK 0x20
#define SHIFT_FLAG_CAPS_LOCK 0x40
#define SHIFT_FLAG_INSERT 0x80

#endif
