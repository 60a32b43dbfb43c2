; The blend of morph.h in Z80 machine code, for SDCC (sdasz80), giving exactly
; what the portable C of morph.c gives; SDCC compiles morph.c without its
; portable definitions and links these in their place. Documented
; instructions only. Both functions take their arguments by SDCC 4.2's
; default convention, __sdcccall(1): the first two in HL and DE, the rest on
; the stack, which the function clears; a short comes back in DE. They leave
; IX and IY as they were and change the other registers, the alternate ones
; included.
;
; Where to - from and t are both negative or both positive the blend is
; from + (|to - from| * |t| >> 8), otherwise from - (|to - from| * |t| >> 8),
; the quotient rounded toward zero as in morph.c. |to - from|, up to 65535,
; fits 16 bits unsigned, and so does the shifted product for t up to 256;
; everything is formed modulo 2^16, where a short's arithmetic wraps.

	.module	morph_z80
	.globl	_morph_blend
	.globl	_morph_table

	.area	_DATA
; x * t for x from 0 to 255, for the t of the last morph_table call, which
; makes morph_table not reentrant: the high bytes on one page (256-byte
; aligned, so that a byte indexes it), the low bytes on the next. Two whole
; pages lie somewhere in 767 bytes.
morph_products:
	.ds	767

	.area	_CODE

; short morph_blend(int from, int to, int t), any t: a 16 x 16 bit
; multiplication, about 1,500 T-states.
_morph_blend::
	pop	bc			; the return address
	ex	(sp),hl			; t; from in its place
	push	bc
	ld	c, #0			; bit 0: the product is negative
	bit	7, h
	jr	Z, 1$
	ld	a, l			; HL = -t
	cpl
	ld	l, a
	ld	a, h
	cpl
	ld	h, a
	inc	hl
	inc	c
1$:
	push	hl			; |t|
	ld	hl, #4
	add	hl, sp
	ld	a, (hl)
	inc	hl
	ld	h, (hl)
	ld	l, a			; from
	ex	de, hl
	or	a, a
	sbc	hl, de			; to - from, modulo 2^16
	; Its sign is S, or the opposite of S where the 16 bits overflowed.
	jp	PE, 2$
	jp	P, 4$
	jr	3$
2$:
	jp	M, 4$
3$:
	xor	a, a			; HL = -(to - from)
	sub	a, l
	ld	l, a
	sbc	a, a
	sub	a, h
	ld	h, a
	inc	c
4$:
	ex	de, hl			; DE = |to - from|
	pop	hl
	push	bc
	ld	b, h
	ld	c, l			; BC = |t|, shifted out as the product shifts in
	ld	hl, #0
	ld	a, #16
5$:
	bit	0, c
	jr	Z, 6$
	add	hl, de
	rr	h			; the carry of the addition comes in
	jr	7$
6$:
	srl	h
7$:
	rr	l
	rr	b
	rr	c
	dec	a
	jr	NZ, 5$
	ld	d, l			; bits 8 to 23 of the product
	ld	e, b
	pop	bc
	ld	a, c
	pop	bc			; the return address
	pop	hl			; from
	rra
	jr	C, 8$
	add	hl, de
	jr	9$
8$:
	or	a, a
	sbc	hl, de
9$:
	ex	de, hl
	push	bc
	ret

; void morph_table(short *out, const short *from, const short *to,
;                  size_t count, int t)
; For t from 0 to 256 a coordinate's product is three reads of a table of
; x * t made once a call: |to - from| * t >> 8 = (hi * t) + (lo * t >> 8) for
; its high byte hi and low byte lo. Any other t takes morph_blend for each.
_morph_table::
	exx				; out and from wait in the other registers
	pop	bc			; the return address
	pop	de			; to
	pop	hl			; count
	ld	a, h
	or	a, l
	jr	NZ, 1$
	pop	hl			; no coordinates: t taken off, nothing done
	push	bc
	ret
1$:
	ex	(sp),hl			; t; count in its place
	push	de
	push	bc			; the stack: return address, to, count
	ld	a, h
	or	a, a
	jr	Z, 2$
	dec	a
	or	a, l
	jp	NZ, any_step		; t is not from 0 to 256
2$:
	ex	de, hl			; DE = t
	ld	hl, #morph_products + 255
	ld	b, h			; the first whole page
	ld	c, #0
	ld	hl, #0
