; MORPH.PCE's bitmap in RAM (bitmap.h): the box the wireframe can reach,
; 22 tiles across and 20 down from pixel (40, 40), as plane 1 of the video
; chip's tiles, the row r of every tile (r from 0 to 7) a run of 440 bytes,
; the tiles in rows of 22. Each run goes to video memory by one block move,
; the chip stepping 32 words a write: the bitmap's tiles lie 32 words apart
; there, and the other bitmap's between them.
        .setcpu "HuC6280"
        .export _bitmap_clear, _bitmap_wireframe, _bitmap_copy
        .import _pce_frame
        .importzp ptr1

; As bitmap.h's; the bitmap is the room at the start of _pce_frame.
DRAWN_LEFT   = 40
DRAWN_TOP    = 40
DRAWN_HEIGHT = 160
COLUMNS      = 22
RUN          = COLUMNS * DRAWN_HEIGHT / 8
BYTES        = RUN * 8
bitmap       = _pce_frame
; The grid's vertices, 21 a row, 2 bytes each (x, y).
GRID_COLUMNS = 21
GRID_ROWS    = 17

; The zero page's own address, which an absolute address must name.
ZERO_PAGE  = $2000
VDC_SELECT = $0000
VDC_LOW    = $0002
VDC_HIGH   = $0003
MAWR = 0
VRW  = 2

        .segment "ZEROPAGE"
; The line's ends, its longer and shorter sides, its error and pixels left;
; its pixel is in the byte at (row),y, its bit the place of the routine's
; copy.
x0:     .res 1
y0:     .res 1
x1:     .res 1
y1:     .res 1
along:  .res 1
across: .res 1
error:  .res 1
count:  .res 1
row:    .res 2
entry:  .res 2
; The walk over the grid: the first vertex of the chain, the link's first
; vertex, the step to its second in bytes, and what is left.
chain:  .res 2
links:  .res 1
chains: .res 1
link:   .res 1

        .code

; void bitmap_clear(void): every byte of the bitmap 0, by a block move of
; the first zero byte along the rest.
_bitmap_clear:
        stz bitmap
        tii bitmap, bitmap+1, BYTES-1
        rts

; void bitmap_copy(unsigned int tiles): the bitmap into video memory, the
; tiles' first word at the word address tiles, each run's row of every tile
; 32 words apart. The data port's low byte, plane 0, stays 0: a write to
; its high byte writes the word. The address is set with the interrupt
; masked, which selects the data port again as it leaves (crt0.s).
_bitmap_copy:
        sta ptr1
        stx ptr1+1
        .repeat 8, r
        sei
        st0 #MAWR
        lda ptr1
        ora #r
        sta a:VDC_LOW
        lda ptr1+1
        sta a:VDC_HIGH
        st0 #VRW
        st1 #0
        cli
        tin bitmap + r * RUN, VDC_HIGH, RUN
        .endrep
        rts

; void bitmap_wireframe(const struct camera_point *grid): the lines of each
; vertex to its right and its lower neighbour, the rows first, then the
; columns, as frame_draw draws them.
_bitmap_wireframe:
        sta chain
        stx chain+1
        lda #2
        sta link
        lda #GRID_ROWS
        sta chains
@row:   lda #GRID_COLUMNS - 1
        jsr draw_chain
        dec chains
        bne @row
        lda chain               ; back to the first column's top
        sec
        sbc #<(GRID_ROWS * GRID_COLUMNS * 2)
        sta chain
        lda chain+1
        sbc #>(GRID_ROWS * GRID_COLUMNS * 2)
        sta chain+1
        lda #GRID_COLUMNS * 2
        sta link
        lda #GRID_COLUMNS
        sta chains
@column:
        lda chain
        pha
        lda chain+1
        pha
        lda #GRID_ROWS - 1
        jsr draw_chain
        pla
        sta chain+1
        pla
        clc
        adc #2
        sta chain
        bcc :+
        inc chain+1
:       dec chains
        bne @column
        rts

; A links from the vertex at chain on, link bytes apart; chain left at the
; vertex after the last one reached. A link after the first starts where
; the last ended, its row's address as that line left it.
draw_chain:
        sta links
        lda (chain)
        sta x1
        ldy #1
        lda (chain),y
        sta y1
        ldx y1
        lda row_lo - DRAWN_TOP,x
        sta row
        lda row_hi - DRAWN_TOP,x
        sta row+1
@link:  lda x1
        sta x0
        lda y1
        sta y0
        ldy link
        lda (chain),y
        sta x1
        iny
        lda (chain),y
        sta y1
        jsr draw_line
        lda chain
        clc
        adc link
        sta chain
        bcc :+
        inc chain+1
:       dec links
        bne @link
        lda link                ; a row's chain goes on past its end
        cmp #2
        bne :+
        lda chain
        clc
        adc #2
        sta chain
        bcc :+
        inc chain+1
:       rts

; The line from (x0, y0) to (x1, y1) by the line rule of wireframe/line.h,
; step for step as line.c's, row y0's address given: the steps set up,
; then the routine of its octant, x the longer side or y, each way, entered
; at the copy of its pixel's bit.
draw_line:
        ldy #0                  ; the octant: 4 where x falls, 2 y, 1 steep
        lda x1
        sec
        sbc x0
        beq @x_done
        bcs @x_done
        eor #$FF
        inc a
        ldy #4
@x_done:
        sta along
        sty count
        lda y1
        sec
        sbc y0
        beq @y_done
        bcs @y_done
        eor #$FF
        inc a
        inc count
        inc count
@y_done:
        cmp along               ; dy against dx
        bcc @flat
        beq @flat
        ldy along
        sta along
        sty across
        inc count
        bra @start
@flat:  sta across
@start: lda x0                  ; the entry: octant * 8 + the bit's place
        and #7
        sta error
        lda count
        asl
        asl
        asl
        ora error
        asl
        tax
        lda along               ; the pixels, the first among them
        inc a
        sta count
        lda along
        lsr
        sta error
        lda entries,x
        sta entry
        lda entries+1,x
        sta entry+1
        lda x0
        lsr
        lsr
        lsr
        tay
        ldx y0                  ; the row's, from here on
        jmp (ZERO_PAGE + entry)

; A y step: the row's address from the table.
.macro row_step step
        step
        lda row_lo - DRAWN_TOP,x
        sta row
        lda row_hi - DRAWN_TOP,x
        sta row+1
.endmacro

; The error's step: the carry clear where the error passes below 0, its
; sum left in A to be kept.
.macro error_step
        lda error
        sec
        sbc across
.endmacro

; An octant's routine, 8 copies, one for each bit place p of the pixel in
; its byte, p from the left: each marks its pixel, then steps and goes on
; in the copy of the next pixel's place. name<p> is the copy of place p;
; x_step is 1 or -1, y_step inx or dex; steep where y is the longer side.
.macro octant name, steep, x_step, y_step
        .repeat 8, k
        .if x_step > 0
        p .set k
        .else
        p .set 7 - k
        .endif
.ident(.sprintf("%s%d", name, p)):
        lda (row),y
        ora #($80 >> p)
        sta (row),y
        dec count
        beq @done
        .if steep
        row_step y_step
        error_step
        bcc @across
        sta error
        bra .ident(.sprintf("%s%d", name, p))
@done:  rts
@across:
        adc along
        sta error
        .else
        error_step
        bcs @straight
        adc along
        sta error
        row_step y_step
        bra @next
@done:  rts
@straight:
        sta error
@next:
        .endif
        .if x_step > 0 && p = 7
        iny
        .elseif x_step < 0 && p = 0
        dey
        .endif
        .if k = 7
        jmp .ident(.sprintf("%s%d", name, 7 - p))
        .endif
        .endrep
.endmacro

        octant "right_down", 0, 1, inx
        octant "down_right", 1, 1, inx
        octant "right_up", 0, 1, dex
        octant "up_right", 1, 1, dex
        octant "left_down", 0, -1, inx
        octant "down_left", 1, -1, inx
        octant "left_up", 0, -1, dex
        octant "up_left", 1, -1, dex

; Each octant's copies by place, in the order of draw_line's octants.
.macro entries_of name
        .repeat 8, place
        .word .ident(.sprintf("%s%d", name, place))
        .endrep
.endmacro

        .rodata
entries:
        entries_of "right_down"
        entries_of "down_right"
        entries_of "right_up"
        entries_of "up_right"
        entries_of "left_down"
        entries_of "down_left"
        entries_of "left_up"
        entries_of "up_left"
; Row y's address, less the box's left byte column, from the box's top.
row_lo:
        .repeat DRAWN_HEIGHT, i
        .lobytes bitmap + (i .mod 8) * RUN + (i / 8) * COLUMNS - DRAWN_LEFT / 8
        .endrep
row_hi:
        .repeat DRAWN_HEIGHT, i
        .hibytes bitmap + (i .mod 8) * RUN + (i / 8) * COLUMNS - DRAWN_LEFT / 8
        .endrep
