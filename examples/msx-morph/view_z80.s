; view_vertices: the loop of view.c in Z80 code, the same numbers as its
; portable C. Every product is looked up: each of a coordinate in units of
; 4, a signed byte, and a sine, in a table of 256 products made for the
; sine, the turn's for each call, the tilt's once; each of a magnitude and a
; depth's scale, two bytes, by quarter squares. Called by SDCC with its
; arguments on the stack (__sdcccall(0)):
;   void view_vertices(struct screen_point *out, const short *coordinates,
;                      int count, const struct camera *c, int cosine,
;                      int sine);
	.module	view_z80
	.globl	_view_vertices

; struct camera as view.h lays it out: the sines, then the scales.
TILT_STEPS = 28
ACROSS	= 512
DOWN	= ACROSS + 256
CENTRE_X = 128
CENTRE_Y = 106

; The tables, each on whole pages so that a byte indexes it, at the top of
; the RAM below the stack, above the data (which ends far lower). A table of
; products holds 4 k f + 128 for the cosine's, 4 k f for the sine's, for k
; from -128 to 127 at k's byte, the low bytes on one page and the high ones
; on the next: the sum (or difference) of a cosine's product and a sine's is
; 4 S + 128 for S the sum of the products, and its high byte S / 64, rounded
; as view.c rounds it. The quarter squares floor(n * n / 4), for n to 511,
; have their low bytes on two pages and their high ones on the next two.
YAW_COSINE = 0xE4
YAW_SINE = 0xE6
TILT_COSINE = 0xE8
TILT_SINE = 0xEA
ACROSS_PAGE = 0xEC
DOWN_PAGE = 0xED
SQUARES = 0xEE
; Where they start, for the test that holds the data below them.
_view_tables == YAW_COSINE * 256
	.area	_TABLES (ABS)
	.org	YAW_COSINE * 256
	.ds	(SQUARES + 4 - YAW_COSINE) * 256

; The coordinate at hl, 2 bytes, in units of 4, rounded, into e: bits 2 to 9
; of the coordinate plus 2.
	.macro	quarter
	ld	a, (hl)
	inc	hl
	add	a, #2
	ld	e, a
	ld	a, (hl)
	inc	hl
	adc	a, #0
	rra
	rr	e
	rra
	rr	e
	.endm

; a = (a * e + 64) >> 7 for the magnitude a and the scale e: a e =
; floor((a + e)^2 / 4) - floor((a - e)^2 / 4).
	.macro	perspective ?positive
	ld	d, a
	add	a, e
	ld	l, a
	ld	a, #SQUARES
	adc	a, #0
	ld	h, a
	ld	a, d
	sub	e
	jr	nc, positive
	neg
positive:
	ld	e, (hl)
	inc	h
	inc	h
	ld	d, (hl)
	ld	l, a
	ld	h, #SQUARES
	ld	a, e
	sub	(hl)
	ld	e, a
	inc	h
	inc	h
	ld	a, d
	sbc	a, (hl)
	ld	d, a
	ld	hl, #64
	add	hl, de
	add	hl, hl
	ld	a, h
	.endm

	.area	_CODE
_view_vertices:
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
	ld	a, (made)
	or	a
	call	z, make_tables
	ld	h, #YAW_COSINE
	ld	a, 12 (ix)
	ld	e, #128
	call	fill_products
	ld	h, #YAW_SINE
	ld	a, 14 (ix)
	ld	e, #0
	call	fill_products
	ld	hl, (count)
	ld	a, h
	or	l
	jp	z, done
