; A minimal DPMI host for one 32-bit protected-mode program.
;
; DOS starts this file as an .EXE program (exe_header.inc) and loads only the
; host; the program's image follows it in the same file and the host reads it
; into memory above 1 MB (image_loader.inc). Linked to address 0 of its own
; segment (client.ld), the image starts with a header of four dwords: a magic number, its entry offset,
; the size of its memory (image, zeroed data and stack; the initial ESP) and
; the offset of the stack's guard area (stack_guard.inc), past the zeroed data.
;
; The host checks the processor and the FPU. Where a DPMI host is installed
; already, the program then runs as its client (dpmi_client.inc); with
; /resident this host stays in memory as one (resident_host.inc). Otherwise
; it checks for real mode, lays out the descriptor, interrupt and page
; tables, takes the memory above 1 MB, switches to protected mode and
; starts the program at privilege level 0 with interrupts on, CS = program
; code, DS = ES = program data (4 GB), SS = the program's
; guarded stack (all three based at the image), FS = GS = 0. The program reaches DOS and the BIOS through
; int 31h 0300h, and ends with int 21h AH = 4Ch; see interrupt_table.inc for
; what every other interrupt does.
;
; Build: nasm -f bin -DPROGRAM_IMAGE='"program.bin"' -o PROGRAM.COM host.asm

        cpu 386
        bits 16
HOST_ORIGIN             equ 100h - 20h  ; the .EXE header's 32 bytes, then the host at 100h
        org HOST_ORIGIN

%include "constants.inc"
%include "layouts.inc"
%include "zero_memory.inc"
%include "exe_header.inc"

; The client header at the image's start, as client.ld writes it.
struc client_header
        .magic          resd 1          ; IMAGE_MAGIC
        .entry          resd 1          ; the entry offset
        .memory_size    resd 1          ; image, zeroed data and stack: the initial ESP
        .guard_area     resd 1          ; the offset of the stack's guard area
        .zeroed_end     resd 1          ; the end of .bss, which the host zeroes
endstruc
IMAGE_MAGIC             equ 'P32I'
EXIT_STATUS_REFUSED     equ 1
HOST_BYTES_MOST         equ 10000h      ; the host's own offsets are 16-bit
ENTRY_STACK_BYTES       equ 200h        ; DOS's calls before the host's own stack
FPU_ABSENT_READING      equ 5A5Ah       ; no FPU status or control word reads so
FPU_CONTROL_CHECKED     equ 103Fh       ; the control word's infinity control and exception masks
FPU_CONTROL_AFTER_INIT  equ 003Fh       ; ... as FNINIT sets them

start:
        jmp entry

%include "descriptors.inc"
%include "interrupt_controller.inc"
%include "machine_state.inc"
%include "timer_rate.inc"
%include "task_gate_interrupts.inc"
%include "stack_guard.inc"
%include "extended_memory.inc"
%include "memory_blocks.inc"
%include "dos_memory.inc"
%include "image_loader.inc"
%include "mode_switch.inc"
%include "interrupt_table.inc"
%include "interrupt_vectors.inc"
%include "dpmi_services.inc"
%include "dpmi_service_table.inc"
%include "descriptor_queries.inc"
%include "exceptions.inc"
%include "dpmi_client.inc"
%include "resident_host.inc"
%ifndef CPU_PROBE
  %define CPU_PROBE "cpu_probe.inc"
%endif
%include CPU_PROBE
%ifndef FPU_PROBE
  %define FPU_PROBE "fpu_probe.inc"
%endif
%include FPU_PROBE

bits 16
; Until the processor check has passed, nothing but 8086 instructions.
entry:
        cld
        ; The decision of platform/dos/cpu_check.h, on its named bits.
        call probe_flags
        mov bx, message_not_386
        and ax, CPU_TOP_FLAGS
        cmp ax, CPU_TOP_FLAGS           ; 8086: bits 12-15 always read as 1
        je refuse_bx
        test dx, CPU_FLAGS_FROM_386     ; 80286 in real mode: bits 12-14 always read as 0
        jz refuse_bx
        call probe_machine_status
        mov [machine_status], al
        ; The program's code uses the x87: a floating-point unit must answer.
        call probe_fpu
        mov bx, message_no_fpu
        test al, al                     ; FNINIT clears the exception and stack bits
        jnz refuse_bx
        and dx, FPU_CONTROL_CHECKED
        cmp dx, FPU_CONTROL_AFTER_INIT
        jne refuse_bx
        call save_caller_registers      ; the 8086 code above changed low halves only

        ; Where DOS loaded us, and where the program's memory ends.
        mov ax, cs
        mov [real_mode_code_segment], ax
        mov [program_psp], ax
        movzx eax, ax
        shl eax, 4
        mov [host_linear], eax
        call open_program_file
        jc refuse_closing
        mov dx, message_no_image
        cmp dword [image_header + client_header.magic], IMAGE_MAGIC
        jne refuse_closing
        mov ecx, [image_header + client_header.memory_size]
        cmp ecx, IMAGE_FILE_SIZE
        jb refuse_closing
        test cl, 0Fh
        jnz refuse_closing
        mov ebx, [image_header + client_header.guard_area]
        cmp ebx, IMAGE_FILE_SIZE
        jb refuse_closing
        add ebx, GUARD_AREA_BYTES
        jc refuse_closing
        cmp ebx, ecx
        jae refuse_closing
        mov ebx, [image_header + client_header.zeroed_end]
        cmp ebx, IMAGE_FILE_SIZE        ; .bss lies between the file's bytes and the heap
        jb refuse_closing
        cmp ebx, [image_header + client_header.guard_area]
        ja refuse_closing
        mov bx, cs
        mov [program_paragraph], bx     ; real mode's DS and ES: the PSP
        call run_under_installed_host   ; returns where none answers
        test byte [machine_status], CR0_PROTECTION ; protection on: a V86 monitor runs DOS
        mov dx, message_v86
        jnz refuse_closing
        mov eax, [host_linear]
        lea edx, [eax + host_end + PAGE_BYTES - 1] ; the page tables follow the host
        and edx, -PAGE_BYTES
        mov [page_directory_linear], edx
        mov ebx, edx
        shr ebx, 4
        mov [transfer_segment], bx      ; ... and are the image's way up until built
        push edx
        call find_extended_memory
        pop edx
        mov eax, [page_table_count]
        add eax, PAGING_EXTRA_PAGES     ; the directory, a scratch table and page
        shl eax, 12
        add edx, eax
        shr edx, 4
        mov [rm_stack_segment], dx      ; the host's real-mode stack follows them
        add edx, RM_STACK_BYTES / 16
        movzx ebx, word [PSP_MEMORY_TOP]
        cmp edx, ebx
        mov dx, message_no_memory
        ja refuse_closing

        ; Off DOS's stack, which may lie inside the program's memory.
        cli
        mov ss, [rm_stack_segment]
        mov sp, RM_STACK_BYTES
        sti
        ; The rest of conventional memory back to DOS, for 0100h to hand out.
        mov bx, [rm_stack_segment]
        add bx, RM_STACK_BYTES >> 4
        mov ax, cs
        sub bx, ax
        mov ah, DOS_RESIZE_MEMORY
        push cs
        pop es
        int INT_DOS
        push cs
        pop es
        mov eax, [host_linear]
        mov bx, gdt + SEL_HOST_CODE
        call set_descriptor_base
        mov bx, gdt + SEL_HOST_DATA
        call set_descriptor_base
        mov bx, gdt + SEL_HOST_CODE16
        call set_descriptor_base
        mov bx, gdt + SEL_REAL_DATA
        call set_descriptor_base
        lea edx, [eax + gdt]
        mov [gdtr + table_register.base], edx
        lea edx, [eax + idt]
        mov [pm_idtr + table_register.base], edx

        ; A resident host answers for programs run later: this one's image
        ; stays unread.
        cmp byte [resident_requested], 0
        je .run_here
        call close_program_file
        call set_up_fault_tasks
        jmp go_resident
.run_here:
        ; Before the pool is taken: a critical error's Abort while the image
        ; is read ends the program through the host's restore too.
        call save_machine
        call take_extended_memory
        call load_program_image
        jc refuse_releasing
        call close_program_file

        mov eax, [image_linear]
        mov bx, gdt + SEL_PROGRAM_CODE
        call set_descriptor_base
        mov bx, gdt + SEL_PROGRAM_DATA
        call set_descriptor_base
        mov eax, [image_header + client_header.memory_size]
        dec eax
        mov bx, gdt + SEL_PROGRAM_CODE
        call set_descriptor_byte_limit
        ; Data reaches all 4 GB from the program's base: memory above 1 MB
        ; (0501h) is then plain pointers of the program's.
        mov word [gdt + SEL_PROGRAM_DATA + descriptor.limit_low], 0FFFFh
        or byte [gdt + SEL_PROGRAM_DATA + descriptor.flags_limit_high], FLAG_GRANULARITY_4K | 0Fh
        mov edx, [image_header + client_header.guard_area]
        mov eax, [image_linear]
        call set_up_stack_guard

        cli
        call move_master_irqs
        mov eax, [image_header + client_header.memory_size]
        mov [pm_stack], eax
        mov word [pm_stack + far_pointer32.selector], SEL_PROGRAM_STACK
        mov dword [pm_continue], start_program
        jmp to_protected_mode

