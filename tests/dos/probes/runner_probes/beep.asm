; Sounds 440 Hz on the PC speaker for 20 BIOS ticks (about 1.1 s), straight
; through the timer's counter 2 and port 61h, then 880 Hz for as long: what
; a capture of the run must hold.
bits 16
cpu 8086
org 100h
        mov bx, 2712                    ; 1,193,180 / 440
        call tone
        mov bx, 1356                    ; 1,193,180 / 880
        call tone
        in al, 61h
        and al, 0FCh
        out 61h, al
        mov ax, 4C00h
        int 21h

; BX = counter 2's reload; 20 ticks of it.
tone:
        mov al, 0B6h                    ; counter 2, low then high byte, mode 3
        out 43h, al
        mov al, bl
        out 42h, al
        mov al, bh
        out 42h, al
        in al, 61h
        or al, 3                        ; the gate and the speaker's data bit
        out 61h, al
        push ds
        mov ax, 40h
        mov ds, ax
        mov dx, [6Ch]
.wait:
        mov ax, [6Ch]
        sub ax, dx
        cmp ax, 20
        jb .wait
        pop ds
        ret
