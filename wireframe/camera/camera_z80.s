; camera_project at the byte precision in Z80 code, the same numbers as
; camera.c's portable C. A coordinate k is 256 h + j, h from -2 to 1 and j
; its low byte, and floor(k s / 256) is h s + floor(j s / 256) exactly:
; each call makes the turn's two tables of floor(j s / 256), for the sine
; and the cosine, and the 16 sums and differences of their h s for the high
; bytes of x and z. Every other table is camera-tables's, on whole pages of
; ROM (camera_precision.h), so that a coordinate's low byte indexes a page
; and its next two bits choose among four; each product of a magnitude and
; a scale, two 9-bit numbers, is a product of two bytes by quarter squares
; and a sum for the ninth bits. Called by SDCC with its arguments on the
; stack (__sdcccall(0)):
;   void camera_project(struct camera_point *out, const short *coordinates,
;                       int count, unsigned int yaw);
; Preprocessed as C first (sdcpp -P), for the screen's centre from its
; header, found as camera.h finds it, and -DCAMERA_Z80_BETWEEN=<routine>,
; which calls the routine once a vertex (see the vertex loop).
#ifdef CAMERA_SCREEN
#include CAMERA_SCREEN
#else
#include "camera_screen.h"
#endif
	.module	camera_z80
	.globl	_camera_project
	.globl	_camera_sine
	.globl	_camera_tilt_sine
	.globl	_camera_across
	.globl	_camera_squares

; The turn's tables in RAM, each on a page: for the raw high bytes hx and
; hz of x and z (0, 1, 0xFE or 0xFF), at (4 hx + hz) & 0xFF, the low and
; the high bytes of hx cos + hz sin + 32, then those of hz cos - hx sin +
; 32, the 32 of the rounding to units of the offset across and of the
; turned z; then floor(j cos / 256) at j, its low bytes and its high ones,
; and floor(j sin / 256) the same. Each of the ROM's tables starts on a
; page that is a multiple of 8, its low bytes on 4 pages and its high ones
; 4 on, the tilt's cosine 8 pages above its sine and the scales down 8
; above those across (camera.h).
CORRECTIONS = 0xE0
TURN_COSINE = 0xE4
TURN_SINE = 0xE6
; Where they start and end, for the test that holds the data below them.
_camera_z80_tables == CORRECTIONS * 256
_camera_z80_tables_end == (CORRECTIONS + 8) * 256
	.area	_CAMERA_TURN (ABS)
	.org	CORRECTIONS * 256
	.ds	8 * 256

; The sum hl, in 64ths, back in units, as an index: its low byte in h, its
; next two bits in a.
	.macro	to_index
	xor	a
	add	hl, hl
	rla
	add	hl, hl
	rla
	.endm

; a = floor(c e / 256), by quarter squares: floor((c + e)^2 / 4) -
; floor((c - e)^2 / 4), the squares' low bytes on two pages and their high
; ones two on.
	.macro	high_product ?squared
	ld	a, c
	sub	e
	jr	nc, squared
	neg
squared:
	ld	l, a
	ld	h, #>_camera_squares
	ld	a, c
	add	a, e
	ld	e, a
	ld	a, #>_camera_squares
	adc	a, #0
	ld	d, a
	ld	a, (de)
	sub	(hl)
	inc	d
	inc	d
	inc	h
	inc	h
	ld	a, (de)
	sbc	a, (hl)
	.endm

; The magnitude hl + 32, in 64ths of a unit, in units: ml in c and h, mh
; in the carry; to wide where mh or d, the scale's high bit, is 1.
	.macro	magnitude wide
	add	hl, hl
	add	hl, hl
	ld	c, h
	jr	c, wide
	bit	0, d
	jr	nz, wide
	.endm

; a = the pixels of the magnitude m = 256 mh + ml at the scale de = 256 d +
; e: floor(m de / 256) is floor(ml e / 256) + 256 mh d + mh e + d ml, so
; that (m de + 512) / 1024 is that plus 2, over 4. Where mh and d are 0,
; as for most vertices, the first term alone; then on at back.
	.macro	narrow_pixels
	high_product
	; (a + 2) / 4, its ninth bit through the carry.
	add	a, #2
	rra
	rra
	and	#0x7F
	.endm

	.macro	wide_pixels back ?no_mh ?no_d ?narrow
	ld	hl, #2
	jr	nc, no_mh
	add	hl, de
no_mh:
	bit	0, d
	jr	z, no_d
	ld	a, c
	add	a, l
	ld	l, a
	jr	nc, no_d
	inc	h
no_d:
	push	hl
	high_product
	pop	hl
	add	a, l
	jr	nc, narrow
	inc	h
narrow:
	srl	h
	rra
	srl	h
	rra
	jp	back
	.endm

; a = centre + the pixels of the offset hl, in 64ths of a unit, at the
; scale de, for a place across, or centre - the pixels where down is 1.
; The offset comes with raised of the magnitude's 32 in it: where it is,
; the offsets from -32 to -1 go the positive way, as 0 or 1 unit, 0 pixels
; either way at scales below 512. The rarer products of 9 bits sit between
; the two signs' paths.
	.macro	perspective centre down raised ?minus ?placed ?positive ?negative ?wide_positive ?wide_negative
	bit	7, h
	jp	nz, minus
	.if	raised - 32
	ld	bc, #32 - raised
	add	hl, bc
	.endif
	magnitude wide_positive
	narrow_pixels
positive:
	.if	down
	neg
	.endif
	add	a, #centre
	jp	placed
wide_positive:
	wide_pixels positive
wide_negative:
	wide_pixels negative
minus:
	; 32 + raised - hl, the magnitude plus 32.
	ld	a, #32 + raised
	sub	l
	ld	l, a
	sbc	a, a
	sub	h
	ld	h, a
	magnitude wide_negative
	narrow_pixels
negative:
	.if	1 - down
	neg
	.endif
	add	a, #centre
placed:
	.endm

	.area	_CODE
_camera_project:
	push	ix
	ld	ix, #0
	add	ix, sp
	ld	l, 10 (ix)
	ld	h, 11 (ix)
	push	hl
	ld	d, #TURN_SINE
	call	fill_turn
	ld	hl, #multiples_sine
	call	multiples
	pop	hl
	; The cosine is the sine a quarter turn on.
	ld	de, #128
	add	hl, de
	ld	d, #TURN_COSINE
	call	fill_turn
	ld	hl, #multiples_cosine
	call	multiples
	call	corrections
	; The places' pointer in de' and the count in b' and c', from the
	; shadow set; the coordinates' pointer in ix.
	ld	e, 4 (ix)
	ld	d, 5 (ix)
	ld	c, 8 (ix)
	ld	b, 9 (ix)
	ld	l, 6 (ix)
	ld	h, 7 (ix)
	push	hl
	pop	ix
	ld	a, b
	or	c
	jp	z, done
	; b' the vertices left of the last 256 or fewer, c' the rounds of 256.
	dec	bc
	inc	b
	ld	a, c
	ld	c, b
	ld	b, a
	inc	b
	exx
	jr	first
vertex:
	exx
	ld	bc, #6
	add	ix, bc
first:
	; Nothing but the shadow set and ix lives here: the routine may change
	; af, bc, de and hl, and keeps the shadow set, ix and iy.
#ifdef CAMERA_Z80_BETWEEN
	call	CAMERA_Z80_BETWEEN
#endif
	; The turn: de = x cos + z sin + 32, bc = z cos - x sin + 32, each from
	; its correction for the high bytes and the products of the low ones.
	ld	a, 1 (ix)
	add	a, a
	add	a, a
	add	a, 5 (ix)
	ld	l, a
	ld	h, #CORRECTIONS
	ld	e, (hl)
	inc	h
	ld	d, (hl)
	inc	h
	ld	c, (hl)
	inc	h
	ld	b, (hl)
	ld	l, 0 (ix)
	ld	h, #TURN_COSINE
	ld	a, e
	add	a, (hl)
	ld	e, a
	inc	h
	ld	a, d
	adc	a, (hl)
	ld	d, a
	inc	h
	ld	a, c
	sub	(hl)
	ld	c, a
	inc	h
	ld	a, b
	sbc	a, (hl)
	ld	b, a
	ld	l, 4 (ix)
	ld	h, #TURN_COSINE
	ld	a, c
	add	a, (hl)
	ld	c, a
	inc	h
	ld	a, b
	adc	a, (hl)
	ld	b, a
	inc	h
	ld	a, e
	add	a, (hl)
	ld	e, a
	inc	h
	ld	a, d
	adc	a, (hl)
	ld	d, a
	push	de
	; The turned z in units: hl -> its entry of the tilt's sine.
	ld	h, b
	ld	l, c
	to_index
	add	a, #>_camera_tilt_sine
	ld	l, h
	ld	h, a
	; de -> y's entry of the tilt's sine.
	ld	a, 3 (ix)
	and	#3
	add	a, #>_camera_tilt_sine
	ld	d, a
	ld	e, 2 (ix)
	; The tilt: up, y cos - z sin, in bc, and forward, y sin + z cos.
	set	3, d
	ld	a, (de)
	sub	(hl)
	ld	c, a
	set	2, d
	set	2, h
	ld	a, (de)
	sbc	a, (hl)
	ld	b, a
	push	bc
	res	3, d
	res	2, d
	set	3, h
	res	2, h
	ld	a, (de)
	add	a, (hl)
	ld	c, a
	set	2, d
	set	2, h
	ld	a, (de)
	adc	a, (hl)
	ld	h, a
	ld	l, c
	ld	bc, #32
	add	hl, bc
	to_index
	; The forward distance's scales: bc across, de down.
	add	a, #>_camera_across
	ld	l, h
	ld	h, a
	ld	c, (hl)
	set	2, h
	ld	b, (hl)
	set	3, h
	ld	d, (hl)
	res	2, h
	ld	e, (hl)
	pop	hl
	push	bc
	perspective CAMERA_CENTRE_Y 1 0
	; The place down in a' while the one across is made.
	ex	af, af'
	pop	de
	pop	hl
	perspective CAMERA_CENTRE_X 0 32
	exx
	ld	(de), a
	inc	de
	ex	af, af'
	ld	(de), a
	inc	de
	dec	b
	jp	nz, vertex
	dec	c
	jp	nz, vertex
