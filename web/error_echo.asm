; Stays resident in the page's emulator and passes what a program writes to
; standard error to DOS as a write to standard output, when both handles are
; the console (as the page starts every program): the
; emulator gives the page's console panel only what goes through standard
; output, and an error message is what a person most needs to see there.
; The write itself is unchanged (the same file, the same bytes, the same
; answer), so the screen shows what it showed before.   (nasm -f bin)

bits 16
cpu 8086
org 100h

DOS             equ 21h
DOS_WRITE       equ 40h
DOS_DEVICE_INFO equ 4400h           ; IOCTL: DX = the handle's device bits
DEVICE          equ 80h             ; the handle is a device, not a file
CONSOLE_OUTPUT  equ 02h             ; that device is the console's output
DOS_GET_VECTOR  equ 35h
DOS_SET_VECTOR  equ 25h
DOS_KEEP        equ 31h
STDOUT          equ 1
STDERR          equ 2
CARRY           equ 1

start:
        jmp install

old_dos:        dd 0

dos_hook:
        cmp ah, DOS_WRITE
        jne .chain
        cmp bx, STDERR
        jne .chain
        push ax
        push bx
        push dx
        call is_console
        jne .not_console
        mov bx, STDOUT
        call is_console
.not_console:
        pop dx
        pop bx
        pop ax                          ; pops keep the comparison's flags
        jne .chain
        mov bx, STDOUT
        pushf
        call far [cs:old_dos]
        mov bx, STDERR                  ; the caller's BX back; mov keeps the flags
        ; The write's carry (its error flag) into the flags the caller gets back.
        push bp
        mov bp, sp
        jc .failed
        and word [bp + 6], ~CARRY
        pop bp
        iret
.failed:
        or word [bp + 6], CARRY
        pop bp
        iret
.chain:
        jmp far [cs:old_dos]

; ZF set when handle BX is the console's output. Takes AX and DX.
is_console:
        mov ax, DOS_DEVICE_INFO
        pushf
        call far [cs:old_dos]
        jc .no
        and dl, DEVICE | CONSOLE_OUTPUT
        cmp dl, DEVICE | CONSOLE_OUTPUT
        ret
.no:
        or al, 1                        ; ZF clear
        ret
resident_end:

install:
        mov ax, DOS_GET_VECTOR << 8 | DOS
        int DOS
        mov [old_dos], bx
        mov [old_dos + 2], es
        mov dx, dos_hook
        mov ax, DOS_SET_VECTOR << 8 | DOS
        int DOS
        mov dx, (resident_end - start + 100h + 15) / 16
        mov ax, DOS_KEEP << 8
        int DOS
