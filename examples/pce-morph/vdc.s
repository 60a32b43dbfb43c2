; The video chip (VDC) and the colour encoder (VCE), reached through their
; ports only: a register chosen at $0000, its word written at $0002 (low)
; and $0003 (high, which writes it). C calls these with cc65's fastcall
; convention: the last argument in A and X, the others on the C stack.
        .setcpu "HuC6280"
        .export _vdc_set, _vdc_data, _vdc_clear, _vce_colour, _screen_line
        .importzp sp, ptr1, tmp1, tmp2, tmp3, tmp4
        .import popa, popax, incsp8

VDC_SELECT = $0000
VDC_LOW    = $0002
VDC_HIGH   = $0003
VCE_INDEX  = $0402
VCE_DATA   = $0404
; The registers: the write and read addresses, and the data.
MAWR = 0
MARR = 1
VRW  = 2

        .segment "ZEROPAGE"
; The line's pixel, its end, its steps (1 or -1, as $FF), its longer axis
; (steep where it is y) and its error, as line.c's.
line_x: .res 1
line_y: .res 1
end_x:  .res 1
end_y:  .res 1
step_x: .res 1
step_y: .res 1
along:  .res 1
across: .res 1
error:  .res 1
count:  .res 1
steep:  .res 1
tiles:  .res 1

        .segment "ZEROS"
zeros:  .res 256, 0

        .code

; void vdc_set(unsigned char reg, unsigned int value)
_vdc_set:
        sta tmp1
        stx tmp2
        jsr popa
        sta a:VDC_SELECT
        lda tmp1
        sta a:VDC_LOW
        lda tmp2
        sta a:VDC_HIGH
        rts

; void vdc_data(unsigned int word): the word at the write address, which
; then steps on.
_vdc_data:
        st0 #VRW
        sta a:VDC_LOW
        stx a:VDC_HIGH
        rts

; void vdc_clear(unsigned int address, unsigned char pages): 128 words of 0
; a page from address on, 256 bytes at a time by a block move.
_vdc_clear:
        sta tmp3
        jsr popax
        st0 #MAWR
        sta a:VDC_LOW
        stx a:VDC_HIGH
        st0 #VRW
@page:  tia zeros, VDC_LOW, 256
        dec tmp3
        bne @page
        rts

; void vce_colour(unsigned int index, unsigned int grb): the colour of an
; entry, 3 bits each of green, red and blue from bit 8 down.
_vce_colour:
        sta tmp1
        stx tmp2
        jsr popax
        sta VCE_INDEX
        stx VCE_INDEX+1
        lda tmp1
        sta VCE_DATA
        lda tmp2
        sta VCE_DATA+1
        rts

; void screen_line(void *screen, int x0, int y0, int x1, int y1): the line
; from (x0, y0) to (x1, y1), within 256 x 224, by the line rule of
; wireframe/line.h (line.c's steps, a byte each), on the bitmap whose tiles
; start at the word address screen points at (a multiple of 2048).
_screen_line:
        sta end_y
        ldy #0
        lda (sp),y
        sta end_x
        ldy #2
        lda (sp),y
        sta line_y
        ldy #4
        lda (sp),y
        sta line_x
        ldy #6
        lda (sp),y
        sta ptr1
        iny
        lda (sp),y
        sta ptr1+1
        ldy #1
        lda (ptr1),y
        sta tiles
        jsr incsp8
        lda end_x               ; dx and the step across
        sec
        sbc line_x
        beq @x_back
        bcs @x_on
        eor #$FF
        inc a
@x_back:
        ldy #$FF
        bra @x_done
@x_on:  ldy #1
@x_done:
        sta tmp1
        sty step_x
        lda end_y               ; dy and the step down
        sec
        sbc line_y
        beq @y_back
        bcs @y_on
        eor #$FF
        inc a
@y_back:
        ldy #$FF
        bra @y_done
@y_on:  ldy #1
@y_done:
        sta tmp2
        sty step_y
        lda tmp1                ; the longer axis, the steps along it
        cmp tmp2
        bcc @steep
        sta along
        lda tmp2
        sta across
        stz steep
        bra @start
@steep: sta across
        lda tmp2
        sta along
        lda #1
        sta steep
@start: lda along
        sta count
        lsr
        sta error
        jsr plot
@step:  lda count
        beq @done
        lda error
        sec
        sbc across
        bcs @straight
        adc along               ; passed halfway: a step across too
        sta error
        lda line_x
        clc
        adc step_x
        sta line_x
        lda line_y
        clc
        adc step_y
        sta line_y
        bra @plot
@straight:
        sta error
        lda steep
        bne @down
        lda line_x
        clc
        adc step_x
        sta line_x
        bra @plot
@down:  lda line_y
        clc
        adc step_y
        sta line_y
@plot:  jsr plot
        dec count
        bra @step
@done:  rts

; Pixel (line_x, line_y): plane 0 of 32 tiles a row, 16 words each, a row
; of 8 pixels in a word's low byte, the leftmost in bit 7, so in word
; tiles + (y & ~7) * 64 + (x & ~7) * 2 + (y & 7); read, marked and written
; back.
plot:   lda line_y
        and #$F8
        lsr
        lsr
        sta tmp3
        lda line_x
        and #$F8
        asl                     ; x's bit 7 to the carry, for the high byte
        sta tmp4
        lda line_y
        and #7
        ora tmp4
        sta tmp4
        lda tmp3
        adc tiles
        tax
        st0 #MARR
        lda tmp4
        sta a:VDC_LOW
        stx a:VDC_HIGH
        st0 #VRW
        lda line_x
        and #7
        tay
        lda bits,y
        ora a:VDC_LOW
        tay
        st0 #MAWR
        lda tmp4
        sta a:VDC_LOW
        stx a:VDC_HIGH
        st0 #VRW
        sty a:VDC_LOW
        st2 #0
        rts


        .rodata
bits:   .byte $80, $40, $20, $10, $08, $04, $02, $01
