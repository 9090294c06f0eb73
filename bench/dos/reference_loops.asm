; Hand-written loops that clear or fill the 64000-byte frame, for the DOS
; benchmarks to measure the library's routines against in the same DOSBox
; run. 16-bit real mode; called from the compiler's code (32-bit call and
; return, first argument in EAX, EBX ESI EDI EBP kept).
;
; Each stores the same words or bytes as the routine it stands beside:
;   reference_clear_call_far      one call per word, the far address
;                                 (segment:offset) in one 32-bit register,
;                                 as far_pokew takes it on large and small
;   reference_clear_call_split    one call per word, segment and offset in
;                                 two registers, the shortest call there is
;   reference_clear_inline        the word stores in line, no call
;   reference_clear_rep_stosw     one block-fill instruction, for scale
;   reference_fill_call_far       one call per byte over the whole frame, the
;                                 far address in one register, as fill_rect
;                                 stores through far_pokeb
;   reference_copy_rep_movsw      the 64000 bytes at offset 0 of the segment
;                                 in AX into the frame in one rep movsw, as
;                                 copy_to_frame copies a back buffer

BITS 16
SECTION .text

FRAME_SEGMENT equ 0A000h
FRAME_WORDS   equ 32000
FRAME_BYTES   equ 64000

%macro fill_word_from_al 0
    mov ah, al
%endmacro

global reference_clear_call_far
reference_clear_call_far:
    push esi
    fill_word_from_al
    mov dx, ax
    mov esi, FRAME_SEGMENT << 16
    mov cx, FRAME_WORDS
.store:
    call store_word_far
    add si, 2
    loop .store
    pop esi
    o32 ret

; ESI = segment:offset, DX = the word; ESI kept.
store_word_far:
    ror esi, 16
    mov fs, si
    ror esi, 16
    mov [fs:si], dx
    ret

global reference_clear_call_split
reference_clear_call_split:
    push ebx
    push edi
    fill_word_from_al
    mov bx, FRAME_SEGMENT
    xor di, di
    mov cx, FRAME_WORDS
.store:
    call store_word_split
    add di, 2
    loop .store
    pop edi
    pop ebx
    o32 ret

; BX = segment, DI = offset, AX = the word.
store_word_split:
    mov fs, bx
    mov [fs:di], ax
    ret

global reference_clear_inline
reference_clear_inline:
    push edi
    fill_word_from_al
    mov dx, FRAME_SEGMENT
    mov fs, dx
    xor di, di
    mov cx, FRAME_WORDS
.store:
    mov [fs:di], ax
    add di, 2
    loop .store
    pop edi
    o32 ret

global reference_clear_rep_stosw
reference_clear_rep_stosw:
    push edi
    fill_word_from_al
    mov dx, FRAME_SEGMENT
    mov es, dx
    xor di, di
    mov cx, FRAME_WORDS
    cld
    rep stosw
    push ds
    pop es
    pop edi
    o32 ret

global reference_fill_call_far
reference_fill_call_far:
    push esi
    mov dl, al
    mov esi, FRAME_SEGMENT << 16
    mov cx, FRAME_BYTES
.store:
    call store_byte_far
    inc si
    loop .store
    pop esi
    o32 ret

; ESI = segment:offset, DL = the byte; ESI kept.
store_byte_far:
    ror esi, 16
    mov fs, si
    ror esi, 16
    mov [fs:si], dl
    ret

global reference_copy_rep_movsw
reference_copy_rep_movsw:
    push esi
    push edi
    push ds
    push es
    mov dx, FRAME_SEGMENT
    mov es, dx
    mov ds, ax
    xor si, si
    xor di, di
    mov cx, FRAME_WORDS
    cld
    rep movsw
    pop es
    pop ds
    pop edi
    pop esi
    o32 ret

SECTION .note.GNU-stack noalloc noexec nowrite progbits
