; camera_project at the byte precision in Z80 code, the same numbers as
; camera.c's portable C. A coordinate k is 256 h + j, h from -2 to 1 and j
; its low byte, and floor(k s / 256) is h s + floor(j s / 256) exactly:
; each call makes the turn's two tables of floor(j s / 256), for the sine
; and the cosine, by adding s to a 24-bit sum, 76 T-states an entry, and
; the 16 sums and differences of their h s for the high bits of x and z.
; Every other table is camera-tables's, on
; whole pages of ROM (camera_precision.h), so that a coordinate's low byte
; indexes a page and its next two bits choose among four; each product of
; a magnitude and a scale, two 9-bit numbers, is a product of two bytes by
; quarter squares and three sums. Called by SDCC with its arguments on the
; stack (__sdcccall(0)):
;   void camera_project(struct camera_point *out, const short *coordinates,
;                       int count, unsigned int yaw);
	.module	camera_z80
	.globl	_camera_project
	.globl	_camera_sine
	.globl	_camera_tilt_sine
	.globl	_camera_across
	.globl	_camera_squares
	.globl	_camera_centre

; The turn's tables in RAM: the cosine's low bytes on a page and its high
; ones on the next, the sine's the same, then the sums x cos + z sin for
; the 16 pairs of high bits i = 4 hx + hz, their low bytes at i and their
; high ones at 16 + i, and the differences z cos - x sin at 32 + i and
; 48 + i. Each of the ROM's tables starts on a page that is a multiple of
; 8, its low bytes on 4 pages and its high ones 4 on, the tilt's cosine 8
; pages above its sine and the scales down 8 above those across (camera.h).
TURN_COSINE = 0xE0
TURN_SINE = 0xE2
CORRECTIONS = 0xE4
; Where they start, for the test that holds the data below them.
_camera_z80_tables == TURN_COSINE * 256
	.area	_CAMERA_TURN (ABS)
	.org	TURN_COSINE * 256
	.ds	5 * 256

; hl = the 16-bit entry at hl: its low byte on page h, its high one 4 on.
	.macro	table_entry
	ld	a, (hl)
	set	2, h
	ld	h, (hl)
	ld	l, a
	.endm

; hl = the 16-bit number at l of page h, its high byte 16 on.
	.macro	table_word
	ld	a, (hl)
	set	4, l
	ld	h, (hl)
	ld	l, a
	.endm

; hl += the 16-bit number at the pair, its high byte on the next page.
	.macro	add_at pair high
	ld	a, (pair)
	add	a, l
	ld	l, a
	inc	high
	ld	a, (pair)
	adc	a, h
	ld	h, a
	.endm

; The sum hl, in 64ths, back in units, halves upward, as an index: its low
; byte in h, its next two bits in a; to_index where hl holds the 32 already.
	.macro	to_index
	xor	a
	add	hl, hl
	rla
	add	hl, hl
	rla
	.endm

	.macro	to_units
	ld	bc, #32
	add	hl, bc
	to_index
	.endm

; a = the pixels of the offset hl, in 64ths of a unit, at the scale de:
; its magnitude m, rounded to units, times de, over 1024, rounded, with the
; offset's sign. With m = 256 mh + ml and de = 256 d + e, floor(m de /
; 256) is floor(ml e / 256) + mh e + d ml + 256 mh d, and (m de + 512) /
; 1024 is that plus 2, over 4.
	.macro	perspective ?positive ?no_high ?no_low ?squared ?no_carry ?done
	ld	a, h
	ex	af, af'
	bit	7, h
	jr	z, positive
	xor	a
	sub	l
	ld	l, a
	sbc	a, a
	sub	h
	ld	h, a
positive:
	ld	bc, #32
	add	hl, bc
	add	hl, hl
	add	hl, hl
	ld	c, h
	ld	a, #0
	rla
	ld	hl, #0
	or	a
	jr	z, no_high
	ld	l, e
	bit	0, d
	jr	z, no_high
	inc	h
no_high:
	bit	0, d
	jr	z, no_low
	ld	a, l
	add	a, c
	ld	l, a
	jr	nc, no_low
	inc	h
no_low:
	push	hl
	; The high byte of ml e = floor((ml + e)^2 / 4) - floor((ml - e)^2 / 4):
	; the squares' low bytes on two pages, their high ones two on.
	ld	a, c
	add	a, e
	ld	l, a
	ld	a, #>_camera_squares
	adc	a, #0
	ld	h, a
	ld	b, (hl)
	inc	h
	inc	h
	ld	d, (hl)
	ld	a, c
	sub	e
	jr	nc, squared
	neg
squared:
	ld	l, a
	ld	h, #>_camera_squares
	ld	a, b
	sub	(hl)
	inc	h
	inc	h
	ld	a, d
	sbc	a, (hl)
	pop	hl
	add	a, l
	ld	l, a
	jr	nc, no_carry
	inc	h
no_carry:
	inc	hl
	inc	hl
	srl	h
	rr	l
	srl	h
	rr	l
	ex	af, af'
	bit	7, a
	ld	a, l
	jr	z, done
	neg
done:
	.endm


	.area	_CODE
_camera_project:
	push	ix
	ld	ix, #0
	add	ix, sp
	ld	l, 4 (ix)
	ld	h, 5 (ix)
	ld	(out), hl
	ld	l, 6 (ix)
	ld	h, 7 (ix)
	ld	(coordinates), hl
	ld	l, 8 (ix)
	ld	h, 9 (ix)
	ld	(count), hl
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
	ld	hl, (count)
	ld	a, h
	or	l
	jp	z, done