vertex:
	ld	hl, (coordinates)
	quarter
	ld	b, e
	quarter
	ld	c, e
	quarter
	ld	(coordinates), hl
	; b: x, c: y, e: z. The turn: x cos + z sin.
	ld	h, #YAW_COSINE
	ld	l, b
	ld	a, (hl)
	ld	h, #YAW_SINE
	ld	l, e
	add	a, (hl)
	inc	h
	ld	a, (hl)
	ld	h, #YAW_COSINE + 1
	ld	l, b
	adc	a, (hl)
	push	af
	; z cos - x sin
	ld	h, #YAW_COSINE
	ld	l, e
	ld	a, (hl)
	ld	h, #YAW_SINE
	ld	l, b
	sub	(hl)
	inc	h
	ld	b, (hl)
	ld	h, #YAW_COSINE + 1
	ld	l, e
	ld	a, (hl)
	sbc	a, b
	ld	e, a
	; c: y, e: the turned z. The tilt: forward, y sin + z cos.
	ld	h, #TILT_COSINE
	ld	l, e
	ld	a, (hl)
	ld	h, #TILT_SINE
	ld	l, c
	add	a, (hl)
	inc	h
	ld	a, (hl)
	ld	h, #TILT_COSINE + 1
	ld	l, e
	adc	a, (hl)
	ld	b, a
	; up, y cos - z sin
	ld	h, #TILT_COSINE
	ld	l, c
	ld	a, (hl)
	ld	h, #TILT_SINE
	ld	l, e
	sub	(hl)
	inc	h
	ld	e, (hl)
	ld	h, #TILT_COSINE + 1
	ld	l, c
	ld	a, (hl)
	sbc	a, e
	ld	c, a
	; b: forward, c: up, the turned x on the stack. Down.
	ld	h, #DOWN_PAGE
	ld	l, b
	ld	e, (hl)
	or	a
	jp	p, 1$
	neg
1$:
	perspective
	bit	7, c
	jr	nz, 2$
	neg
2$:
	add	a, #CENTRE_Y
	ld	c, a
	; Across.
	ld	h, #ACROSS_PAGE
	ld	l, b
	ld	e, (hl)
	pop	af
	ld	b, a
	or	a
	jp	p, 3$
	neg
3$:
	perspective
	bit	7, b
	jr	z, 4$
	neg
4$:
	add	a, #CENTRE_X
	ld	hl, (out)
	ld	(hl), a
	inc	hl
	ld	(hl), c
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

; The product de at l, its low byte on page h and its high one on the next,
; and the next product, de + bc, at the next l.
	.macro	product
	ld	(hl), e
	inc	h
	ld	(hl), d
	dec	h
	ex	de, hl
	add	hl, bc
	ex	de, hl
	inc	l
	.endm

; The products 4 k a + e of the signed byte a, from page h on, for e 0 or
; 128: k from 0 to 127, then from -128, whose is e - 512 a, to -1.
fill_products:
	push	af
	ld	c, a
	rla
	sbc	a, a
	ld	b, a
	sla	c
	rl	b
	sla	c
	rl	b
	ld	l, #0
	ld	d, #0
	push	de
1$:
	product
	jp	p, 1$
	pop	de
	pop	af
	add	a, a
	neg
	ld	d, a
2$:
	product
	jr	nz, 2$
	ret

; Once: the tilt's products, the scales on their pages and the quarter
; squares, each the last plus floor(n / 2).
make_tables:
	ld	l, 10 (ix)
	ld	h, 11 (ix)
	push	hl
	ld	de, #TILT_STEPS + 128
	add	hl, de
	ld	a, (hl)
	ld	h, #TILT_COSINE
	ld	e, #128
	call	fill_products
	pop	hl
	push	hl
	ld	de, #TILT_STEPS
	add	hl, de
	ld	a, (hl)
	ld	h, #TILT_SINE
	ld	e, #0
	call	fill_products
	pop	hl
	ld	de, #ACROSS
	add	hl, de
	ld	de, #ACROSS_PAGE * 256
	ld	bc, #512
	ldir
	ld	hl, #SQUARES * 256
	ld	de, #0
	ld	bc, #0
1$:
	ld	(hl), e
	inc	h
	inc	h
	ld	(hl), d
	dec	h
	dec	h
	inc	hl
	inc	bc
	push	hl
	ld	h, b
	ld	l, c
	srl	h
	rr	l
	add	hl, de
	ex	de, hl
	pop	hl
	ld	a, b
	cp	#2
	jr	nz, 1$
	ld	a, #1
	ld	(made), a
	ret

	.area	_DATA
out:
	.ds	2
coordinates:
	.ds	2
count:
	.ds	2
made:
	.ds	1
