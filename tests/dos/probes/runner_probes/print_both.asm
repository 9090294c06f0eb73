; Writes one line to standard output and one to standard error, echoes its
; command tail to standard output and exits with status 200: the runner must
; keep the two streams apart and pass on a status above any small cap.
bits 16
cpu 8086
org 100h
        mov ah, 40h
        mov bx, 1
        mov cx, out_end - out_line
        mov dx, out_line
        int 21h
        mov ah, 40h
        mov bx, 2
        mov cx, err_end - err_line
        mov dx, err_line
        int 21h
        mov ah, 40h
        mov bx, 1
        xor ch, ch
        mov cl, [80h]
        mov dx, 81h
        int 21h
        mov ax, 4CC8h
        int 21h
out_line: db "to standard output", 13, 10
out_end:
err_line: db "to standard error", 13, 10
err_end:
