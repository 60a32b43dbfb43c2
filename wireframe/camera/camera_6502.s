; camera_project at the byte precision for the 6502, assembled by ca65 for
; programs built with cc65, the same numbers as camera.c's portable C. A
; coordinate k is 256 h + j, h from -2 to 1 and j its low byte, and
; floor(k s / 256) is h s + floor(j s / 256) exactly: each call makes the
; turn's two tables of floor(j s / 256), for the sine and the cosine, by
; adding s to the sum j s at each step, and the 16 sums and differences of
; their h s for the high bits of x and z. Every other table is
; camera-tables's constants, in ROM on the PC Engine: a
; table's low bytes at k & 1023 and its high bytes 1024 on, read by code
; of its own for each of the four pages that k's two high bits choose, and
; the tilt's for each of the 16 pairs of y's and the turned z's pages,
; which takes fewer cycles than pointers to the pages. Each product of a
; magnitude and a scale, two 9-bit numbers, is a product of two bytes by
; quarter squares and two sums. cc65's fastcall convention, as in
; morph/morph_6502.s:
;   void camera_project(struct camera_point *out, const short *coordinates,
;                       int count, unsigned int yaw);
; RAM: the turn's tables, 1104 bytes, and 23 bytes of the zero page.

        .export _camera_project
        .import _camera_sine, _camera_tilt_sine, _camera_tilt_cosine
        .import _camera_across, _camera_down, _camera_squares, _camera_centre
        .import incsp6
        .importzp sp

INDEXES = 1024
squares_low = _camera_squares
squares_high = _camera_squares + 512

        .segment "ZEROPAGE"
coordinates:    .res 2
out:            .res 2
left:           .res 2          ; vertices not yet placed
index:          .res 1          ; the corrections' index of x's and z's high bits
y_low:          .res 1
offset:         .res 2          ; perspective's offset, in 64ths
up:             .res 2          ; in 64ths
forward:        .res 2          ; in 64ths
scale:          .res 2          ; perspective's
down_scale:     .res 2
turned_z:       .res 2          ; in 64ths, with the 32 of its rounding
product:        .res 2          ; the corrections' sum
ml:             .res 1          ; perspective's magnitude's low byte
        .segment "BSS"
; floor(j cos / 256) and floor(j sin / 256), low bytes and high ones.
cosine_low:     .res 256
cosine_high:    .res 256
sine_low:       .res 256
sine_high:      .res 256
; For i = 4 (hx xor 3 where hz is 2 or 3) + hz, the low 4 bits of 4 times
; x's high byte xor z's: hx cos + hz sin, and hz cos - hx sin + 32, the 32 of
; the turned z's rounding to units.
across_low:     .res 16
across_high:    .res 16
depth_low:      .res 16
depth_high:     .res 16
; h cos and h sin for the high bits 0 to 3, h = 0, 1, -2, -1.
cosines_low:    .res 4
cosines_high:   .res 4
sines_low:      .res 4
sines_high:     .res 4

; Made while the turn's tables are: the sine and the sum.
step_sine = offset
sum_low = forward
sum_high = forward+1
hx = index                      ; corrections' high bits of x and z
hz = y_low
y_high = product                ; the vertex's, while the corrections' sum waits

; low,x and high,x = floor(x s / 256) for every byte x: the entry, its low
; byte in A and its high one at sum_high, and the low byte of x s at
; sum_low; each step adds the sine's low byte to the low byte of x s and its
; high byte, with the carry, to the entry, whose high byte then moves by the
; carry alone, up for a sine of 0 or more and down for less. The carry
; stays clear between steps for a sine of 0 or more; for less it stays set,
; and the sine less 1 is added. Only a step that moves the high byte has to
; put the carry back.
.macro  fill_by low, high, sign
        .local next, moved
next:   sta low,x
        tay
        lda sum_high
        sta high,x
        lda sum_low
        adc step_sine
        sta sum_low
        tya
        adc step_sine+1