3$:
	ld	a, h
	ld	(bc), a
	inc	b
	ld	a, l
	ld	(bc), a
	dec	b
	add	hl, de
	inc	c
	jr	NZ, 3$
	ld	a, b
	pop	bc			; the return address
	pop	de			; to
	pop	hl			; count
	push	bc			; where ret leaves the stack cleared
	ld	b, h
	ld	c, l
	ld	h, a			; H = the high bytes' page, kept
	push	de
	exx
	ex	de, hl
	ld	b, d
	ld	c, e			; BC = out
	pop	de			; DE = to, HL = from
	exx
	; The count for DJNZ: B the coordinates before the first multiple of
	; 256 (0 for 256 of them), C the rounds of B.
	ld	a, c
	ld	c, b
	ld	b, a
	or	a, a
	jr	Z, next
	inc	c
next:
	exx
	; HL, DE and BC at a coordinate of from, to and out; H' the page.
	ld	a, (de)
	sub	a, (hl)
	exx
	ld	l, a			; L' = low byte of to - from
	exx
	inc	hl
	inc	de
	ld	a, (de)
	sbc	a, (hl)			; A = high byte, with S and V of the 16 bits
	inc	de
	jp	PE, overflowed
	jp	M, negative
positive:				; |to - from| in A and L'
	exx
	ld	e, (hl)			; lo * t >> 8
	ld	l, a
	ld	d, (hl)			; high byte of hi * t
	inc	h
	ld	a, (hl)			; low byte of hi * t
	dec	h
	add	a, e
	jr	NC, add_from
	inc	d
add_from:				; from + D'A
	exx
	dec	hl
	add	a, (hl)
	ld	(bc), a
	inc	bc
	inc	hl
	exx
	ld	a, d
	exx
	adc	a, (hl)
	ld	(bc), a
	inc	bc
	inc	hl
	exx
	djnz	next
rounds:
	dec	c
	jr	NZ, next
	ret
overflowed:				; the 16 bits overflowed: the sign is not S
	jp	P, negative
	jp	positive
negative:				; to - from, below 0, in A and L'
	exx
	ld	d, a
	xor	a, a
	sub	a, l
	ld	l, a
	sbc	a, a
	sub	a, d			; A L' = |to - from|
	ld	d, a
	ld	a, (hl)			; lo * t >> 8
	ld	l, d
	ld	d, (hl)			; high byte of hi * t
	inc	h
	add	a, (hl)			; and its low byte
	dec	h
	jr	NC, 4$
	inc	d
4$:					; from - D'A
	ld	e, a
	exx
	dec	hl
	ld	a, (hl)
	exx
	sub	a, e
	exx
	ld	(bc), a
	inc	bc
	inc	hl
	ld	a, (hl)
	exx
	sbc	a, d
	exx
	ld	(bc), a
	inc	bc
	inc	hl
	exx
	djnz	next
	jp	rounds

; t outside 0 to 256: morph_blend for each coordinate, the pointers and count
; kept on the stack. HL = t; in the other registers HL = out, DE = from.
any_step:
	push	hl
	exx
	push	de
	push	hl
	push	ix
	ld	ix, #0
	add	ix, sp			; out, from, t, return address, to, count
5$:
	ld	l, 6 (ix)
	ld	h, 7 (ix)
	push	hl			; t
	ld	l, 4 (ix)
	ld	h, 5 (ix)
	ld	c, (hl)
	inc	hl
	ld	b, (hl)
	inc	hl
	ld	4 (ix), l
	ld	5 (ix), h
	ld	l, 10 (ix)
	ld	h, 11 (ix)
	ld	e, (hl)
	inc	hl
	ld	d, (hl)
	inc	hl
	ld	10 (ix), l
	ld	11 (ix), h
	ld	l, c
	ld	h, b
	call	_morph_blend
	ld	l, 2 (ix)
	ld	h, 3 (ix)
	ld	(hl), e
	inc	hl
	ld	(hl), d
	inc	hl
	ld	2 (ix), l
	ld	3 (ix), h
	ld	l, 12 (ix)
	ld	h, 13 (ix)
	dec	hl
	ld	12 (ix), l
	ld	13 (ix), h
	ld	a, h
	or	a, l
	jr	NZ, 5$
	pop	ix
	pop	hl
	pop	hl
	pop	hl
	pop	bc			; the return address
	pop	hl
	pop	hl
	push	bc
	ret
