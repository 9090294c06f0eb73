; MEMSTATE.COM: prints the memory a program may leave taken or changed behind
; it, for the tests that run it before and after programs in one DOSBox
; session and compare (machine_state.asm prints the interrupt controllers,
; the timer and the A20 gate): DOS's largest free block, its chain of memory
; blocks (count, and paragraphs free in all), the XMS driver's free memory,
; and a sum over the interrupt vectors with the ones the DPMI host hooks
; (15h, 2Fh) in full. The sum leaves out 60h-67h, the vectors set aside for
; programs of their own (a test program takes one on purpose). With the argument "dos" it leaves out the XMS
; driver's memory, for a session in which a program keeps some on purpose.
;
; Build: nasm -f bin -o MEMSTATE.COM memory_state.asm

        cpu 386
        bits 16
        org 100h

DOS_ALLOCATE_MEMORY     equ 48h
DOS_RESIZE_MEMORY       equ 4Ah
DOS_LIST_OF_LISTS       equ 52h
DOS_PRINT_STRING        equ 09h
DOS_EXIT                equ 4Ch
MCB_SIGNATURE_LAST      equ 'Z'
MCB_OWNER               equ 1
MCB_SIZE                equ 3
XMS_INSTALLED_CHECK     equ 4300h
XMS_GET_ENTRY           equ 4310h
XMS_INSTALLED           equ 80h
XMS_QUERY_FREE          equ 08h
MOST_BLOCKS             equ 1000        ; a chain longer than this is broken
COMMAND_TAIL            equ 81h
USER_VECTORS_FIRST      equ 60h
USER_VECTORS_END        equ 68h

start:
        cld
        ; Its own block cut to its size first: DOS gives a .COM program all of
        ; the largest block.
        mov sp, stack_top
        mov ah, DOS_RESIZE_MEMORY
        mov bx, (stack_top - $$ + 100h + 15) >> 4
        int 21h
        mov dx, text_largest
        call print
        mov ah, DOS_ALLOCATE_MEMORY
        mov bx, 0FFFFh
        int 21h
        mov ax, bx
        call print_hex_word
        call print_line_end

        ; The chain from the first block (the word before the list of lists).
        mov ah, DOS_LIST_OF_LISTS
        int 21h
        mov ax, [es:bx - 2]
        xor cx, cx                      ; blocks
        xor edx, edx                    ; free paragraphs
.block:
        mov es, ax
        inc cx
        cmp cx, MOST_BLOCKS
        ja .broken
        movzx ebx, word [es:MCB_SIZE]
        cmp word [es:MCB_OWNER], 0
        jne .owned
        add edx, ebx
.owned:
        cmp byte [es:0], MCB_SIGNATURE_LAST
        je .chain_end
        cmp byte [es:0], 'M'
        jne .broken
        add ax, bx
        inc ax
        jmp .block
.broken:
        mov dx, text_broken
        call print
        jmp .xms
.chain_end:
        push edx
        mov dx, text_chain
        call print
        mov ax, cx
        call print_hex_word
        mov dx, text_free
        call print
        pop eax
        call print_hex_dword
        call print_line_end

.xms:
        cmp byte [COMMAND_TAIL + 1], 'd'
        je .vectors
        mov ax, XMS_INSTALLED_CHECK
        int 2Fh
        mov dx, text_no_xms
        cmp al, XMS_INSTALLED
        jne .xms_printed
        mov ax, XMS_GET_ENTRY
        int 2Fh
        mov [xms_entry], bx
        mov [xms_entry + 2], es
        mov ah, XMS_QUERY_FREE
        xor bl, bl
        call far [xms_entry]
        push dx
        push ax
        mov dx, text_xms
        call print
        pop ax
        call print_hex_word
        mov dx, text_xms_total
        call print
        pop ax
        call print_hex_word
        mov dx, text_kb_end
.xms_printed:
        call print

.vectors:
        mov dx, text_vectors
        call print
        xor ax, ax
        mov fs, ax
        xor si, si
        xor eax, eax
.vector:
        cmp si, USER_VECTORS_FIRST * 4
        jb .summed
        cmp si, USER_VECTORS_END * 4
        jb .skipped
.summed:
        add eax, [fs:si]
.skipped:
        add si, 4
        cmp si, 256 * 4
        jb .vector
        call print_hex_dword
        mov dx, text_hooked
        call print
        mov eax, [fs:15h * 4]
        call print_far
        call print_space
        mov eax, [fs:2Fh * 4]
        call print_far
        call print_line_end

        mov ax, DOS_EXIT << 8
        int 21h

; EAX = a far pointer: SSSS:OOOO.
print_far:
        push eax
        shr eax, 16
        call print_hex_word
        mov dl, ':'
        call print_char
        pop eax
        jmp print_hex_word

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

print_hex_dword:
        push eax
        shr eax, 16
        call print_hex_word
        pop eax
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

text_largest            db "DOS largest free block $"
text_chain              db "memory blocks $"
text_free               db ", free paragraphs $"
text_broken             db "memory block chain broken", 13, 10, "$"
text_no_xms             db "no XMS driver", 13, 10, "$"
text_xms                db "XMS largest free $"
text_xms_total          db " KB, free $"
text_vectors            db "vector sum $"
text_hooked             db ", 15h 2Fh $"
text_kb_end             db " KB"
text_line_end           db 13, 10, "$"
char_text               db 0, "$"
xms_entry               dd 0
        align 2
stack                   times 256 db 0
stack_top:
