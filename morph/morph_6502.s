; The blend of morph.h for the 6502, assembled by ca65 for programs built
; with cc65: morph_blend and morph_table with the results of morph.c, which
; leaves its own definitions out when cc65 compiles it. Both take cc65's
; fastcall convention: the last argument in A/X, the others on the C stack
; at sp, the first pushed first, popped here; ptr1-ptr4, tmp1-tmp4 and sreg
; are free to use.
;
; morph_table makes, once for each t from 1 to 255, tables of k * t for
; every byte k. A difference d = 256 * dh + dl then costs three look-ups:
; d * t / 256 = dh * t + dl * t / 256, rounded toward zero by taking
; floor(dl * t / 256) where d is positive and the ceiling where it is
; negative, dh * t being whole. At t = 0 and 256 the blend is a copy.

        .export _morph_blend, _morph_table
        .export make_tables, low_floor, high_low, tables_t ; for morph_walk_6502.s
        .importzp sp, sreg, ptr1, ptr2, ptr3, ptr4, tmp1, tmp2, tmp3, tmp4

from    = ptr1
to      = ptr2
out     = ptr3
left    = ptr4                  ; coordinates not yet begun
high    = tmp1                  ; a difference's high byte
t_low   = tmp2                  ; t, 0 to 256
t_high  = tmp3
t_less_1 = tmp3                 ; t - 1, while the tables are made
product = tmp4                  ; a product's top byte
offset  = tmp4

; Not page-aligned: cc65's linker configurations do not align BSS, so a
; look-up may cross a page, a cycle more.
        .segment "BSS"
low_floor:      .res 256        ; floor(k * t / 256), k unsigned; the high
                                ; byte of k * t for k from 0 to 127
low_ceiling:    .res 256        ; the ceiling of k * t / 256
high_low:       .res 256        ; the low byte of k * t
negative_bytes: .res 128
high_negative = negative_bytes - 128 ; the high byte of (k - 256) * t, k from
                                ; 128 to 255
high_high1:     .res 256        ; the high byte of k * t, k signed, plus 1
                                ; for a carry into it
tables_t:       .res 1          ; the t of the tables, 0 for none yet

; Adds the quotient, its low byte in A and its high byte at high_table + X,
; to the coordinate at from, Y at its high byte, stores the sum at out and
; goes on to the next coordinate, or on past the end.
.macro  finish high_table
        dey
        clc
        adc (from),y
        sta (out),y
        iny
        lda high_table,x
        adc (from),y
        sta (out),y
        iny
        bne loop
        jsr next_page
        bcc loop
.endmacro

; Three of the tables at k, in X: A the low byte of k * t, Y its high
; byte. Leaves A the high byte and C clear.
.macro  low_tables
        sta high_low,x
        cmp #1                  ; C: the low byte is not 0
        tya
        sta low_floor,x
        adc #0
        sta low_ceiling,x
        tya
.endmacro

        .segment "CODE"

; short morph_blend(int from, int to, int t)
_morph_blend:
        sta t_low
        stx t_high
        ldy #0                  ; to
        lda (sp),y
        sta sreg
        iny
        lda (sp),y
        sta sreg+1
        iny                     ; from
        lda (sp),y
        sta from
        iny
        lda (sp),y
        sta from+1
        lda sp
        clc
        adc #4
        sta sp
        bcc :+
        inc sp+1
:       lda sreg                ; to - from: 17 bits, its sign N xor V
        sec
        sbc from
        sta sreg
        lda sreg+1
        sbc from+1
        sta sreg+1
        bvc :+
        eor #$80
:       jsr signed_scale
        clc
        adc from
        tay
        txa
        adc from+1
        tax
        tya
        rts

; A/X = sreg * t / 256 rounded toward zero, sreg the low 16 bits of a
; difference whose sign is N, t at t_low/t_high. Changes Y, t_low, product
; and sreg.
signed_scale:
        bpl scale
        lda #0                  ; the magnitude: 1 to 65535
        sec
        sbc sreg
        sta sreg
        lda #0
        sbc sreg+1
        sta sreg+1
        jsr scale
        eor #$ff
        clc
        adc #1
        tay
        txa
        eor #$ff
        adc #0
        tax
        tya
        rts