.if sign < 0
        bcs moved
        dec sum_high
        sec
.else
        bcc moved
        inc sum_high
        clc
.endif
moved:  inx
        bne next
.endmacro

; step_sine is spent: less 1 after it where it is negative.
.macro  fill low, high
        .local negative, filled
        ldx #0
        stx sum_low
        stx sum_high
        lda step_sine+1
        bmi negative
        txa
        clc
        fill_by low, high, 1
        beq filled              ; always
negative:
        lda step_sine
        bne :+
        dec step_sine+1
:       dec step_sine
        txa
        sec
        fill_by low, high, -1
filled:
.endmacro

; The sine of step A (low) and X (high), modulo 512, in step_sine.
.macro  sine_of
        asl a
        sta sum_low
        txa
        and #1
        rol a
        adc #>_camera_sine      ; C is clear
        sta sum_high
        lda #<_camera_sine
        clc
        adc sum_low
        sta sum_low
        bcc :+
        inc sum_high
:       ldy #0
        lda (sum_low),y
        sta step_sine
        iny
        lda (sum_low),y
        sta step_sine+1
.endmacro

; The multiples of the sine, 0, s, -2 s and -s, at low and high.
.macro  multiples low, high
        lda #0
        sta low
        sta high
        lda step_sine
        sta low+1
        lda step_sine+1
        sta high+1
        sec
        lda #0
        sbc step_sine
        sta low+3
        lda #0
        sbc step_sine+1
        sta high+3
        lda low+3
        asl a
        sta low+2
        lda high+3
        rol a
        sta high+2
.endmacro

; body, with the page that bits 7 and 6 of high choose.
.macro  by_bits high, body
        .local upper, page_1, page_3, join
        bit high
        bmi upper
        bvs page_1
        body 0
        jmp join
page_1: body 256
        jmp join
upper:  bvs page_3
        body 512
        jmp join
page_3: body 768
join:
.endmacro

; The tilt, at y's low byte in X and the turned z's index in Y: up = y cos
; - z sin, and forward = y sin + z cos, its high byte in A.
.macro  tilt y_page, z_page
        sec
        lda _camera_tilt_cosine+y_page,x
        sbc _camera_tilt_sine+z_page,y
        sta up
        lda _camera_tilt_cosine+INDEXES+y_page,x
        sbc _camera_tilt_sine+INDEXES+z_page,y
        sta up+1
        clc
        lda _camera_tilt_sine+y_page,x
        adc _camera_tilt_cosine+z_page,y
        sta forward
        lda _camera_tilt_sine+INDEXES+y_page,x
        adc _camera_tilt_cosine+INDEXES+z_page,y
.endmacro

; body, with the page that bits 0 and 1 of A choose, 0, 256, 512 or 768,
; where its other bits are all 0 or all 1: each body is reached by a jump,
; for bodies longer than a branch reaches over.
.macro  by_page body
        .local low, to_2, page_0, page_1, page_2, page_3, join
        lsr a
        beq low
        bcc to_2
        jmp page_3
to_2:   jmp page_2
low:    bcc page_0
        jmp page_1
page_0: body 0
        jmp join
page_1: body 256
        jmp join
page_2: body 512
        jmp join
page_3: body 768
join:
.endmacro

; The tilt for each of y's pages, with the turned z's page.
.macro  tilt_0 z_page
        tilt 0, z_page
.endmacro
.macro  tilt_256 z_page
        tilt 256, z_page
.endmacro
.macro  tilt_512 z_page
        tilt 512, z_page
.endmacro
.macro  tilt_768 z_page
        tilt 768, z_page
.endmacro
.macro  tilt_by_z y_page
.if y_page = 0
        by_bits turned_z+1, tilt_0
.elseif y_page = 256
        by_bits turned_z+1, tilt_256
.elseif y_page = 512
        by_bits turned_z+1, tilt_512
.else
        by_bits turned_z+1, tilt_768
.endif
.endmacro

; The forward distance's scales, at its index in Y.
.macro  scales page
        lda _camera_across+page,y
        sta scale
        lda _camera_across+INDEXES+page,y
        sta scale+1
        lda _camera_down+page,y
        sta down_scale
        lda _camera_down+INDEXES+page,y
        sta down_scale+1
.endmacro

; Y = bits 6 to 13 of the sum in A (high) and at low, its high byte at
; low+1 for its bits 14 and 15: a sum in 64ths back in units, as an index.
.macro  to_index low
        sta low+1
        asl a
        asl a
        ldy low
        ora above_6,y
        tay
.endmacro

; The same of the sum plus 32, the carry of 32 added to the low byte taken
; by comparing it first.
.macro  to_rounded_index low
        ldy low
        cpy #256-32
        adc #0
        sta low+1
        asl a
        asl a
        ora above_6+32,y
        tay
.endmacro

; A = the high byte of ml cl = floor((ml + cl)^2 / 4) - floor((ml -
; cl)^2 / 4), the sum's square from past 255 where it is; ml in A.
.macro  high_byte scale
        .local differed, past_255, done
        sec
        sbc scale
        bcs differed
        eor #$FF
        adc #1                  ; C is clear
differed:
        tax
        lda ml
        clc
        adc scale
        tay
        bcs past_255
        lda squares_low,y
        cmp squares_low,x
        lda squares_high,y
        sbc squares_high,x
        jmp done
past_255:
        lda squares_low+256,y
        cmp squares_low,x
        lda squares_high+256,y
        sbc squares_high,x
done:
.endmacro

; A = the magnitude of the pixels of the offset, in 64ths of a unit, at
; the scale, and N the offset's sign: its magnitude m = 256 mh + ml, rounded
; to units, times the scale c = 256 ch + cl, over 1024, rounded. floor(m c
; / 256) is 256 mh ch + mh cl + ch ml + floor(ml cl / 256), and (m c + 512)
; / 1024 is that plus 2, over 4: where mh and ch are 0, as for most, the
; high byte of ml cl plus 2 over 4, its carry shifted in.
.macro  pixels offset, scale
        .local negative, magnitude, narrow, wide_scale, add_ml, summed
        .local placed
        lda offset+1
        bmi negative
        clc
        lda offset
        adc #32
        tay
        lda offset+1
        adc #0
        bcc magnitude           ; always
negative:
        sec
        lda #32
        sbc offset
        tay
        lda #0
        sbc offset+1
magnitude:
        ; The magnitude plus 32, under 2^15, over 64: ml, and mh in C.
        asl a
        asl a
        ora above_6,y
        sta ml
        bcc narrow
        ; The sum's high bits in X, up to 3: 2 + c, and ml where ch is 1.
        high_byte scale
        ldx #0
        clc
        adc #2
        bcc :+
        inx
:       clc
        adc scale
        bcc :+
        inx
:       ldy scale+1
        beq summed
        inx
        bne add_ml              ; always
wide_scale:
        ; 2 + ml.
        ldx #0
        clc
        adc #2
        bcc add_ml
        inx
add_ml:
        clc
        adc ml
        bcc summed
        inx
summed:
        lsr a
        lsr a
        ora high_quarters,x
        jmp placed
narrow:
        high_byte scale
        ldx scale+1
        bne wide_scale
        clc
        adc #2
        ror a
        lsr a
placed:
        ldx offset+1
.endmacro

        .segment "RODATA"
; The high bits of a sum under 1024 over 4.
high_quarters:  .byte $00, $40, $80, $C0
; Each byte's two high bits as its low ones, for the bits of a sum past
; its 64ths, and 32 more for those of the low byte plus 32, its carry
; apart.
above_6:
        .repeat 256 + 32, i
        .byte (i & $FF) >> 6
        .endrepeat

        .segment "CODE"

