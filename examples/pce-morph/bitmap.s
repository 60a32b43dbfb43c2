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

VDC_SELECT = $0000
VDC_LOW    = $0002
VDC_HIGH   = $0003
MAWR = 0
VRW  = 2

        .segment "ZEROPAGE"
; The line's longer and shorter sides, its error, its pixels left where x
; is the longer side, its last row where y is; its pixel is in the byte at
; (row),y, its bit the place of the routine's copy.
along:  .res 1
across: .res 1
error:  .res 1
count:  .res 1
y1:     .res 1
row:    .res 2
; Where the next line starts: its row, its byte's column, its bit's place
; (twice the place, an index of words).
y0:     .res 1
column: .res 1
place:  .res 1
; The walk over the grid: the first vertex of the chain, the first vertex
; of the link, the step to its second in bytes, the links and chains left.
chain:  .res 2
vertex: .res 2
link:   .res 1
links:  .res 1
chains: .res 1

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
        lda chain
        clc
        adc #GRID_COLUMNS * 2
        sta chain
        bcc :+
        inc chain+1
:       dec chains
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
        lda #GRID_ROWS - 1
        jsr draw_chain
        lda chain
        clc
        adc #2
        sta chain
        bcc :+
        inc chain+1
:       dec chains
        bne @column
        rts

; A links from the vertex at chain on, link bytes apart. Each line leaves
; its last pixel's row in X, its byte's column in Y, its row's address in
; row and its bit's place in A, where the next line starts; the first line
; has them from its first vertex, whose pixel is marked here.
draw_chain:
        sta links
        lda chain
        sta vertex
        lda chain+1
        sta vertex+1
        ldy #1
        lda (vertex),y
        sta y0
        tax
        lda row_lo - DRAWN_TOP,x
        sta row
        lda row_hi - DRAWN_TOP,x
        sta row+1
        lda (vertex)
        lsr
        lsr
        lsr
        tay
        lda (vertex)
        and #7
        tax
        lda (row),y
        ora pixel_bits,x
        sta (row),y
        txa
        asl
        sta place
        ldx y0
        bra line_start
chain_end:
        rts
; Where each line ends: the next link, if any, from where it ended.
line_end:
        sta place
        dec links
        beq chain_end
        lda vertex
        clc
        adc link
        sta vertex
        bcc line_start
        inc vertex+1

; The way into the octant's routine, where along holds the x difference
; and A the y difference: x the longer side where it is as long, the
; copy's way in from the octant's table.
.macro octant_start flat, steep
        .local flat_start
        cmp along
        bcc flat_start
        beq flat_start
        ldy along
        sty across
        sta along
        lsr
        sta error
        ldy column
        ldx place
        jmp (steep,x)
flat_start:
        sta across
        lda along
        inc a
        sta count
        lda along
        lsr
        sta error
        sec
        ldy column
        ldx place
        jmp (flat,x)
.endmacro

; The line from the vertex at vertex to the one link bytes on by the line
; rule of wireframe/line.h, step for step as line.c's after its first
; pixel, which is the last line's last or the chain's first, marked: its
; octant found by comparisons, each way into its routine's copy of the
; place of that pixel's bit, where X is given the first row again.
line_start:
        sty column
        stx y0
        ldy link
        lda (vertex),y          ; x1 - x0
        sec
        sbc (vertex)
        bcc line_left
        sta along
        iny
        lda (vertex),y
        sta y1
        sec
        sbc y0
        bcc line_right_up
        octant_start right_down_entries, down_right_entries
line_right_up:
        eor #$FF
        inc a
        octant_start right_up_entries, up_right_entries
line_left:
        eor #$FF
        inc a
        sta along
        iny
        lda (vertex),y
        sta y1
        sec
        sbc y0
        bcc line_left_up
        octant_start left_down_entries, down_left_entries
line_left_up:
        eor #$FF
        inc a
        octant_start left_up_entries, up_left_entries

; A y step: the row's address from the table.
.macro row_step step
        step
        lda row_lo - DRAWN_TOP,x
        sta row
        lda row_hi - DRAWN_TOP,x
        sta row+1
.endmacro

; An octant's routine, 8 copies, one for each bit place p of the pixel in
; its byte, p from the left: each marks its pixel, then steps and goes on
; in the copy of the next pixel's place. name<p> is the copy of place p;
; x_step is 1 or -1, y_step inx or dex; steep where y is the longer side.
; The carry is set before each error's step: a step straight on leaves it
; set, and so does a step across, the error back at 0 or more; where y
; steps down, the comparison with the last row clears it, and it is set
; again.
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
.ident(.sprintf("%s%d_on", name, p)):
        .if steep
        cpx y1
        beq @done
        row_step y_step
        .if .xmatch({y_step}, inx)
        sec
        .endif
        lda error
        sbc across
        sta error
        bcs .ident(.sprintf("%s%d", name, p))
        adc along
        sta error
        .else
        dec count
        beq @done
        lda error
        sbc across
        sta error
        bcs @next
        adc along
        sta error
        row_step y_step
        .endif
        bra @next
@done:  lda #p * 2
        jmp line_end
@next:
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

; Each copy's way in from line_start, past its first pixel's mark: its
; first row in X.
.macro entries_of name
        .repeat 8, place
.ident(.sprintf("%s_entry%d", name, place)):
        ldx y0
        jmp .ident(.sprintf("%s%d_on", name, place))
        .endrep
.endmacro

        entries_of "right_down"
        entries_of "down_right"
        entries_of "right_up"
        entries_of "up_right"
        entries_of "left_down"
        entries_of "down_left"
        entries_of "left_up"
        entries_of "up_left"

; The ways in of an octant's copies by place.
.macro entry_table name
        .repeat 8, place
        .word .ident(.sprintf("%s_entry%d", name, place))
        .endrep
.endmacro

        .rodata
; The pixel's bit in its byte by its place.
pixel_bits:
        .byte $80, $40, $20, $10, $08, $04, $02, $01
right_down_entries: entry_table "right_down"
down_right_entries: entry_table "down_right"
right_up_entries:   entry_table "right_up"
up_right_entries:   entry_table "up_right"
left_down_entries:  entry_table "left_down"
down_left_entries:  entry_table "down_left"
left_up_entries:    entry_table "left_up"
up_left_entries:    entry_table "up_left"
; Row y's address, less the box's left byte column, from the box's top.
row_lo:
        .repeat DRAWN_HEIGHT, i
        .lobytes bitmap + (i .mod 8) * RUN + (i / 8) * COLUMNS - DRAWN_LEFT / 8
        .endrep
row_hi:
        .repeat DRAWN_HEIGHT, i
        .hibytes bitmap + (i .mod 8) * RUN + (i / 8) * COLUMNS - DRAWN_LEFT / 8
        .endrep
