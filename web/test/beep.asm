; A program that sounds the PC speaker at 440 Hz for a second (18 ticks of
; the BIOS clock), then ends with exit status 0.   (nasm -f bin)
bits 16
cpu 8086
org 100h
PIT_COMMAND     equ 43h
PIT_CHANNEL_2   equ 42h
SPEAKER_PORT    equ 61h
SPEAKER_ON      equ 03h             ; the timer's gate and the speaker's data bit
SQUARE_WAVE_2   equ 0B6h            ; channel 2, low then high byte, mode 3
DIVISOR         equ 2712            ; 1193182 Hz / 440 Hz
BIOS_TICKS      equ 46Ch            ; in segment 0
TICKS           equ 18
        mov al, SQUARE_WAVE_2
        out PIT_COMMAND, al
        mov ax, DIVISOR
        out PIT_CHANNEL_2, al
        mov al, ah
        out PIT_CHANNEL_2, al
        in al, SPEAKER_PORT
        or al, SPEAKER_ON
        out SPEAKER_PORT, al
        xor ax, ax
        mov es, ax
        mov bx, [es:BIOS_TICKS]
.wait:  mov ax, [es:BIOS_TICKS]
        sub ax, bx
        cmp ax, TICKS
        jb .wait
        in al, SPEAKER_PORT
        and al, ~SPEAKER_ON & 0FFh
        out SPEAKER_PORT, al
        mov ax, 4C00h
        int 21h