_camera_project:
        pha
        txa
        pha
        ldy #0
        lda (sp),y
        sta left
        iny
        lda (sp),y
        sta left+1
        iny
        lda (sp),y
        sta coordinates
        iny
        lda (sp),y
        sta coordinates+1
        iny
        lda (sp),y
        sta out
        iny
        lda (sp),y
        sta out+1
        ; The turn's tables: the sine's, then the cosine's, the sine a
        ; quarter turn on.
        pla
        tax
        pla
        sta index
        stx y_low
        sine_of
        multiples sines_low, sines_high
        fill sine_low, sine_high
        lda y_low
        tax
        lda index
        clc
        adc #128
        bcc :+
        inx
:       sine_of
        multiples cosines_low, cosines_high
        fill cosine_low, cosine_high
        jsr corrections
        ; left's high byte one more where its low byte is not 0, for the
        ; loop to count each down to 0.
        lda left+1
        bmi done
        ldx left
        beq :+
        clc
        adc #1
        sta left+1
:       ora left
        bne vertex
done:   jmp incsp6
vertex:
        ldy #2
        lda (coordinates),y
        sta y_low
        iny
        lda (coordinates),y
        sta y_high
        ; The turn: x cos + z sin, and z cos - x sin in units.
        ldy #1
        lda (coordinates),y
        asl a
        asl a
        ldy #5
        eor (coordinates),y
        and #15
        sta index
        ldy #0
        lda (coordinates),y
        tax
        ldy #4
        lda (coordinates),y
        tay
        clc
        lda cosine_low,x
        adc sine_low,y
        sta offset
        lda cosine_high,x
        adc sine_high,y
        sta offset+1
        sec
        lda cosine_low,y
        sbc sine_low,x
        sta turned_z
        lda cosine_high,y
        sbc sine_high,x
        ldx index
        tay
        clc
        lda offset
        adc across_low,x
        sta offset
        lda offset+1
        adc across_high,x
        sta offset+1
        clc
        lda turned_z
        adc depth_low,x
        sta turned_z
        tya
        adc depth_high,x
        to_index turned_z
        ldx y_low
        lda y_high
        by_page tilt_by_z
        to_rounded_index forward
        by_bits forward+1, scales
        ; x = the centre's plus the pixels across, y = the centre's less
        ; those up.
        pixels offset, scale
        bpl :+
        eor #$FF
        sec
        bcs :++
:       clc
:       adc _camera_centre
        ldy #0
        sta (out),y
        pixels up, down_scale
        bmi :+
        eor #$FF
        sec
        bcs :++
:       clc
:       adc _camera_centre+1
        ldy #1
        sta (out),y
        ; On to the next vertex.
        clc
        lda out
        adc #2
        sta out
        bcc :+
        inc out+1
:       clc
        lda coordinates
        adc #6
        sta coordinates
        bcc :+
        inc coordinates+1
:       dec left
        beq :+
        jmp vertex
:       dec left+1
        beq :+
        jmp vertex
:       jmp incsp6

; The 16 sums and differences of the multiples, for i = 4 (hx xor 3 where
; z is negative) + hz.
corrections:
        ldy #15
next_correction:
        tya
        and #3
        sta hz
        tya
        lsr a
        lsr a
        ldx hz
        cpx #2
        bcc :+
        eor #3
:       sta hx
        ; hx cos + hz sin
        ldx hx
        lda cosines_low,x
        ldx hz
        clc
        adc sines_low,x
        sta across_low,y
        ldx hx
        lda cosines_high,x
        ldx hz
        adc sines_high,x
        sta across_high,y
        ; hz cos + 32 - hx sin
        lda cosines_low,x
        clc
        adc #32
        sta product
        lda cosines_high,x
        adc #0
        sta product+1
        ldx hx
        sec
        lda product
        sbc sines_low,x
        sta depth_low,y
        lda product+1
        sbc sines_high,x
        sta depth_high,y
        dey
        bpl next_correction
        rts
