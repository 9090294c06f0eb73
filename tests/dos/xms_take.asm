; XMSTAKE.COM: takes 1 MB of XMS memory and ends without giving it back, as
; a program that keeps a block for later (a disk cache, a resident driver)
; does: the memory stays taken until the machine restarts. Prints what it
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
TAKEN_KB                equ 1024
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
        mov ah, XMS_ALLOCATE
        mov dx, TAKEN_KB
        call far [entry]
        mov dx, text_refused
        test ax, ax
        jz .end
        mov dx, text_taken
        mov ah, DOS_PRINT_STRING
        int 21h
        mov ax, DOS_EXIT << 8
        int 21h
.end:
        mov ah, DOS_PRINT_STRING
        int 21h
        mov ax, (DOS_EXIT << 8) | 1
        int 21h

entry           dd 0
text_taken      db "took 1 MB of XMS memory", 13, 10, "$"
text_refused    db "no 1 MB of XMS memory to take", 13, 10, "$"
