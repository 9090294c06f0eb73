; The yardstick of the real-mode bitmap benchmark that reference_loops.asm
; does not have: 64000 bytes of one colour at offset 0 of a segment in one
; rep stosd. 16-bit real mode; called from the compiler's code (32-bit call
; and return, arguments in EAX and EDX, EBX ESI EDI EBP kept).
;   reference_fill_rep_stosd      (uint16_t segment, uint8_t colour)

BITS 16
SECTION .text

FILL_DWORDS equ 16000

global reference_fill_rep_stosd
reference_fill_rep_stosd:
    push edi
    push es
    mov es, ax
    mov al, dl
    mov ah, dl
    mov dx, ax
    shl eax, 16
    mov ax, dx
    xor edi, edi
    mov ecx, FILL_DWORDS
    cld
    a32 rep stosd
    pop es
    pop edi
    o32 ret

SECTION .note.GNU-stack noalloc noexec nowrite progbits