vertex:
#ifdef CAMERA_Z80_BETWEEN
	call	CAMERA_Z80_BETWEEN
#endif
	; e: x's low byte, y on the stack, c: z's low byte, l and a': i.
	ld	hl, (coordinates)
	ld	e, (hl)
	inc	hl
	ld	a, (hl)
	inc	hl
	and	#3
	add	a, a
	add	a, a
	ld	d, a
	ld	c, (hl)
	inc	hl
	ld	b, (hl)
	inc	hl
	push	bc
	ld	c, (hl)
	inc	hl
	ld	a, (hl)
	inc	hl
	ld	(coordinates), hl
	and	#3
	or	d
	ld	l, a
	ex	af, af'
	; The turn: x cos + z sin, and z cos - x sin back in units.
	ld	h, #CORRECTIONS
	table_word
	ld	d, #TURN_COSINE
	add_at	de, d
	ld	b, #TURN_SINE
	add_at	bc, b
	ld	(turned_x), hl
	ex	af, af'
	or	#32
	ld	l, a
	ld	h, #CORRECTIONS
	table_word
	ld	b, #TURN_COSINE
	add_at	bc, b
	ld	d, #TURN_SINE
	ld	a, (de)
	ld	b, a
	ld	a, l
	sub	b
	ld	l, a
	inc	d
	ld	a, (de)
	ld	b, a
	ld	a, h
	sbc	a, b
	ld	h, a
	to_index
	; bc: the turned z's entry of the tilt's sine, de: y's.
	add	a, #>_camera_tilt_sine
	ld	b, a
	ld	c, h
	pop	hl
	ld	a, h
	and	#3
	add	a, #>_camera_tilt_sine
	ld	d, a
	ld	e, l
	; The tilt: up, y cos - z sin, and forward, y sin + z cos.
	ld	h, d
	ld	l, e
	table_entry
	push	hl
	ld	h, d
	set	3, h
	ld	l, e
	table_entry
	ex	de, hl
	ld	h, b
	ld	l, c
	table_entry
	ex	de, hl
	or	a
	sbc	hl, de
	ld	(up), hl
	ld	h, b
	set	3, h
	ld	l, c
	table_entry
	pop	de
	add	hl, de
	to_units
	; The forward distance's scales: de across, down on the stack.
	add	a, #>_camera_across
	ld	l, h
	ld	h, a
	ld	e, (hl)
	set	2, h
	ld	d, (hl)
	res	2, h
	set	3, h
	ld	c, (hl)
	set	2, h
	ld	b, (hl)
	push	bc
	ld	hl, (turned_x)
	perspective
	ld	hl, #_camera_centre
	add	a, (hl)
	ld	hl, (out)
	ld	(hl), a
	pop	de
	ld	hl, (up)
	perspective
	ld	c, a
	ld	a, (_camera_centre + 1)
	sub	c
	ld	hl, (out)
	inc	hl
	ld	(hl), a
	inc	hl
	ld	(out), hl
	ld	hl, (count)
	dec	hl
	ld	(count), hl
	ld	a, h
	or	l
	jp	nz, vertex
done:
	pop	ix
	ret

; floor(j s / 256) for j from 0 to 255, for the sine s of step hl, on page
; d and the next, by the 24-bit sum j s: its low two bytes in hl, its high
; one in a', its two high bytes the entry. s is left in bc.
	.macro	fill_page sign ?next
next:
	ld	a, h
	ld	(de), a
	inc	d
	ex	af, af'
	ld	(de), a
	dec	d
	add	hl, bc
	adc	a, #sign
	ex	af, af'
	inc	e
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
	ld	hl, #0
	xor	a
	ex	af, af'
	ld	e, #0
	bit	7, b
	jr	nz, 1$
	fill_page 0
	ret
1$:
	fill_page 0xFF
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

; de = the word a of the words at hl.
word_at:
	add	a, a
	add	a, l
	ld	l, a
	jr	nc, 1$
	inc	h
1$:
	ld	e, (hl)
	inc	hl
	ld	d, (hl)
	ret

; For i = 4 hx + hz from 0 to 15: hx cos + hz sin at i and 16 + i,
; hz cos - hx sin at 32 + i and 48 + i of the corrections' page.
corrections:
	ld	b, #0
1$:
	ld	a, b
	rrca
	rrca
	and	#3
	ld	hl, #multiples_cosine
	call	word_at
	push	de
	ld	a, b
	and	#3
	ld	hl, #multiples_sine
	call	word_at
	pop	hl
	add	hl, de
	ex	de, hl
	ld	h, #CORRECTIONS
	ld	l, b
	ld	(hl), e
	set	4, l
	ld	(hl), d
	ld	a, b
	and	#3
	ld	hl, #multiples_cosine
	call	word_at
	push	de
	ld	a, b
	rrca
	rrca
	and	#3
	ld	hl, #multiples_sine
	call	word_at
	pop	hl
	or	a
	sbc	hl, de
	; With the 32 of the turned z's rounding to units.
	ld	de, #32
	add	hl, de
	ex	de, hl
	ld	a, b
	or	#32
	ld	l, a
	ld	h, #CORRECTIONS
	ld	(hl), e
	set	4, l
	ld	(hl), d
	inc	b
	ld	a, b
	cp	#16
	jr	nz, 1$
	ret

	.area	_DATA
out:
	.ds	2
coordinates:
	.ds	2
count:
	.ds	2
turned_x:
	.ds	2
up:
	.ds	2
multiples_cosine:
	.ds	8
multiples_sine:
	.ds	8