; A/X = floor(sreg * t / 256), sreg unsigned: the 24-bit product by shifts
; and adds, one for each bit of t, its low byte dropped as it goes.
scale:
        lda t_high
        beq :+
        lda sreg                ; t = 256
        ldx sreg+1
        rts
:       lda #0
        sta product
        ldx #8
@bit:   lsr t_low
        bcc @shift
        clc
        adc sreg
        tay
        lda product
        adc sreg+1
        sta product
        tya
@shift: ror product
        ror a
        dex
        bne @bit
        ldx product
        rts

; void morph_table(short *out, const short *from, const short *to,
;                  size_t count, int t)
_morph_table:
        sta t_low
        stx t_high
        ldy #0
        lda (sp),y
        sta left
        iny
        lda (sp),y
        sta left+1
        iny
        lda (sp),y
        sta to
        iny
        lda (sp),y
        sta to+1
        iny
        lda (sp),y
        sta from
        iny
        lda (sp),y
        sta from+1
        iny
        lda (sp),y
        sta out
        iny
        lda (sp),y
        sta out+1
        lda sp
        clc
        adc #8
        sta sp
        bcc :+
        inc sp+1
:       lda t_high
        bne @copy               ; t = 256: to
        lda t_low
        bne @blend
        lda from                ; t = 0: from
        sta to
        lda from+1
        sta to+1
@copy:  jmp copy
@blend: cmp tables_t
        beq blend
        jsr make_tables
        jmp blend

; A difference beyond a signed 16 bits, as between -32768 and 32767:
; computed bit by bit.
wide:   stx sreg
        sta sreg+1
        tya
        pha
        lda tables_t
        sta t_low
        lda #0
        sta t_high
        lda sreg+1
        eor #$80                ; N: the sign of to - from
        jsr signed_scale
        sta t_low
        stx t_high
        pla
        tay
        ldx #0                  ; the high byte at t_high + 0
        lda t_low
        finish t_high
        rts

; Each coordinate: 30 cycles for the difference and its sign, 18 for the
; low byte of the quotient, 37 for the sum and the store (the page crossings
; of (zp),y aside).
blend:  jsr next_run
        bcs done
loop:   lda (to),y
        sec
        sbc (from),y
        tax                     ; X = dl
        iny
        lda (to),y
        sbc (from),y            ; A = dh
        bvs wide
        bmi negative
        sta high
        lda low_floor,x
        ldx high
        clc
        adc high_low,x
        bcs carry
        finish low_floor
done:   rts
negative:
        sta high
        lda low_ceiling,x
        ldx high
        clc
        adc high_low,x
        bcs carry
        finish high_negative
        rts
carry:  finish high_high1
        rts

copy:   jsr next_run
        bcs @done
@loop:  lda (to),y
        sta (out),y
        iny
        lda (to),y
        sta (out),y
        iny
        bne @loop
        jsr next_page
        bcc @loop
@done:  rts

; Readies the next run of coordinates, Y the offset of its first in the
; pages at from, to and out, the run ending where Y comes round to 0: 128
; coordinates, or the n left, the pointers moved back 256 - 2n bytes. C set
; where none are left. next_page first moves the pointers a page on.
next_page:
        inc from+1
        inc to+1
        inc out+1
next_run:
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
        lda from
        sec
        sbc offset
        sta from
        bcs :+
        dec from+1
:       lda to
        sec
        sbc offset
        sta to
        bcs :+
        dec to+1
:       lda out
        sec
        sbc offset
        sta out
        bcs :+
        dec out+1
:       clc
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

; The tables for t from 1 to 255, in A. k * t grows by t from one k to the
; next, its high byte by the carry alone.
make_tables:
        sta tables_t
        sta t_low
        sec
        sbc #1
        sta t_less_1
        ldx #0
        ldy #0
        txa
@positive:                      ; k from 0 to 127
        low_tables
        adc #1
        sta high_high1,x
        lda high_low,x
        adc t_low               ; C clear: no high byte here reaches 127
        bcc :+
        iny
:       inx
        bpl @positive
@negative:                      ; k from 128 to 255: (k - 256) * t
        low_tables
        sbc t_less_1            ; C clear: the high byte less t, a borrow
        sta high_negative,x
        adc #1
        sta high_high1,x
        lda high_low,x
        clc
        adc t_low
        bcc :+
        iny
:       inx
        bne @negative
        rts