done:
	pop	ix
	ret

; floor(j s / 256) for j from 0 to 255, for the sine s of step hl, its low
; bytes on page d and its high ones on the next, by the 24-bit sum j s: its
; low two bytes in hl, its high one in a, the entry its two high bytes. A
; page's 256 entries end where e comes back to 0.
	.macro	high_bytes extension ?next
next:
	.rept	8
	ld	(de), a
	add	hl, bc
	adc	a, #extension
	inc	e
	.endm
	jr	nz, next
	.endm

fill_turn:
	ld	a, h
	and	#1
	ld	h, a
	add	hl, hl
	ld	bc, #_camera_sine
	add	hl, bc
	ld	c, (hl)
	inc	hl
	ld	b, (hl)
	ld	e, #0
	ld	h, e
	ld	l, e
1$:
	.rept	8
	ld	a, h
	ld	(de), a
	add	hl, bc
	inc	e
	.endm
	jr	nz, 1$
	inc	d
	ld	h, e
	ld	l, e
	xor	a
	bit	7, b
	jr	z, 2$
	high_bytes 0xFF
	ret
2$:
	high_bytes 0
	ret

; h s for the high bits 0, 1, 2 and 3 of a coordinate, h = 0, 1, -2 and
; -1, at hl, for s in bc.
multiples:
	xor	a
	ld	(hl), a
	inc	hl
	ld	(hl), a
	inc	hl
	ld	(hl), c
	inc	hl
	ld	(hl), b
	inc	hl
	sub	c
	ld	e, a
	sbc	a, a
	sub	b
	ld	d, a
	ex	de, hl
	push	hl
	add	hl, hl
	ex	de, hl
	ld	(hl), e
	inc	hl
	ld	(hl), d
	inc	hl
	pop	de
	ld	(hl), e
	inc	hl
	ld	(hl), d
	ret

; For each of the 16 pairs of high bytes hx and hz: hx cos + hz sin + 32
; and hz cos - hx sin + 32, at (4 hx + hz) & 0xFF of the corrections' pages,
; a row of four for each hx.
	.macro	across_row k high
	ld	hl, (multiples_cosine + 2 * k)
	ld	bc, #32
	add	hl, bc
	ld	b, h
	ld	c, l
	ld	e, #4 * high
	ld	d, #CORRECTIONS
	ld	hl, #multiples_sine
	call	correction_row
	.endm

	.macro	forward_row k high
	ld	hl, #32
	ld	bc, (multiples_sine + 2 * k)
	or	a
	sbc	hl, bc
	ld	b, h
	ld	c, l
	ld	e, #4 * high
	ld	d, #CORRECTIONS + 2
	ld	hl, #multiples_cosine
	call	correction_row
	.endm

corrections:
	across_row 0 0
	across_row 1 1
	across_row 2 0xFE
	across_row 3 0xFF
	forward_row 0 0
	forward_row 1 1
	forward_row 2 0xFE
	forward_row 3 0xFF
	ret

; bc + each of the four words at hl, for hz = 0, 1, -2 and -1, at e + hz of
; pages d and d + 1.
correction_row:
	call	correction_entry
	inc	e
	call	correction_entry
	dec	e
	dec	e
	dec	e
	call	correction_entry
	inc	e
correction_entry:
	ld	a, (hl)
	inc	hl
	add	a, c
	ld	(de), a
	ld	a, (hl)
	inc	hl
	adc	a, b
	inc	d
	ld	(de), a
	dec	d
	ret

	.area	_DATA
; h cos and h sin for h = 0, 1, -2 and -1.
multiples_cosine:
	.ds	8
multiples_sine:
	.ds	8
