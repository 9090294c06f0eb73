; DIVIDE.COM: a program of no start-up of ours, which divides by zero after
; saying so. Run by a gfx13 program, its fault arrives at that program's
; exception hooks, which must end it without giving up their own vectors.
;
; Build: nasm -f bin -o DIVIDE.COM divide_by_zero.asm
bits 16
cpu 8086
org 100h
        mov ah, 09h
        mov dx, text
        int 21h
        xor cx, cx
        mov ax, 1
        div cx
        mov ax, 4C00h
        int 21h
text    db "dividing", 13, 10, "$"