; DX -> message: the pool back, the file closed, then as below.
refuse_releasing:
        push dx
        call release_extended_memory
        pop dx
refuse_closing:
        push dx
        call close_program_file
        pop dx
        jmp refuse
; DX (or BX) -> message. Nothing has been changed yet.
refuse_bx:
        mov dx, bx
refuse:
        mov ah, DOS_PRINT_STRING
        int INT_DOS
        call restore_caller_upper_halves
        mov ax, (DOS_EXIT << 8) | EXIT_STATUS_REFUSED
        int INT_DOS

bits 32
; In protected mode on the program's empty stack, DS = ES = host data.
start_program:
        call load_program_task
        mov ax, SEL_PROGRAM_DATA
        mov es, ax
        xor eax, eax
        mov edi, IMAGE_FILE_SIZE        ; zero .bss; the heap and the stack are left as they are
        mov ecx, [image_header + client_header.zeroed_end]
        sub ecx, edi
        ZERO_BYTES
        push dword FLAG_INTERRUPT | 2
        push dword SEL_PROGRAM_CODE
        push dword [image_header + client_header.entry]
        mov ax, SEL_PROGRAM_DATA
        mov ds, ax
        mov es, ax
        xor eax, eax
        mov fs, ax
        mov gs, ax
        xor ebx, ebx
        xor ecx, ecx
        xor edx, edx
        xor esi, esi
        xor edi, edi
        xor ebp, ebp
        iretd

message_not_386         db "DPMI host: this program needs a 386 or later processor", 13, 10, "$"
message_no_fpu          db "DPMI host: this program needs a floating-point unit (an 80387 or later)", 13, 10, "$"
message_v86             db "DPMI host: DOS runs in virtual-8086 mode under a memory manager, and this host needs real mode", 13, 10, "$"
message_no_memory       db "DPMI host: not enough conventional memory", 13, 10, "$"
message_no_image        db "DPMI host: no program image in this file", 13, 10, "$"

; The host's variables.
fpu_reading             dw 0
machine_status          db 0            ; the MSW's low byte at the start
host_linear             dd 0
image_linear            dd 0
program_paragraph       dw 0            ; real-mode paragraph of the program's base
rm_stack_segment        dw 0
rm_idtr                 times table_register_size db 0
pm_stack                times far_pointer32_size db 0 ; SS:ESP in protected mode while real mode runs
pm_continue             dd 0
rm_continue             dw 0
rm_stack_top            dw RM_STACK_BYTES ; where real mode starts on the host's stack
rm_target               dd 0            ; the real-mode handler being called
rm_vector               db 0
rm_interrupt_kind       db 0            ; INTERRUPT_SOFTWARE or INTERRUPT_HARDWARE
exit_status             db 0
exit_message            dw 0
rm_regs                 times rm_call_size db 0
rm_stack_word_count     dw 0
rm_stack_words          times DPMI_HOST_STACK_WORDS_MOST dw 0
message_buffer          times 128 db 0

        align 16
entry_stack             times ENTRY_STACK_BYTES db 0
entry_stack_top:
        align 16
host_end:
HOST_FILE_BYTES         equ host_end - $$
HOST_END_OFFSET         equ HOST_ORIGIN + HOST_FILE_BYTES

        ; A host past its 16-bit offsets cannot work: refuse to build it.
        times -((host_end - $$) > HOST_BYTES_MOST) db 0
        ; Nor one whose client path's transfer buffer (dpmi_client.inc), right
        ; after it, would leave its 64 KB segment.
        times -((HOST_END_OFFSET + IMAGE_CHUNK_BYTES) > HOST_BYTES_MOST) db 0

image:
        incbin PROGRAM_IMAGE
image_file_end:
IMAGE_FILE_OFFSET       equ image - $$
IMAGE_FILE_SIZE         equ image_file_end - image
