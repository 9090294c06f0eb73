; A program that writes the file OUT.TXT beside it and ends with exit
; status 0.   (nasm -f bin)
bits 16
cpu 8086
org 100h
        mov ah, 3Ch                     ; create
        xor cx, cx
        mov dx, file_name
        int 21h
        jc .failed
        mov bx, ax
        mov ah, 40h                     ; write
        mov cx, text_end - text
        mov dx, text
        int 21h
        mov ah, 3Eh                     ; close
        int 21h
        mov ax, 4C00h
        int 21h
.failed:
        mov ax, 4C02h
        int 21h
file_name:      db "OUT.TXT", 0
text:           db "written by the program", 13, 10
text_end:
