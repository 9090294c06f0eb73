; A program that writes a line to standard output, then one to standard
; error, and ends with exit status 3: the page must show both.   (nasm -f bin)
bits 16
cpu 8086
org 100h
        mov ah, 40h
        mov bx, 1
        mov cx, out_end - out
        mov dx, out
        int 21h
        mov ah, 40h
        mov bx, 2
        mov cx, err_end - err
        mov dx, err
        int 21h
        mov ax, 4C03h
        int 21h
out:    db "to standard output", 13, 10
out_end:
err:    db "stderr: to standard error", 13, 10
err_end:
