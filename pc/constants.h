/* Named constants of the PC platform that gfx13 relies on: interrupt numbers,
 * service function codes, I/O ports and CMOS registers. Shared by the library's
 * platform layer and by the emulated PC that answers it on a host build. */
#ifndef GFX13_PC_CONSTANTS_H
#define GFX13_PC_CONSTANTS_H

/* Software interrupts. */
#define INT_VIDEO_BIOS 0x10
#define INT_KEYBOARD 0x16
#define INT_DOS 0x21
#define INT_DPMI 0x31
#define INT_MOUSE 0x33

/* Video BIOS, function 00h (set video mode) with the mode in AL. */
#define VIDEO_SET_MODE_13H 0x0013
#define VIDEO_SET_MODE_TEXT 0x0003
#define VIDEO_MODE_NO_CLEAR 0x80
/* Video BIOS, function 0Eh (teletype output: AL character, BL colour in
 * graphics modes) and AX = 1130h (font information: BH which font, returned
 * at ES:BP; 03h the 8 x 8 font's characters 00h-7Fh, 04h its 80h-FFh). */
#define VIDEO_TELETYPE 0x0E
#define VIDEO_FONT_INFORMATION 0x1130
#define VIDEO_FONT_8X8_LOW 0x03
#define VIDEO_FONT_8X8_HIGH 0x04

/* DOS services (AH). */
#define DOS_GET_DATE 0x2A
#define DOS_GET_TIME 0x2C
#define DOS_PRINT_STRING 0x09
#define DOS_CREATE_FILE 0x3C
#define DOS_CLOSE_FILE 0x3E
#define DOS_WRITE_HANDLE 0x40
#define DOS_ALLOCATE_MEMORY 0x48
#define DOS_EXIT 0x4C
/* DOS memory blocks, in paragraphs of 16 bytes: 48h allocate (BX paragraphs,
 * the block's segment in AX), 49h free (ES), 4Ah resize (ES, BX). On error
 * the carry flag is set and AX holds one of the codes below; 48h and 4Ah then
 * give in BX the most that could be had. */
#define DOS_ALLOCATE_MEMORY 0x48
#define DOS_FREE_MEMORY 0x49
#define DOS_RESIZE_MEMORY 0x4A
#define DOS_ERROR_ARENA_TRASHED 7
#define DOS_ERROR_INSUFFICIENT_MEMORY 8
#define DOS_ERROR_INVALID_BLOCK 9
#define PARAGRAPH_BYTES 16

/* The program segment prefix that DOS builds in front of a program. */
#define PSP_MEMORY_TOP 0x02 /* the segment just past the program's memory block */
#define PSP_ENVIRONMENT_SEGMENT 0x2C
#define PSP_COMMAND_TAIL 0x80

/* DPMI host services (AX). */
#define DPMI_ALLOCATE_DESCRIPTORS 0x0000
#define DPMI_FREE_DESCRIPTOR 0x0001
#define DPMI_GET_SEGMENT_BASE 0x0006
#define DPMI_SET_SEGMENT_BASE 0x0007
#define DPMI_SET_SEGMENT_LIMIT 0x0008
#define DPMI_SET_ACCESS_RIGHTS 0x0009
#define DPMI_SIMULATE_REAL_MODE_INTERRUPT 0x0300
#define DPMI_ALLOCATE_MEMORY 0x0501
#define DPMI_ERROR_UNSUPPORTED_FUNCTION 0x8001
#define DPMI_ERROR_DESCRIPTOR_UNAVAILABLE 0x8011
#define DPMI_ERROR_INVALID_VALUE 0x8021
#define DPMI_ERROR_INVALID_SELECTOR 0x8022
#define DPMI_ERROR_INVALID_LINEAR_ADDRESS 0x8025

/* Mouse driver services (AX). */
#define MOUSE_RESET 0x0000
#define MOUSE_SHOW_CURSOR 0x0001
#define MOUSE_HIDE_CURSOR 0x0002
#define MOUSE_GET_POSITION 0x0003
#define MOUSE_INSTALLED 0xFFFF
/* The button state the driver reports (function 03h, BX): one bit a button. */
#define MOUSE_BUTTON_LEFT 0x01
#define MOUSE_BUTTON_RIGHT 0x02
#define MOUSE_BUTTON_MIDDLE 0x04

/* Keyboard BIOS services (AH, as AX with AL 0). */
#define KEYBOARD_READ_KEY 0x0000
#define KEYBOARD_KEY_WAITING 0x0100
#define KEYBOARD_SHIFT_STATE 0x0200

/* The BIOS data area: the keyboard's shift flags and its type-ahead buffer,
 * a ring of words between two offsets, empty when head equals tail. */
#define BIOS_DATA_SEGMENT 0x0040
#define BDA_SHIFT_FLAGS 0x17
#define BDA_KEYBOARD_HEAD 0x1A
#define BDA_KEYBOARD_TAIL 0x1C
#define BDA_KEYBOARD_BUFFER 0x1E
#define BDA_KEYBOARD_BUFFER_END 0x3E

/* CMOS of the real-time clock. */
#define PORT_CMOS_INDEX 0x70
#define PORT_CMOS_DATA 0x71
#define CMOS_NMI_DISABLE 0x80
#define CMOS_BASE_MEMORY_LOW 0x15
#define CMOS_BASE_MEMORY_HIGH 0x16
#define CMOS_EXTENDED_MEMORY_LOW 0x17
#define CMOS_EXTENDED_MEMORY_HIGH 0x18

/* VGA DAC. */
#define PORT_DAC_PIXEL_MASK 0x3C6
#define PORT_DAC_READ_INDEX 0x3C7
#define PORT_DAC_WRITE_INDEX 0x3C8
#define PORT_DAC_DATA 0x3C9

/* VGA input status register 1 (colour modes): bit 3 vertical retrace, bit 0
 * display disabled (horizontal or vertical blanking). */
#define PORT_VGA_INPUT_STATUS 0x3DA
#define VGA_STATUS_DISPLAY_DISABLED 0x01
#define VGA_STATUS_VERTICAL_RETRACE 0x08

/* Real-mode memory. The interrupt vector table holds one far pointer
 * (offset, then segment) per interrupt from 0000:0000; a vector nobody took
 * leads to a single IRET instruction. */
#define VECTOR_TABLE_SEGMENT 0x0000
#define VECTOR_BYTES 4
#define IRET_OPCODE 0xCF
#define VIDEO_SEGMENT 0xA000
#define VIDEO_LINEAR_BASE 0xA0000UL
#define TEXT_SEGMENT 0xB800

/* The programmable interval timer's input clock. */
#define PIT_TICKS_PER_SECOND 1193180

#endif
