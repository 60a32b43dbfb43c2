; camera_project at the byte precision for the 6502, assembled by ca65 for
; programs built with cc65, the same numbers as camera.c's portable C. A
; coordinate k is 256 h + j, h from -2 to 1 and j its low byte, and
; floor(k s / 256) is h s + floor(j s / 256) exactly: each call makes the
; turn's two tables of floor(j s / 256), for the sine and the cosine, by
; adding s to a 24-bit sum, and the 16 sums and differences of their h s for
; the high bits of x and z. Every other table is camera-tables's, in ROM: a
; table's low bytes at k & 1023 and its high bytes 1024 on, read through a
; pointer to the page that k's two high bits choose. Each product of a
; magnitude and a scale, two 9-bit numbers, is a product of two bytes by
; quarter squares and two sums. cc65's fastcall convention, as in
; morph/morph_6502.s:
;   void camera_project(struct camera_point *out, const short *coordinates,
;                       int count, unsigned int yaw);
; RAM: the turn's tables, 1104 bytes, and 48 bytes of the zero page.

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
; Pointers to the page of a table's low bytes (_l) and high ones (_h) that
; an index's two high bits choose: y's, the turned z's and the forward
; distance's.
y_cosine_l:     .res 2
y_cosine_h:     .res 2
y_sine_l:       .res 2
y_sine_h:       .res 2
z_cosine_l:     .res 2
z_cosine_h:     .res 2
z_sine_l:       .res 2
z_sine_h:       .res 2
across_l:       .res 2
across_h:       .res 2
down_l:         .res 2
down_h:         .res 2
index:          .res 1          ; 4 * x's high bits + z's
y_low:          .res 1
offset:         .res 2          ; perspective's offset, in 64ths
up:             .res 2          ; in 64ths
forward:        .res 2          ; in 64ths, with the 32 of its rounding
scale:          .res 2          ; perspective's
down_scale:     .res 2
turned_z:       .res 2          ; in 64ths, with the 32 of its rounding
product:        .res 2          ; perspective's floor(m c / 256)
quarter:        .res 2          ; perspective's square of the sum
        .segment "BSS"
; floor(j cos / 256) and floor(j sin / 256), low bytes and high ones.
cosine_low:     .res 256
cosine_high:    .res 256
sine_low:       .res 256
sine_high:      .res 256
; For i = 4 hx + hz: hx cos + hz sin, and hz cos - hx sin + 32, the 32 of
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

; Made while the turn's tables are: the sine, sign-extended, and the sum.
step_sine = offset              ; and its third byte in up
sum_low = forward
sum_high = forward+1
hx = index                      ; corrections' high bits of x and z
hz = y_low

; low,x and high,x = floor(x s / 256) for every byte x, by the 24-bit sum
; x s: its low byte at sum_low, its middle in Y, its high at sum_high.
.macro  fill low, high
        .local next
        ldx #0
        ldy #0
        stx sum_low
        stx sum_high
next:   tya
        sta low,x
        lda sum_high
        sta high,x
        clc
        lda sum_low
        adc step_sine
        sta sum_low
        tya
        adc step_sine+1
        tay
        lda sum_high
        adc up
        sta sum_high
        inx
        bne next
.endmacro

; The sine of step A (low) and X (high), modulo 512, in step_sine and up.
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
        ldx #0
        and #$80
        beq :+
        dex
:       stx up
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

; pointer_l and pointer_h at the pages of table for the high bits in X.
.macro  point pointer_l, pointer_h, table
        txa
        clc
        adc #>table
        sta pointer_l+1
        adc #>INDEXES
        sta pointer_h+1
.endmacro

; X = bits 14 and 15 of the sum in A (high) and at low, Y = bits 6 to 13:
; a sum in 64ths back in units, as an index.
.macro  to_index low
        sta low+1
        rol a
        rol a
        rol a
        and #3
        tax
        lda low
        asl a
        rol low+1
        asl a
        rol low+1
        ldy low+1
.endmacro

; A = the magnitude of the pixels of the offset, in 64ths of a unit, at
; the scale, and N the offset's sign: its magnitude m = 256 mh + ml, rounded
; to units, times the scale c = 256 ch + cl, over 1024, rounded. floor(m c
; / 256) is 256 mh ch + mh cl + ch ml + floor(ml cl / 256), and (m c + 512)
; / 1024 is that plus 2, over 4.
.macro  pixels offset, scale
        .local negative, magnitude, no_high, no_low, differed, past_255, summed
        lda offset+1
        bmi negative
        clc
        lda offset
        adc #32
        sta offset
        lda offset+1
        adc #0
        bcc magnitude           ; always
negative:
        sec
        lda #32
        sbc offset
        sta offset
        lda #0
        sbc offset+1
magnitude:
        ; The magnitude plus 32, under 2^15, over 64: ml in X, mh in C.
        asl offset
        rol a
        asl offset
        rol a
        tax
        ; product = 2 + mh c + ch ml.
        lda #0
        sta product+1
        lda #2
        bcc no_high
        lda scale+1
        sta product+1
        lda scale
        adc #1                  ; C is set
        bcc no_high
        inc product+1
no_high:
        sta product
        lda scale+1
        beq no_low
        txa
        clc
        adc product
        sta product
        bcc no_low
        inc product+1
no_low:
        ; The high byte of ml cl = floor((ml + cl)^2 / 4) - floor((ml -
        ; cl)^2 / 4).
        txa
        sec
        sbc scale
        bcs differed
        eor #$FF
        adc #1                  ; C is clear
differed:
        sta quarter
        txa
        clc
        adc scale
        tay
        ldx quarter
        bcs past_255
        lda squares_low,y
        sec
        sbc squares_low,x
        lda squares_high,y
        sbc squares_high,x
        clc
        bcc summed              ; always
past_255:
        lda squares_low+256,y
        sec
        sbc squares_low,x
        lda squares_high+256,y
        sbc squares_high,x
        clc
summed:
        adc product
        bcc :+
        inc product+1
:       lsr product+1
        ror a
        lsr product+1
        ror a
        ldx offset+1
.endmacro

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
        fill sine_low, sine_high
        multiples sines_low, sines_high
        lda y_low
        tax
        lda index
        clc
        adc #128
        bcc :+
        inx
:       sine_of
        fill cosine_low, cosine_high
        multiples cosines_low, cosines_high
        jsr corrections
        ; The pointers' low bytes, the same for every page.
        lda #<_camera_tilt_cosine
        sta y_cosine_l
        sta z_cosine_l
        lda #<(_camera_tilt_cosine + INDEXES)
        sta y_cosine_h
        sta z_cosine_h
        lda #<_camera_tilt_sine
        sta y_sine_l
        sta z_sine_l
        lda #<(_camera_tilt_sine + INDEXES)
        sta y_sine_h
        sta z_sine_h
        lda #<_camera_across
        sta across_l
        lda #<(_camera_across + INDEXES)
        sta across_h
        lda #<_camera_down
        sta down_l
        lda #<(_camera_down + INDEXES)
        sta down_h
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
        ; y's entries of the tilt: up from y cos, forward from y sin.
        ldy #2
        lda (coordinates),y
        sta y_low
        iny
        lda (coordinates),y
        and #3
        tax
        point y_cosine_l, y_cosine_h, _camera_tilt_cosine
        point y_sine_l, y_sine_h, _camera_tilt_sine
        ldy y_low
        lda (y_cosine_l),y
        sta up
        lda (y_cosine_h),y
        sta up+1
        lda (y_sine_l),y
        clc
        adc #32
        sta forward
        lda (y_sine_h),y
        adc #0
        sta forward+1
        ; The turn: x cos + z sin, and z cos - x sin in units.
        ldy #1
        lda (coordinates),y
        and #3
        asl a
        asl a
        sta index
        ldy #5
        lda (coordinates),y
        and #3
        ora index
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
        pha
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
        pla
        adc depth_high,x
        to_index turned_z
        ; The turned z's entries of the tilt: up less z sin, forward and z cos.
        point z_cosine_l, z_cosine_h, _camera_tilt_cosine
        point z_sine_l, z_sine_h, _camera_tilt_sine
        sec
        lda up
        sbc (z_sine_l),y
        sta up
        lda up+1
        sbc (z_sine_h),y
        sta up+1
        clc
        lda forward
        adc (z_cosine_l),y
        sta forward
        lda forward+1
        adc (z_cosine_h),y
        to_index forward
        ; The forward distance's scales.
        point across_l, across_h, _camera_across
        point down_l, down_h, _camera_down
        lda (across_l),y
        sta scale
        lda (across_h),y
        sta scale+1
        lda (down_l),y
        sta down_scale
        lda (down_h),y
        sta down_scale+1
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

; The 16 sums and differences of the multiples, for i = 4 hx + hz.
corrections:
        ldy #15
next_correction:
        tya
        lsr a
        lsr a
        sta hx
        tya
        and #3
        sta hz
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
