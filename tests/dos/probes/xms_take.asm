; XMSTAKE.COM: takes 1 MB of XMS memory and ends without giving it back, as
; a program that keeps a block for later (a disk cache, a resident driver)
; does: the memory stays taken until the machine restarts. With the argument
; "hole" it takes 1 MB twice and gives the first back, so that the driver
; has a free 1 MB below what it keeps and the rest above it. Prints what it
; did; exit status 1 where there is no driver or no such block.
;
; Build: nasm -f bin -o XMSTAKE.COM xms_take.asm

        cpu 386
        bits 16
        org 100h

XMS_INSTALLED_CHECK     equ 4300h
XMS_GET_ENTRY           equ 4310h
XMS_INSTALLED           equ 80h
XMS_ALLOCATE            equ 09h
XMS_FREE                equ 0Ah
TAKEN_KB                equ 1024
COMMAND_TAIL            equ 81h
DOS_PRINT_STRING        equ 09h
DOS_EXIT                equ 4Ch

start:
        mov ax, XMS_INSTALLED_CHECK
        int 2Fh
        mov dx, text_refused
        cmp al, XMS_INSTALLED
        jne .end
        mov ax, XMS_GET_ENTRY
        int 2Fh
        mov [entry], bx
        mov [entry + 2], es
        call take
        jc .end
        mov dx, text_taken
        cmp byte [COMMAND_TAIL + 1], 'h'
        jne .print
        mov [first_handle], bx
        call take
        jc .end
        mov dx, [first_handle]
        mov ah, XMS_FREE
        call far [entry]
        mov dx, text_hole
.print:
        mov ah, DOS_PRINT_STRING
        int 21h
        mov ax, DOS_EXIT << 8
        int 21h
.end:
        mov ah, DOS_PRINT_STRING
        int 21h
        mov ax, (DOS_EXIT << 8) | 1
        int 21h

; 1 MB taken: CF clear with BX = its handle, or CF set with DX -> the
; refusal.
take:
        mov ah, XMS_ALLOCATE
        mov dx, TAKEN_KB
        call far [entry]
        mov bx, dx
        mov dx, text_refused
        test ax, ax
        jz .refused
        clc
        ret
.refused:
        stc
        ret

entry           dd 0
first_handle    dw 0
text_taken      db "took 1 MB of XMS memory", 13, 10, "$"
text_hole       db "left 1 MB of XMS memory free below 1 MB taken", 13, 10, "$"
text_refused    db "no 1 MB of XMS memory to take", 13, 10, "$"
