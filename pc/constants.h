/* Named constants of the PC platform that gfx13 relies on: interrupt numbers,
 * service function codes, I/O ports and CMOS registers. Shared by the library's
 * platform layer, by the emulated PC that answers it on a host build, and by
 * the DPMI host in nasm, whose include is generated from this file
 * (cmake/nasm_include_from_headers.cmake): every value here is an integer
 * expression that C++ and nasm read alike, and each name is defined once. */
#ifndef GFX13_PC_CONSTANTS_H
#define GFX13_PC_CONSTANTS_H

/* Software interrupts. */
#define INT_VIDEO_BIOS 0x10
#define INT_BIOS_SYSTEM 0x15 /* the BIOS's system services: AH = 87h, 88h */
#define INT_KEYBOARD 0x16
#define INT_DOS_TERMINATE 0x20 /* the program's end, status 0 */
#define INT_DOS 0x21
#define INT_DOS_TERMINATE_ADDRESS 0x22 /* DOS copies the PSP's terminate address back here */
#define INT_MULTIPLEX 0x2F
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

/* DOS services (AH; those that take AL too as AX). */
#define DOS_PRINT_STRING 0x09
#define DOS_SET_VECTOR 0x25
#define DOS_GET_DATE 0x2A
#define DOS_GET_TIME 0x2C
#define DOS_KEEP_RESIDENT 0x31
#define DOS_GET_VECTOR 0x35
#define DOS_CREATE_FILE 0x3C
#define DOS_OPEN_FOR_READING 0x3D00
#define DOS_CLOSE_FILE 0x3E
#define DOS_READ_FILE 0x3F
#define DOS_WRITE_HANDLE 0x40
#define DOS_SEEK_FROM_START 0x4200
/* 4Bh with AL 0: load and run the program named at DS:DX, ES:BX its parameter block. */
#define DOS_EXEC 0x4B
#define DOS_EXIT 0x4C
#define DOS_GET_PSP_ADDRESS 0x62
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
/* DOS's file services (AH). Names are ASCIZ at DS:DX (56h: the new name at
 * ES:DI); a handle is in BX. On error the carry flag is set and AX holds one
 * of the DOS_ERROR codes. 3Dh takes the access mode in AL, 42h the origin in
 * AL and the distance in CX:DX, 43h and 57h get (AL 0) or set (AL 1). */
#define DOS_SET_DRIVE 0x0E
#define DOS_SET_DTA 0x1A
#define DOS_GET_DRIVE 0x19
#define DOS_GET_DTA 0x2F
#define DOS_GET_VERSION 0x30
#define DOS_FREE_SPACE 0x36
#define DOS_MAKE_DIRECTORY 0x39
#define DOS_REMOVE_DIRECTORY 0x3A
#define DOS_CHANGE_DIRECTORY 0x3B
#define DOS_OPEN_FILE 0x3D
#define DOS_DELETE_FILE 0x41
#define DOS_SEEK 0x42
#define DOS_ATTRIBUTES 0x43
#define DOS_IOCTL 0x44
#define DOS_DUPLICATE_HANDLE 0x45
#define DOS_FORCE_DUPLICATE 0x46
#define DOS_GET_DIRECTORY 0x47
#define DOS_FIND_FIRST 0x4E
#define DOS_FIND_NEXT 0x4F
#define DOS_RENAME_FILE 0x56
#define DOS_FILE_TIME 0x57
#define DOS_PRINT_CHARACTER 0x02
#define DOS_TERMINATE_PROGRAM 0x00 /* the program's end, status 0 */
#define DOS_ACCESS_READ 0
#define DOS_ACCESS_WRITE 1
#define DOS_ACCESS_READ_WRITE 2
#define DOS_SEEK_SET 0
#define DOS_SEEK_CURRENT 1
#define DOS_SEEK_END 2
#define DOS_IOCTL_DEVICE_INFORMATION 0x00
#define DOS_DEVICE_INFO_IS_DEVICE 0x0080
#define DOS_ATTRIBUTE_READ_ONLY 0x01
#define DOS_ATTRIBUTE_HIDDEN 0x02
#define DOS_ATTRIBUTE_SYSTEM 0x04
#define DOS_ATTRIBUTE_VOLUME 0x08
#define DOS_ATTRIBUTE_DIRECTORY 0x10
#define DOS_ATTRIBUTE_ARCHIVE 0x20
#define DOS_STANDARD_HANDLES 5 /* 0 input, 1 output, 2 error, 3 AUX, 4 PRN */
#define DOS_HANDLES 20         /* a program's handle table */
#define DOS_DRIVE_C 3          /* drive numbers: 0 the current one, 1 A:, 2 B:, 3 C: */
#define DOS_ERROR_INVALID_FUNCTION 1
#define DOS_ERROR_FILE_NOT_FOUND 2
#define DOS_ERROR_PATH_NOT_FOUND 3
#define DOS_ERROR_TOO_MANY_OPEN_FILES 4
#define DOS_ERROR_ACCESS_DENIED 5
#define DOS_ERROR_INVALID_HANDLE 6
#define DOS_ERROR_INVALID_ACCESS 0x0C
#define DOS_ERROR_INVALID_DRIVE 0x0F
#define DOS_ERROR_CURRENT_DIRECTORY 0x10
#define DOS_ERROR_NOT_SAME_DEVICE 0x11
#define DOS_ERROR_NO_MORE_FILES 0x12

