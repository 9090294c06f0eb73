; Hand-written loops that clear the 64000-byte frame from 32-bit protected
; mode through FS, for the pm32 DOS benchmark to measure clear_screen against
; in the same DOSBox run. Called from the compiler's code (cdecl: colour, then
; the selector of the linear segment on the stack; EBX ESI EDI EBP kept).
;
;   pm32_reference_clear_inline     16000 32-bit stores through FS in line,
;                                   FS loaded once: the form clear_screen has
;   pm32_reference_clear_unrolled   the same, eight stores per turn of the
;                                   loop, as the compiler unrolls the clear
;   pm32_reference_clear_rep_stosd  one block-fill instruction, for scale
;   pm32_reference_copy_rep_movsd   a 64000-byte buffer of the program into
;                                   the frame in one rep movsd through the
;                                   selector, as copy_to_frame copies it

BITS 32
SECTION .text

FRAME_LINEAR equ 0A0000h
FRAME_BYTES  equ 64000

global pm32_reference_clear_inline
pm32_reference_clear_inline:
    movzx eax, byte [esp + 4]
    imul eax, eax, 01010101h
    mov fs, [esp + 8]
    mov edx, FRAME_LINEAR
.store:
    mov [fs:edx], eax
    add edx, 4
    cmp edx, FRAME_LINEAR + FRAME_BYTES
    jne .store
    ret

global pm32_reference_clear_unrolled
pm32_reference_clear_unrolled:
    movzx eax, byte [esp + 4]
    imul eax, eax, 01010101h
    mov fs, [esp + 8]
    mov edx, FRAME_LINEAR
.store:
%assign at 0
%rep 8
    mov [fs:edx + at], eax
%assign at at + 4
%endrep
    add edx, 32
    cmp edx, FRAME_LINEAR + FRAME_BYTES
    jne .store
    ret

global pm32_reference_clear_rep_stosd
pm32_reference_clear_rep_stosd:
    push edi
    push es
    movzx eax, byte [esp + 12]
    imul eax, eax, 01010101h
    mov es, [esp + 16]
    mov edi, FRAME_LINEAR
    mov ecx, FRAME_BYTES / 4
    cld
    rep stosd
    pop es
    pop edi
    ret

global pm32_reference_copy_rep_movsd
pm32_reference_copy_rep_movsd:          ; (const void* buffer, uint16_t selector)
    push esi
    push edi
    push es
    mov esi, [esp + 16]
    mov es, [esp + 20]
    mov edi, FRAME_LINEAR
    mov ecx, FRAME_BYTES / 4
    cld
    rep movsd
    pop es
    pop edi
    pop esi
    ret

; No executable stack needed.
SECTION .note.GNU-stack noalloc noexec nowrite progbits
