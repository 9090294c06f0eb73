; The program starter run-in-dosbox uses in headless runs (nasm -f bin).
;
;   LAUNCH.COM D:\OUT.TXT D:\ERR.TXT D:\STATUS.TXT C:\PROGRAM.COM [arguments]
;
; DOSBox's shell redirects only standard output, and when it cannot start a
; program it prints a line on its screen and goes on as if nothing happened.
; This starter gives the program the first file as its standard output and
; the second as its standard error (DOS handles 1 and 2, inherited through
; EXEC), starts it with everything after its name as the command tail, and
; writes to the third file either "exit <code> <how>" (int 21h AH=4Dh: the
; exit code and 0 normal, 1 Ctrl-C, 2 critical error, 3 resident) or
; "exec <DOS error>" when DOS refused to start it. Its own exit status is the
; program's. The names are single words without spaces.

bits 16
cpu 8086
org 100h

COMMAND_TAIL    equ 80h         ; PSP: length byte, text, CR
PATH_BYTES      equ 80
DOS             equ 21h
DOS_RESIZE      equ 4Ah
DOS_CREATE      equ 3Ch
DOS_CLOSE       equ 3Eh
DOS_WRITE       equ 40h
DOS_FORCE_DUP   equ 46h
DOS_EXEC        equ 4B00h
DOS_RETURN_CODE equ 4Dh
DOS_EXIT        equ 4Ch
STDOUT          equ 1
STDERR          equ 2

start:
        mov sp, stack_top
        ; EXEC needs memory: keep only this image and its stack.
        mov bx, image_end - start + 100h + 15
        mov cl, 4
        shr bx, cl
        mov ah, DOS_RESIZE
        int DOS                         ; ES = our PSP at entry
        jc fail_setup

        mov si, COMMAND_TAIL + 1
        mov di, out_name
        call take_word
        mov di, err_name
        call take_word
        mov di, status_name
        call take_word
        mov di, program_path
        call take_word
        cmp byte [program_path], 0
        je fail_setup

        ; Everything after the program's name, its leading blank included,
        ; is the program's command tail, as the shell would have passed it.
        mov di, child_tail + 1
        xor cx, cx
.copy_tail:
        lodsb
        cmp al, 0Dh
        je .tail_done
        stosb
        inc cx
        cmp cx, 126
        jb .copy_tail
.tail_done:
        mov byte [di], 0Dh
        mov [child_tail], cl

        mov dx, out_name
        mov bx, STDOUT
        call redirect
        jc fail_setup
        mov dx, err_name
        mov bx, STDERR
        call redirect
        jc fail_setup

        mov [saved_sp], sp
        mov [saved_ss], ss
        mov ax, cs
        mov [block_tail + 2], ax
        mov [block_fcb1 + 2], ax
        mov [block_fcb2 + 2], ax
        mov es, ax
        mov bx, exec_block
        mov dx, program_path
        mov ax, DOS_EXEC
        int DOS
        ; EXEC may leave nothing but CS and IP as they were.
        cli
        mov bx, cs
        mov ds, bx
        mov es, bx
        mov ss, [saved_ss]
        mov sp, [saved_sp]
        sti
        jnc started

        ; DOS refused: "exec <error>", exit status 255.
        mov [return_code], ax
        mov di, status_text
        mov si, word_exec
        call append_string
        mov ax, [return_code]
        call append_decimal
        call write_status
        mov al, 0FFh
        jmp exit

started:
        mov ah, DOS_RETURN_CODE
        int DOS
        mov [return_code], ax
        mov di, status_text
        mov si, word_exit
        call append_string
        mov al, [return_code]           ; the exit code
        xor ah, ah
        call append_decimal
        mov al, ' '
        stosb
        mov al, [return_code + 1]       ; how it ended
        xor ah, ah
        call append_decimal
        call write_status
        mov al, [return_code]
exit:
        mov ah, DOS_EXIT
        int DOS

fail_setup:
        mov al, 0FEh
        jmp exit

; Copies the next blank-separated word at DS:SI to DS:DI, NUL-terminated;
; leaves SI on the blank or CR after it. Clobbers AL, DI.
take_word:
.skip:
        lodsb
        cmp al, ' '
        je .skip
        cmp al, 9
        je .skip
        dec si
        mov cx, PATH_BYTES - 1
.copy:
        lodsb
        cmp al, ' '
        je .end
        cmp al, 9
        je .end
        cmp al, 0Dh
        je .end
        stosb
        loop .copy
        inc si
.end:
        dec si
        mov byte [di], 0
        ret

; Creates the file named at DS:DX and makes handle BX refer to it.
; CF set if DOS refused. Clobbers AX, BX, CX.
redirect:
        push bx
        call create
        pop cx
        jc .done
        mov bx, ax
        push bx
        mov ah, DOS_FORCE_DUP
        int DOS
        pop bx
        pushf
        mov ah, DOS_CLOSE
        int DOS
        popf
.done:
        ret

; Creates (or empties) the file named at DS:DX: AX its handle, CF set if DOS
; refused. Clobbers CX.
create:
        xor cx, cx
        mov ah, DOS_CREATE
        int DOS
        ret

; Appends the NUL-terminated string at DS:SI to ES:DI.
append_string:
        lodsb
        test al, al
        jz .done
        stosb
        jmp append_string
.done:
        ret

; Appends AX in decimal to ES:DI. Clobbers AX, BX, CX, DX.
append_decimal:
        mov bx, 10
        xor cx, cx
.divide:
        xor dx, dx
        div bx
        push dx
        inc cx
        test ax, ax
        jnz .divide
.emit:
        pop ax
        add al, '0'
        stosb
        loop .emit
        ret

; Writes status_text up to DI, with a CR LF, to the status file.
write_status:
        mov al, 0Dh
        stosb
        mov al, 0Ah
        stosb
        mov cx, di
        sub cx, status_text
        push cx
        mov dx, status_name
        call create
        pop cx
        jc .done
        mov bx, ax
        mov dx, status_text
        mov ah, DOS_WRITE
        int DOS
        mov ah, DOS_CLOSE
        int DOS
.done:
        ret

word_exec:      db "exec ", 0
word_exit:      db "exit ", 0

exec_block:
        dw 0                            ; the program gets a copy of our environment
block_tail:     dw child_tail, 0
block_fcb1:     dw blank_fcb, 0
block_fcb2:     dw blank_fcb, 0
blank_fcb:      db 0, "           ", 0, 0, 0, 0

section .bss
out_name:       resb PATH_BYTES
err_name:       resb PATH_BYTES
status_name:    resb PATH_BYTES
program_path:   resb PATH_BYTES
child_tail:     resb 128
status_text:    resb 32
saved_sp:       resw 1
saved_ss:       resw 1
return_code:    resw 1
                resb 512
stack_top:
image_end:
