; A program that reads the data file DATA.TXT beside it and writes what it
; holds (up to 200 bytes) to standard output; exit status 0, or 2 when the
; file cannot be opened.   (nasm -f bin)
bits 16
cpu 8086
org 100h
        mov ax, 3D00h                   ; open for reading
        mov dx, file_name
        int 21h
        jc .missing
        mov bx, ax
        mov ah, 3Fh                     ; read
        mov cx, 200
        mov dx, buffer
        int 21h
        mov cx, ax
        mov ah, 40h                     ; write to standard output
        mov bx, 1
        mov dx, buffer
        int 21h
        mov ax, 4C00h
        int 21h
.missing:
        mov ax, 4C02h
        int 21h
file_name:      db "DATA.TXT", 0
buffer:
