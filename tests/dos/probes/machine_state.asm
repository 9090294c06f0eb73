; MACHINE.COM: prints what a program may leave changed behind it, for the
; tests that run it before and after a pm32 program in one DOSBox session and
; compare: the interrupt controllers' masks, counter 0's mode (the timer's
; read-back status) and whether it runs at the BIOS's full count, the
; controllers' in-service registers, whether the timer's IRQ 0 still arrives
; on vector 08h (the master controller's base), the A20 gate, the vectors
; 50h-57h, where the DPMI host puts IRQ 0-7 while its program runs, and the
; timer's and the keyboard's vectors 08h, 09h and 1Ch. With the argument
; 2 it first switches counter 0 to mode 2 at the BIOS's rate, as a pm32
; parent's tick clock does, for the host to keep.
;
; Build: nasm -f bin -o MACHINE.COM machine_state.asm

        cpu 386
        bits 16
        org 100h

PIC_MASTER_MASK         equ 21h
PIC_MASTER_COMMAND      equ 20h
PIC_SLAVE_COMMAND       equ 0A0h
PIC_READ_IN_SERVICE     equ 0Bh
PIC_READ_REQUESTS       equ 0Ah
RELOAD_FULL_FROM        equ 0F000h
READINGS                equ 200000
PIC_SLAVE_MASK          equ 0A1h
PIT_CONTROL             equ 43h
PIT_COUNTER0            equ 40h
PIT_READ_BACK_STATUS_0  equ 0E2h        ; read-back: status only, counter 0
TIMER_VECTOR            equ 08h
FIRST_CHECKED_VECTOR    equ 50h
CHECKED_VECTORS         equ 8
WAIT_LOOPS              equ 4000000     ; well over a timer period at any cycles setting used
DOS_PRINT_STRING        equ 09h
DOS_EXIT                equ 4Ch

PIT_COUNTER0_MODE2      equ 34h
COMMAND_TAIL            equ 81h

start:
        cld
        cmp byte [COMMAND_TAIL + 1], '2'
        jne .mode_kept
        cli
        mov al, PIT_COUNTER0_MODE2
        out PIT_CONTROL, al
        xor al, al
        out PIT_COUNTER0, al
        out PIT_COUNTER0, al
        sti
.mode_kept:
        mov dx, text_masks
        call print
        in al, PIC_MASTER_MASK
        call print_hex_byte
        call print_space
        in al, PIC_SLAVE_MASK
        call print_hex_byte
        call print_line_end

        mov dx, text_timer
        call print
        cli
        mov al, PIT_READ_BACK_STATUS_0
        out PIT_CONTROL, al
        in al, PIT_COUNTER0
        sti
        and al, 3Fh                     ; access and mode; not the output or null-count bits
        call print_hex_byte
        call print_line_end

        ; The highest count read over more than a period: the reload, less
        ; what a reading takes. Only the BIOS's full count is told apart.
        mov dx, text_reload_full
        call highest_count
        cmp ax, RELOAD_FULL_FROM
        jae .reload_known
        mov dx, text_reload_short
.reload_known:
        call print

        mov dx, text_in_service
        call print
        mov al, PIC_READ_IN_SERVICE
        out PIC_MASTER_COMMAND, al
        in al, PIC_MASTER_COMMAND
        call print_hex_byte
        call print_space
        mov al, PIC_READ_IN_SERVICE
        out PIC_SLAVE_COMMAND, al
        in al, PIC_SLAVE_COMMAND
        call print_hex_byte
        mov al, PIC_READ_REQUESTS
        out PIC_MASTER_COMMAND, al
        out PIC_SLAVE_COMMAND, al
        call print_line_end

        call check_timer_vector

        mov dx, text_a20_on
        call a20_wraps
        jne .a20_known
        mov dx, text_a20_off
.a20_known:
        call print

        mov dx, text_vectors
        call print
        xor ax, ax
        mov fs, ax
        mov si, FIRST_CHECKED_VECTOR * 4
        mov cx, CHECKED_VECTORS
.vector:
        call print_space
        mov ax, [fs:si + 2]
        call print_hex_word
        mov dl, ':'
        call print_char
        mov ax, [fs:si]
        call print_hex_word
        add si, 4
        loop .vector
        call print_line_end

        mov dx, text_timer_vectors
        call print
        mov si, timer_vectors
.timer_vector:
        call print_space
        movzx bx, byte [si]
        shl bx, 2
        mov ax, [fs:bx + 2]
        call print_hex_word
        mov dl, ':'
        call print_char
        mov ax, [fs:bx]
        call print_hex_word
        inc si
        cmp si, timer_vectors_end
        jb .timer_vector
        call print_line_end

        mov ax, DOS_EXIT << 8
        int 21h

; AX = the highest count of counter 0 latched over READINGS readings.
highest_count:
        xor bx, bx
        mov ecx, READINGS
.reading:
        cli
        mov al, 0                       ; latch counter 0
        out PIT_CONTROL, al
        in al, PIT_COUNTER0
        mov ah, al
        in al, PIT_COUNTER0
        sti
        xchg al, ah
        cmp ax, bx
        jbe .lower
        mov bx, ax
.lower:
        dec ecx
        jnz .reading
        mov ax, bx
        ret

; Hooks vector 08h for a while: does the timer's interrupt arrive there?
check_timer_vector:
        xor ax, ax
        mov fs, ax
        cli
        mov eax, [fs:TIMER_VECTOR * 4]
        mov [old_timer], eax
        mov word [fs:TIMER_VECTOR * 4], timer_hook
        mov [fs:TIMER_VECTOR * 4 + 2], cs
        sti
        mov ecx, WAIT_LOOPS
.wait:
        cmp byte [timer_seen], 0
        jne .seen
        dec ecx
        jnz .wait
.seen:
        cli
        mov eax, [old_timer]
        mov [fs:TIMER_VECTOR * 4], eax
        sti
        mov dx, text_irq0_seen
        cmp byte [timer_seen], 0
        jne .print
        mov dx, text_irq0_missing
.print:
        jmp print

timer_hook:
        mov byte [cs:timer_seen], 1
        jmp far [cs:old_timer]

; ZF set when FFFF:0510 is 0000:0500, that is when the A20 gate is off.
a20_wraps:
        push ds
        push es
        xor ax, ax
        mov ds, ax
        dec ax
        mov es, ax
        mov bl, [0500h]
        mov bh, [es:0510h]
        mov byte [0500h], 55h
        mov byte [es:0510h], 0AAh
        cmp byte [0500h], 0AAh
        pushf
        mov [es:0510h], bh
        mov [0500h], bl
        popf
        pop es
        pop ds
        ret

print:
        mov ah, DOS_PRINT_STRING
        int 21h
        ret

print_space:
        mov dl, ' '
print_char:
        push ax
        mov [char_text], dl
        mov dx, char_text
        call print
        pop ax
        ret

print_line_end:
        mov dx, text_line_end
        jmp print

print_hex_word:
        push ax
        mov al, ah
        call print_hex_byte
        pop ax
print_hex_byte:
        push ax
        shr al, 4
        call print_hex_digit
        pop ax
print_hex_digit:
        push ax
        and al, 0Fh
        add al, '0'
        cmp al, '9'
        jbe .digit
        add al, 'A' - '0' - 10
.digit:
        mov dl, al
        call print_char
        pop ax
        ret

text_masks              db "masks $"
text_reload_full        db "counter 0 at the full count", 13, 10, "$"
text_reload_short       db "counter 0 at a short count", 13, 10, "$"
text_in_service         db "in service $"
text_timer_vectors      db "vectors 08h 09h 1Ch:$"
timer_vectors           db 08h, 09h, 1Ch
timer_vectors_end:
text_timer              db "timer $"
text_irq0_seen          db "IRQ 0 on vector 08h", 13, 10, "$"
text_irq0_missing       db "IRQ 0 not on vector 08h", 13, 10, "$"
text_a20_on             db "A20 on", 13, 10, "$"
text_a20_off            db "A20 off", 13, 10, "$"
text_vectors            db "vectors 50h-57h:$"
text_line_end           db 13, 10, "$"
char_text               db 0, "$"
old_timer               dd 0
timer_seen              db 0