/* The program segment prefix that DOS builds in front of a program. */
#define PSP_MEMORY_TOP 0x02 /* the segment just past the program's memory block */
#define PSP_TERMINATE_ADDRESS 0x0A
#define PSP_ENVIRONMENT_SEGMENT 0x2C
#define PSP_COMMAND_TAIL 0x80

/* DPMI host services (AX) and the error codes they return in AX with the
 * carry flag set. */
#define DPMI_ALLOCATE_DESCRIPTORS 0x0000
#define DPMI_FREE_DESCRIPTOR 0x0001
#define DPMI_GET_SELECTOR_INCREMENT 0x0003
#define DPMI_GET_SEGMENT_BASE 0x0006
#define DPMI_SET_SEGMENT_BASE 0x0007
#define DPMI_SET_SEGMENT_LIMIT 0x0008
#define DPMI_SET_ACCESS_RIGHTS 0x0009
#define DPMI_GET_DESCRIPTOR 0x000B
#define DPMI_ALLOCATE_DOS_MEMORY 0x0100
#define DPMI_FREE_DOS_MEMORY 0x0101
#define DPMI_RESIZE_DOS_MEMORY 0x0102
#define DPMI_GET_REAL_MODE_VECTOR 0x0200
#define DPMI_SET_REAL_MODE_VECTOR 0x0201
#define DPMI_GET_PROTECTED_MODE_VECTOR 0x0204
#define DPMI_SET_PROTECTED_MODE_VECTOR 0x0205
#define DPMI_SIMULATE_REAL_MODE_INTERRUPT 0x0300
#define DPMI_GET_VERSION 0x0400
#define DPMI_LOCK_LINEAR_REGION 0x0600
#define DPMI_UNLOCK_LINEAR_REGION 0x0601
#define DPMI_DISABLE_VIRTUAL_INTERRUPTS 0x0900
#define DPMI_ENABLE_VIRTUAL_INTERRUPTS 0x0901
#define DPMI_GET_VIRTUAL_INTERRUPT_STATE 0x0902
#define DPMI_FREE_MEMORY_INFORMATION 0x0500
#define DPMI_ALLOCATE_MEMORY 0x0501
#define DPMI_FREE_MEMORY 0x0502
#define DPMI_RESIZE_MEMORY 0x0503
#define DPMI_SET_PAGE_ATTRIBUTES 0x0507 /* DPMI 1.0's; the host serves uncommitted and committed */
#define DPMI_ERROR_UNSUPPORTED_FUNCTION 0x8001
#define DPMI_ERROR_DESCRIPTOR_UNAVAILABLE 0x8011
#define DPMI_ERROR_MEMORY_UNAVAILABLE 0x8013
#define DPMI_ERROR_HANDLE_UNAVAILABLE 0x8016
#define DPMI_ERROR_INVALID_VALUE 0x8021
#define DPMI_ERROR_INVALID_SELECTOR 0x8022
#define DPMI_ERROR_INVALID_HANDLE 0x8023
#define DPMI_ERROR_INVALID_LINEAR_ADDRESS 0x8025
/* Finding a DPMI host (int 2Fh AX = 1687h): AX = 0 where one answers, BX
 * bit 0 set if it runs 32-bit programs; AX = 1 asks its mode switch for a
 * 32-bit client. */
#define DPMI_HOST_QUERY 0x1687
#define DPMI_HOST_32BIT 0x0001
#define DPMI_CLIENT_32BIT 0x0001

/* Mouse driver services (AX). */
#define MOUSE_RESET 0x0000
#define MOUSE_SHOW_CURSOR 0x0001
#define MOUSE_HIDE_CURSOR 0x0002
#define MOUSE_GET_POSITION 0x0003
/* BX, CX the hot spot; ES:DX 16 words of screen mask, then 16 of cursor mask. */
#define MOUSE_SET_GRAPHICS_CURSOR 0x0009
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
#define BDA_TICK_COUNT 0x6C /* dword: timer ticks since midnight */
#define BDA_KEYBOARD_HEAD 0x1A
#define BDA_KEYBOARD_TAIL 0x1C
#define BDA_KEYBOARD_BUFFER 0x1E
#define BDA_KEYBOARD_BUFFER_END 0x3E
/* The video BIOS's part of it: a column and a row byte per page for the
 * eight pages' cursors, and the page shown. */
#define BDA_CURSOR_POSITIONS 0x50
#define BDA_ACTIVE_PAGE 0x62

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

/* The programmable interval timer's input clock, and its counter 0 (IRQ 0),
 * which the BIOS runs in mode 3 with the full count of 65536. Control words:
 * counter 0, low then high byte, binary, in mode 3 or mode 2; a latch of
 * counter 0's count; a read-back of counter 0's status (not its count). */
#define PIT_TICKS_PER_SECOND 1193180
#define PORT_PIT_COUNTER0 0x40
#define PORT_PIT_CONTROL 0x43
#define PIT_COUNTER0_BIOS_MODE 0x36
#define PIT_COUNTER0_MODE2 0x34
#define PIT_COUNTER0_LATCH 0x00
#define PIT_READ_BACK_STATUS_0 0xE2
/* A read-back of counter 0's status and count: the status byte, then the
 * count's low and high bytes. In the status, the output's level and the mode
 * (bits 1-3; modes 6 and 7 are 2 and 3 again, told by the low two bits). */
#define PIT_READ_BACK_COUNT_STATUS_0 0xC2
#define PIT_STATUS_OUTPUT 0x80
#define PIT_STATUS_MODE_LOW_BITS 0x06
#define PIT_STATUS_SQUARE_WAVE 0x06

/* The two 8259 interrupt controllers as the BIOS programs them: the master's
 * IRQ 0-7 on vectors 08h-0Fh, the slave's IRQ 8-15 on 70h-77h. The command
 * port's OCW3 reads back the request or the in-service register; its OCW2
 * ends the request in service. */
#define PORT_PIC_MASTER_COMMAND 0x20
#define PORT_PIC_MASTER_MASK 0x21
#define PORT_PIC_SLAVE_COMMAND 0xA0
#define PORT_PIC_SLAVE_MASK 0xA1
#define PIC_END_OF_INTERRUPT 0x20 /* OCW2: the request in service with the highest priority ends */
#define PIC_READ_REQUESTS 0x0A
#define PIC_READ_IN_SERVICE 0x0B
#define PIC_IRQ0 0x01 /* its bit in either register */
#define MASTER_IRQ_VECTOR 0x08
#define SLAVE_IRQ_VECTOR 0x70

