; An .EXE whose header asks for more memory than DOS has: DOS refuses to
; start it (error 8), which the runner must report as a failure.
bits 16
cpu 8086
org 0
        db "MZ"
        dw (file_end - $$) % 512 ; bytes in the last page
        dw 1                    ; pages
        dw 0                    ; relocations
        dw (header_end - $$) / 16 ; header paragraphs
        dw 0FFFFh               ; minimum extra paragraphs
        dw 0FFFFh               ; maximum extra paragraphs
        dw 0, 100h              ; SS, SP
        dw 0                    ; checksum
        dw 0, 0                 ; IP, CS
        dw 1Ch                  ; relocation table
        dw 0                    ; overlay
        times 32 - ($ - $$) db 0
header_end:
        mov ax, 4C00h
        int 21h
file_end:
