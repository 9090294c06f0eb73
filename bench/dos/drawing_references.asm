; Hand-written loops that do the drawing routines' own stores in the library's
; own form, for the DOS drawing benchmark to measure the routines against in
; the same DOSBox run: the same algorithm and order as the routine, and one
; call per pixel of ref_put_pixel, which checks the pixel against the frame,
; forms its offset as (y << 8) + (y << 6) + x and hands it on to a far_pokeb
; of its own with register arguments. That is the shortest the library's path
; can be while every pixel goes through put_pixel_ns and far_pokeb.
;
; ref_put_pixel takes its arguments as the compiled put_pixel_ns does, x in
; AX, y in DX, the colour in CL, and keeps the ordinary contract of a call, AX
; CX DX not kept, so each loop reloads all three. (The library's own callers
; are compiled with put_pixel_ns and far_pokeb in view and reload only what
; those two really change.) Assembled twice: with SPLIT_FAR_ADDRESS defined,
; far_pokeb takes segment and offset apart (the integer-only target);
; otherwise one 32-bit far address (large, small).
;
; 16-bit real mode; each reference is called from the compiler's code as the
; routine it stands beside: 32-bit call and return, the first three arguments
; in EAX EDX ECX and the rest on the stack, EBX ESI EDI EBP kept. Circles that
; do not lie inside the frame are the one thing left out: the references draw
; nothing for them, and the benchmark draws none.

BITS 16
SECTION .text

SCREEN_WIDTH  equ 320
SCREEN_HEIGHT equ 200
FRAME_SEGMENT equ 0A000h

; Room for each reference's own values below the saved registers.
LOCALS equ 20
%define arg4 esp + LOCALS + 20
%define arg5 esp + LOCALS + 24

%macro enter_reference 0
    push ebp
    push esi
    push edi
    push ebx
    sub esp, LOCALS
%endmacro

%macro leave_reference 0
    add esp, LOCALS
    pop ebx
    pop edi
    pop esi
    pop ebp
    o32 ret
%endmacro

; One pixel: x, y, colour (a word whose low byte is the colour).
%macro put 3
    mov ax, %1
    mov dx, %2
    mov cx, %3
    call ref_put_pixel
%endmacro

; AX = x, DX = y, CL = colour.
ref_put_pixel:
    cmp ax, SCREEN_WIDTH
    jae .outside
    cmp dx, SCREEN_HEIGHT
    jae .outside
    shl dx, 6
    add ax, dx
    shl dx, 2
    add dx, ax
%ifdef SPLIT_FAR_ADDRESS
    mov ax, FRAME_SEGMENT
%else
    movzx eax, dx
    or eax, FRAME_SEGMENT << 16
    mov dl, cl
%endif
    jmp ref_far_pokeb
.outside:
    ret

%ifdef SPLIT_FAR_ADDRESS
; AX = segment, DX = offset, CL = the byte.
ref_far_pokeb:
    mov fs, ax
    movzx edx, dx
    mov [fs:edx], cl
    ret
%else
; EAX = segment:offset, DL = the byte.
ref_far_pokeb:
    ror eax, 16
    mov fs, ax
    shr eax, 16
    mov [fs:eax], dl
    ret
%endif

; Cuts a run's last coordinate at the frame's edge, as the library does.
%macro cut 2
    cmp %1, %2
    jbe %%kept
    mov %1, %2
%%kept:
%endmacro

; Orders two coordinates, the smaller first.
%macro order 2
    cmp %1, %2
    jbe %%ordered
    xchg %1, %2
%%ordered:
%endmacro

; reference_fill_rect(x1, y1, x2, y2, colour): row by row from the top, each
; row from left to right.
global reference_fill_rect
reference_fill_rect:
    enter_reference
    mov bx, [arg4]
    order ax, cx
    order dx, bx
    cut cx, SCREEN_WIDTH - 1
    cut bx, SCREEN_HEIGHT - 1
    mov [esp + 0], ax          ; left
    mov [esp + 2], bx          ; last row
    mov di, cx                 ; last column
    mov bx, dx                 ; row
    movzx bp, byte [arg5]
    cmp bx, [esp + 2]
    ja .done
.row:
    mov si, [esp + 0]
    cmp si, di
    ja .next_row
.column:
    put si, bx, bp
    inc si
    cmp si, di
    jbe .column
.next_row:
    inc bx
    cmp bx, [esp + 2]
    jbe .row
.done:
    leave_reference

; reference_draw_hline(y, x1, x2, colour): left to right.
global reference_draw_hline
reference_draw_hline:
    enter_reference
    order dx, cx
    cmp ax, SCREEN_HEIGHT
    jae .done
    cut cx, SCREEN_WIDTH - 1
    mov bx, ax
    mov si, dx
    mov di, cx
    movzx bp, byte [arg4]
    cmp si, di
    ja .done
.column:
    put si, bx, bp
    inc si
    cmp si, di
    jbe .column
.done:
    leave_reference

; reference_draw_vline(x, y1, y2, colour): top to bottom.
global reference_draw_vline
reference_draw_vline:
    enter_reference
    order dx, cx
    cmp ax, SCREEN_WIDTH
    jae .done
    cut cx, SCREEN_HEIGHT - 1
    mov bx, ax
    mov si, dx
    mov di, cx
    movzx bp, byte [arg4]
    cmp si, di
    ja .done
.row:
    put bx, si, bp
    inc si
    cmp si, di
    jbe .row
.done:
    leave_reference

; reference_draw_rect(x1, y1, x2, y2, colour): top and bottom edge column by
; column, then left and right edge row by row.
global reference_draw_rect
reference_draw_rect:
    enter_reference
    mov bx, [arg4]
    order ax, cx
    order dx, bx
    mov [esp + 0], ax          ; left
    mov [esp + 2], cx          ; right
    mov [esp + 4], dx          ; top
    mov [esp + 6], bx          ; bottom
    movzx bp, byte [arg5]
    mov si, ax
    mov di, cx
    cut di, SCREEN_WIDTH - 1
    mov bx, dx
    cmp si, di
    ja .sides
.column:
    put si, bx, bp
    put si, [esp + 6], bp
    inc si
    cmp si, di
    jbe .column
.sides:
    mov si, [esp + 4]
    mov di, [esp + 6]
    cut di, SCREEN_HEIGHT - 1
    cmp si, di
    ja .done
.row:
    put [esp + 0], si, bp
    put [esp + 2], si, bp
    inc si
    cmp si, di
    jbe .row
.done:
    leave_reference

; One walk of a line, all pixels but the end point: BX the major and DI the
; minor coordinate, ESI the error term, BP the count; the arguments name the
; registers that hold x and y.
%macro walk 2
    test bp, bp
    jz .end_point
%%step:
    put %1, %2, [esp + 4]
    test esi, esi
    js %%minor_kept
    add di, [esp + 8]
    sub esi, [esp + 12]
%%minor_kept:
    add bx, [esp + 6]
    add esi, [esp + 16]
    dec bp
    jnz %%step
    jmp .end_point
%endmacro

; reference_draw_line(x1, y1, x2, y2, colour). The error term is 32 bits
; wide, which gives the library's pixels for every length.
global reference_draw_line
reference_draw_line:
    enter_reference
    mov bx, [arg4]
    mov [esp + 0], cx          ; x2
    mov [esp + 2], bx          ; y2
    movzx si, byte [arg5]
    mov [esp + 4], si          ; colour
    mov word [esp + 6], 1      ; x step
    sub cx, ax
    ja .x_delta
    neg cx
    mov word [esp + 6], -1
.x_delta:
    mov word [esp + 8], 1      ; y step
    sub bx, dx
    ja .y_delta
    neg bx
    mov word [esp + 8], -1
.y_delta:
    cmp bx, cx
    ja .y_is_major
    mov bp, cx                 ; D
    mov cx, bx                 ; d
    mov bx, ax                 ; major coordinate
    mov di, dx                 ; minor coordinate
    call .error_terms
    walk bx, di
.y_is_major:
    mov bp, bx                 ; D
    mov bx, dx
    mov di, ax
    mov ax, [esp + 6]          ; the steps exchanged
    xchg ax, [esp + 8]
    mov [esp + 6], ax
    call .error_terms
    walk di, bx
.end_point:
    put [esp + 0], [esp + 2], [esp + 4]
    leave_reference
; BP = D, CX = d: 2D, 2d and the error term 2d - 2D. A near call: the
; locals lie two bytes further up here.
.error_terms:
    movzx ecx, cx
    add ecx, ecx
    mov [esp + 2 + 16], ecx
    mov esi, ecx
    movzx ecx, bp
    add ecx, ecx
    mov [esp + 2 + 12], ecx
    sub esi, ecx
    ret

; Whether the circle x0 = AX, y0 = DX, r = CX lies inside the frame: r <= x0,
; x0 + r <= 319, r <= y0, y0 + r <= 199. Jumps to %1 if not. Keeps AX CX DX.
%macro inside_frame_or 1
    cmp cx, ax
    ja %1
    mov bx, ax
    add bx, cx
    jc %1
    cmp bx, SCREEN_WIDTH - 1
    ja %1
    cmp cx, dx
    ja %1
    mov bx, dx
    add bx, cx
    jc %1
    cmp bx, SCREEN_HEIGHT - 1
    ja %1
%endmacro

; reference_draw_circle(x0, y0, r, colour): one quadrant from (0, r) to
; (r, 0) mirrored into four, in 16-bit signed values. SI = dx, DI = dy,
; BP = the error term.
global reference_draw_circle
reference_draw_circle:
    enter_reference
    inside_frame_or .done
    mov [esp + 0], ax          ; x0
    mov [esp + 2], dx          ; y0
    movzx bx, byte [arg4]
    mov [esp + 4], bx          ; colour
    xor si, si
    mov di, cx
    mov bp, 2
    sub bp, cx
    sub bp, cx
.pass:
    mov ax, [esp + 2]
    add ax, di
    mov [esp + 6], ax          ; below
    mov ax, [esp + 2]
    sub ax, di
    mov [esp + 8], ax          ; above
    mov bx, [esp + 0]
    add bx, si                 ; right
    put bx, [esp + 6], [esp + 4]
    put bx, [esp + 8], [esp + 4]
    mov bx, [esp + 0]
    sub bx, si                 ; left
    put bx, [esp + 6], [esp + 4]
    put bx, [esp + 8], [esp + 4]
    mov ax, bp
    add ax, di
    test ax, ax
    jle .no_vertical_step
    dec di
    inc bp
    sub bp, di
    sub bp, di
.no_vertical_step:
    cmp si, bp
    jle .no_horizontal_step
    inc si
    add bp, si
    add bp, si
    inc bp
.no_horizontal_step:
    test di, di
    jns .pass
.done:
    leave_reference

; reference_fill_circle_outside(x0, y0, r, colour): the bounding square row
; by row, each row left to right, every pixel whose squared distance is at
; least r * r, all in unsigned 16-bit values. BX = row, SI = column.
global reference_fill_circle_outside
reference_fill_circle_outside:
    enter_reference
    inside_frame_or .done
    mov [esp + 0], ax          ; x0
    mov [esp + 2], dx          ; y0
    movzx bx, byte [arg4]
    mov [esp + 4], bx          ; colour
    mov bx, ax
    sub bx, cx
    mov [esp + 6], bx          ; left
    mov bx, ax
    add bx, cx
    mov [esp + 8], bx          ; right
    mov bx, dx
    add bx, cx
    mov [esp + 10], bx         ; bottom
    mov ax, cx
    imul ax, cx
    mov [esp + 12], ax         ; r * r
    mov bx, dx
    sub bx, cx                 ; top
.row:
    mov ax, [esp + 2]
    sub ax, bx
    imul ax, ax
    mov [esp + 14], ax         ; the row's squared distance
    mov si, [esp + 6]
.column:
    mov ax, [esp + 0]
    sub ax, si
    imul ax, ax
    add ax, [esp + 14]
    cmp ax, [esp + 12]
    jb .inside
    put si, bx, [esp + 4]
.inside:
    inc si
    cmp si, [esp + 8]
    jbe .column
    inc bx
    cmp bx, [esp + 10]
    jbe .row
.done:
    leave_reference

SECTION .note.GNU-stack noalloc noexec nowrite progbits
