; The walk of morph.h for the 6502, assembled by ca65 for programs built with
; cc65: morph_walk_start and morph_walk_next with the results of
; morph_walk.c, which leaves its own definitions out when cc65 compiles it,
; beside morph_6502.s, whose tables of products the start takes. cc65's
; fastcall convention, as in morph_6502.s.
;
; The room: the count at 0, then from 16 the q of each coordinate, two
; bytes, then its r and its a, two bytes: so that morph_walk_next reaches
; all four, and out, by one Y moved two bytes a coordinate.

        .export _morph_walk_start, _morph_walk_next
        .import make_tables, low_floor, high_low, tables_t
        .importzp sp, sreg, ptr1, ptr2, ptr3, ptr4, tmp1, tmp2, tmp3, tmp4

left    = ptr4                  ; coordinates not yet begun
offset  = tmp4

; morph_walk_next's pointers, each at a coordinate's byte Y, and left.
walk_q  = ptr1
walk_r  = ptr2
walk_a  = sreg                  ; walk_r + 1
walk_out = ptr3

; morph_walk_start's, and the rest of its variables, off the zero page for
; want of room there: it runs once a walk.
start_from = ptr1
start_to = ptr2
start_out = ptr3
start_q = ptr4
start_r = sreg
product_low = tmp1              ; +-magnitude * scale_by, modulo 2^24
product_middle = tmp2
product_high = tmp3
        .segment "BSS"
start_t:        .res 2
start_step:     .res 2
start_count:    .res 2
start_left:     .res 2
first_from:     .res 2          ; the pointers at the first coordinate
first_to:       .res 2
first_r:        .res 2
scale_by:       .res 2          ; t or step, 0 to 256
magnitude:      .res 2          ; |to - from|
d_sign:         .res 1          ; $ff where to < from, else 0

; A pointer moved on a coordinate.
.macro  two_on pointer
        lda pointer
        clc
        adc #2
        sta pointer
        bcc :+
        inc pointer+1
:
.endmacro

; A pointer moved back offset bytes.
.macro  back pointer
        lda pointer
        sec
        sbc offset
        sta pointer
        bcs :+
        dec pointer+1
:
.endmacro

        .segment "CODE"

; void morph_walk_start(void *room, short *out, const short *from,
;                       const short *to, size_t count, int t, int step)
; Two passes over the coordinates, each with the tables of products of
; morph_table for its multiplier: q and r by step, then a and out by t.
_morph_walk_start:
        sta start_step
        stx start_step+1
        ldy #0
        lda (sp),y
        sta start_t
        iny
        lda (sp),y
        sta start_t+1
        iny
        lda (sp),y
        sta start_count
        iny
        lda (sp),y
        sta start_count+1
        iny
        lda (sp),y
        sta start_to
        sta first_to
        iny
        lda (sp),y
        sta start_to+1
        sta first_to+1
        iny
        lda (sp),y
        sta start_from
        sta first_from
        iny
        lda (sp),y
        sta start_from+1
        sta first_from+1
        iny
        lda (sp),y
        sta start_out
        iny
        lda (sp),y
        sta start_out+1
        iny
        lda (sp),y
        sta start_q
        iny
        lda (sp),y
        sta start_q+1
        lda sp
        clc
        adc #12
        sta sp
        bcc :+
        inc sp+1
:       ldy #0                  ; the count, at the room's start
        lda start_count
        sta (start_q),y
        sta start_left
        iny
        lda start_count+1
        sta (start_q),y
        sta start_left+1
        lda start_q             ; q at room + 16
        clc
        adc #16
        sta start_q
        bcc :+
        inc start_q+1
:       lda start_count         ; r and a at q + 2 * count
        asl a
        sta start_r
        lda start_count+1
        rol a
        sta start_r+1
        lda start_r
        clc
        adc start_q
        sta start_r
        sta first_r
        lda start_r+1
        adc start_q+1
        sta start_r+1
        sta first_r+1
        lda start_step          ; d * step = 256 * q + r
        ldx start_step+1
        jsr scale_tables
@by_step:
        jsr start_product
        bcs @by_t
        ldy #0
        lda product_low
        sta (start_r),y
        lda product_middle
        sta (start_q),y
        iny
        lda product_high
        sta (start_q),y
        two_on start_from
        two_on start_to
        two_on start_q
        two_on start_r
        jmp @by_step
@by_t:  lda first_from
        sta start_from
        lda first_from+1
        sta start_from+1
        lda first_to
        sta start_to
        lda first_to+1
        sta start_to+1
        lda first_r
        sta start_r
        lda first_r+1
        sta start_r+1
        lda start_count
        sta start_left
        lda start_count+1
        sta start_left+1
        lda start_t             ; d * t + 255 where d < 0: its low byte a,
        ldx start_t+1           ; the rest added to from for out
        jsr scale_tables
@coordinate:
        jsr start_product
        bcc :+
        rts
:       lda product_low
        clc
        adc d_sign
        ldy #1
        sta (start_r),y
        dey
        lda product_middle
        adc (start_from),y
        sta (start_out),y
        iny
        lda product_high
        adc (start_from),y
        sta (start_out),y
        two_on start_from
        two_on start_to
        two_on start_out
        two_on start_r
        jmp @coordinate

; scale_by = A/X, 0 to 256, and morph_table's tables for it where it is
; neither end.
scale_tables:
        sta scale_by
        stx scale_by+1
        cpx #0
        bne @done
        cmp #0
        beq @done
        cmp tables_t
        beq @done
        jmp make_tables
@done:  rts

; The next coordinate's d = to - from, as its magnitude and d_sign, and
; product_low, _middle and _high = d * scale_by modulo 2^24: its top two
; bytes floor(d * scale_by / 256), its low byte the rest. C set where no
; coordinate is left.
start_product:
        lda start_left
        ora start_left+1
        bne :+
        sec
        rts
:       lda start_left
        bne :+
        dec start_left+1
:       dec start_left
        ldy #0                  ; to - from: 17 bits, its sign N xor V
        lda (start_to),y
        sec
        sbc (start_from),y
        sta magnitude
        iny
        lda (start_to),y
        sbc (start_from),y
        sta magnitude+1
        bvc :+
        eor #$80
:       bmi @negative
        lda #0
        beq @signed
@negative:
        lda #0                  ; the magnitude: 1 to 65535
        sec
        sbc magnitude
        sta magnitude
        lda #0
        sbc magnitude+1
        sta magnitude+1
        lda #$ff
@signed:
        sta d_sign
        lda scale_by+1
        bne @whole
        lda scale_by
        bne @tables
        sta product_low         ; 0
        sta product_middle
        sta product_high
        clc
        rts
@whole: lda #0                  ; 256
        sta product_low
        lda magnitude
        sta product_middle
        lda magnitude+1
        sta product_high
        jmp @sign
@tables:                        ; magnitude = 256 * high + low
        ldx magnitude
        lda high_low,x
        sta product_low
        lda low_floor,x
        ldx magnitude+1
        clc
        adc high_low,x
        sta product_middle
        lda low_floor,x
        adc #0
        sta product_high
@sign:  lda d_sign
        beq @done
        lda #0
        sec
        sbc product_low
        sta product_low
        lda #0
        sbc product_middle
        sta product_middle
        lda #0
        sbc product_high
        sta product_high
@done:  clc
        rts

; void morph_walk_next(void *room, short *out)
_morph_walk_next:
        sta walk_out
        stx walk_out+1
        ldy #0
        lda (sp),y
        sta walk_q
        iny
        lda (sp),y
        sta walk_q+1
        lda sp
        clc
        adc #2
        sta sp
        bcc :+
        inc sp+1
:       ldy #0                  ; the count
        lda (walk_q),y
        sta left
        iny
        lda (walk_q),y
        sta left+1
        lda walk_q              ; q at room + 16
        clc
        adc #16
        sta walk_q
        bcc :+
        inc walk_q+1
:       lda left                ; r at q + 2 * count, a just after
        asl a
        sta walk_r
        lda left+1
        rol a
        sta walk_r+1
        lda walk_r
        clc
        adc walk_q
        sta walk_r
        sta walk_a
        lda walk_r+1
        adc walk_q+1
        sta walk_r+1
        sta walk_a+1
        inc walk_a
        bne :+
        inc walk_a+1
:       jsr walk_run
        bcs @done
; Each coordinate: 57 cycles, the page crossings of (zp),y aside.
@loop:  clc
        lda (walk_r),y
        adc (walk_a),y
        sta (walk_a),y
        lda (walk_q),y          ; C: the carry of a + r
        adc (walk_out),y
        sta (walk_out),y
        iny
        lda (walk_q),y
        adc (walk_out),y
        sta (walk_out),y
        iny
        bne @loop
        jsr walk_page
        bcc @loop
@done:  rts

; next_run and next_page for the walk's four pointers.
walk_page:
        inc walk_q+1
        inc walk_r+1
        inc walk_a+1
        inc walk_out+1
walk_run:
        lda left+1
        bne @whole
        lda left
        bmi @whole
        bne :+
        sec
        rts
:       asl a
        eor #$ff
        adc #1                  ; 256 - 2n, C clear after the shift
        tay
        sta offset
        lda #0
        sta left
        back walk_q
        back walk_r
        back walk_a
        back walk_out
        clc
        rts
@whole: lda left
        sec
        sbc #128
        sta left
        bcs :+
        dec left+1
:       ldy #0
        clc
        rts