/* The rest of the interrupt controllers, the timer's counter 2 and the
 * keyboard (the slave's command port and the non-specific end of interrupt
 * are above); the BIOS's masks (master: IRQ 0, 1 and 2, the cascade, open; slave all
 * closed). Counter 2 drives the speaker: its control word for mode 3, low
 * then high byte. Port 61h gates counter 2 (bit 0) onto the speaker (bit 1),
 * and reads the refresh toggle (bit 4) and counter 2's output (bit 5). The
 * keyboard controller's data port (60h) and its status and command port
 * (64h, bit 0: a byte waits on 60h). */
#define PIC_IRQ1 0x02
#define PIC_CASCADE_IRQ 2
#define PIC_MASTER_BIOS_MASK 0xF8
#define PIC_SLAVE_BIOS_MASK 0xFF
#define IRQ_TIMER 0
#define IRQ_KEYBOARD 1
#define PORT_PIT_COUNTER1 0x41
#define PORT_PIT_COUNTER2 0x42
#define PIT_COUNTER2_MODE3 0xB6
#define PIT_FULL_COUNT 65536u
#define PORT_SYSTEM_CONTROL 0x61
#define SYSTEM_CONTROL_SPEAKER_GATE 0x01
#define SYSTEM_CONTROL_SPEAKER_DATA 0x02
#define SYSTEM_CONTROL_REFRESH 0x10
#define SYSTEM_CONTROL_COUNTER2_OUT 0x20
#define PORT_KEYBOARD_DATA 0x60
#define PORT_KEYBOARD_STATUS 0x64
#define KEYBOARD_STATUS_OUTPUT_FULL 0x01
#define KEYBOARD_STATUS_SYSTEM 0x04
#define KEYBOARD_STATUS_UNLOCKED 0x10
#define KEYBOARD_CODE_EXTENDED 0xE0
#define KEYBOARD_CODE_BREAK 0x80
#define KEYBOARD_ACKNOWLEDGE 0xFA
#define KEYBOARD_SELF_TEST_PASSED 0xAA
/* The keyboard's other bytes that are no key: before the Pause key's
 * sequence, its buffer overrun (set 1's), an echo, a resend, an error. */
#define KEYBOARD_CODE_PAUSE 0xE1
#define KEYBOARD_OVERRUN 0x00
#define KEYBOARD_ECHO 0xEE
#define KEYBOARD_RESEND 0xFE
#define KEYBOARD_ERROR 0xFF
/* The hardware interrupts' vectors as the BIOS sets them, and the tick the
 * BIOS's timer handler passes on to programs. */
#define INT_TIMER 0x08
#define INT_KEYBOARD_HARDWARE 0x09
#define INT_USER_TICK 0x1C
/* The BIOS's tick count wraps at midnight after this many ticks (0040:006Ch),
 * and says so in the byte at 0040:0070h. */
#define BIOS_TICKS_PER_DAY 0x1800B0UL
#define BDA_MIDNIGHT_FLAG 0x70
#define BDA_KEYBOARD_FLAGS3 0x96 /* bit 1: the last code was E0h */

/* FLAGS bits: carry, trap, interrupt enable; the arithmetic flags (OF SF ZF
 * AF PF CF), which a service returns, and those with DF, which a caller may
 * hand into real mode. */
#define FLAG_CARRY 0x0001
#define FLAG_TRAP 0x0100
#define FLAG_INTERRUPT 0x0200
#define FLAGS_ARITHMETIC 0x08D5
#define FLAGS_INTO_REAL_MODE 0x0CD5

/* Protected-mode CPU exceptions the host gives tasks of their own, and the
 * exceptions among 00h-0Fh on which the CPU pushes an error code (one bit per
 * vector): double fault, invalid TSS, segment not present, stack fault,
 * general protection fault, page fault. */
#define VECTOR_DOUBLE_FAULT 0x08
#define VECTOR_STACK_FAULT 0x0C
#define VECTOR_PAGE_FAULT 0x0E
#define EXCEPTION_VECTORS_WITH_ERROR_CODE \
    ((1 << 0x08) | (1 << 0x0A) | (1 << 0x0B) | (1 << 0x0C) | (1 << 0x0D) | (1 << 0x0E))

#endif
