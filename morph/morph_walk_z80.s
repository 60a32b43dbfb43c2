; The walk of morph.h in Z80 machine code, for SDCC (sdasz80), giving exactly
; what morph.c's portable walk gives; SDCC compiles morph.c without its walk
; (morph_machine.h) and links this in its place, beside morph_z80.s. The
; convention is morph_z80.s's, __sdcccall(1): the first two arguments in HL
; and DE, the rest on the stack, which the function clears. Both leave IX
; and IY as they were.
;
; With d = to - from, d * step = 256 q + r, 0 <= r < 256, and a running
; remainder a that starts at the low byte of d * t + b (b = 0 where d >= 0,
; 255 where d < 0, so that a floor of the sum rounds toward zero), each
; step adds r to a and q, with the carry out of a, to out. The room:
;   bytes 0, 1        the count
;   from byte 2       a record of 4 bytes a coordinate: r, a, q's low byte,
;                     q's high byte, in the order the step reads them
; A difference past 16 bits (from -32768 to 32767) is taken whole: its sign
; from S and V, its magnitude in 16 bits, its products in 24.

	.module	morph_walk_z80
	.globl	_morph_walk_start
	.globl	_morph_walk_next

	.area	_CODE

; void morph_walk_next(void *room, short *out): HL -> the room, DE -> out.
; 112 T-states a coordinate: each byte read or written once, the carry of
; a + r taken by out's low byte and that byte's carry by its high one.
_morph_walk_next::
	ld	c, (hl)
	inc	hl
	ld	a, (hl)
	inc	hl
	; B the coordinates of the first round (0 for 256), C the rounds.
	ld	b, c
	ld	c, a
	inc	b
	dec	b
	jr	Z, 1$
	inc	c
1$:
	inc	c
	dec	c
	ret	Z			; no coordinates
2$:
	ld	a, (hl)			; r
	inc	hl
	add	a, (hl)			; a + r, its carry kept to the end
	ld	(hl), a
	inc	hl
	ld	a, (de)
	adc	a, (hl)			; q's low byte
	ld	(de), a
	inc	hl
	inc	de
	ld	a, (de)
	adc	a, (hl)			; q's high byte
	ld	(de), a
	inc	hl
	inc	de
	djnz	2$
	dec	c
	jr	NZ, 2$
	ret

; AHL = DE * BC, BC from 0 to 256, DE unsigned: 24 bits. Keeps DE.
product:
	ld	a, b
	or	a, a
	jr	Z, 1$
	ld	a, d			; 256: DE shifted by a byte
	ld	h, e
	ld	l, #0
	ret
1$:
	ld	hl, #0
	ld	b, #8
2$:
	add	hl, hl
	rla
	sla	c
	jr	NC, 3$
	add	hl, de
	adc	a, #0
3$:
	djnz	2$
	ret

; AHL = ~AHL, 24 bits.
complement:
	cpl
	ld	b, a
	ld	a, h
	cpl
	ld	h, a
	ld	a, l
	cpl
	ld	l, a
	ld	a, b
	ret

; AH = AH + 1, 16 bits (the product's bits 8 to 23).
above_low_byte:
	inc	h
	ret	NZ
	inc	a
	ret

; void morph_walk_start(void *room, short *out, const short *from,
;                       const short *to, size_t count, int t, int step)
; for t and step from 0 to MORPH_STEPS. Everything but the coordinate at hand
; on the stack, by IX:
;   -6 (ix) 1 where d is negative, -5 (ix) a, -4 (ix) out, -2 (ix) the next
;   record, 4 (ix) from, 6 (ix) to, 8 (ix) the coordinates left, 10 (ix) t,
;   12 (ix) step.
_morph_walk_start::
	push	ix
	ld	ix, #0
	add	ix, sp
	; From t = 0 by a step that is a power of two, out is from and d step a
	; shift: the start a loop makes, at no product's cost.
	ld	a, 10 (ix)
	or	a, 11 (ix)
	jr	NZ, general
	ld	c, 12 (ix)
	ld	a, 13 (ix)
	or	a, a
	jr	Z, 1$
	dec	a
	or	a, c
	jr	NZ, general
	ld	b, #8			; 256
	jp	shifting
1$:
	ld	a, c
	or	a, a
	jr	Z, general
	dec	a
	and	a, c
	jr	NZ, general
	ld	b, #0
2$:
	srl	c
	jp	C, shifting
	inc	b
	jr	2$
general:
	ld	c, 8 (ix)
	ld	(hl), c
	inc	hl
	ld	b, 9 (ix)
	ld	(hl), b
	inc	hl
	push	hl			; the first record
	push	de			; out
	push	af			; the sign and a
next:
	ld	a, 8 (ix)
	or	a, 9 (ix)
	jp	Z, done
	ld	l, 4 (ix)
	ld	h, 5 (ix)
	ld	c, (hl)
	inc	hl
	ld	b, (hl)
	inc	hl
	ld	4 (ix), l
	ld	5 (ix), h		; BC = from
	ld	l, 6 (ix)
	ld	h, 7 (ix)
	ld	e, (hl)
	inc	hl
	ld	d, (hl)
	inc	hl
	ld	6 (ix), l
	ld	7 (ix), h
	ex	de, hl			; HL = to
	push	bc			; from
	or	a, a
	sbc	hl, bc			; d modulo 2^16
	; Its sign is S, or the opposite of S where the 16 bits overflowed.
	ld	-6 (ix), #0
	jp	PE, 1$
	jp	P, 3$
	jr	2$
1$:
	jp	M, 3$
2$:
	xor	a, a			; HL = |d|
	sub	a, l
	ld	l, a
	sbc	a, a
	sub	a, h
	ld	h, a
	inc	-6 (ix)
3$:
	ex	de, hl			; DE = |d|, kept to the end
	ld	c, 10 (ix)
	ld	b, 11 (ix)
	call	product			; |d| t
	bit	0, -6 (ix)
	jr	Z, 4$
	; -|d| t + 255 = ~(|d| t) + 256.
	call	complement
	call	above_low_byte
4$:
	ld	-5 (ix), l		; a
	ld	l, h
	ld	h, a			; the quotient rounded toward zero
	pop	bc			; from
	add	hl, bc
	ld	c, l
	ld	b, h
	ld	l, -4 (ix)
	ld	h, -3 (ix)
	ld	(hl), c
	inc	hl
	ld	(hl), b
	inc	hl
	ld	-4 (ix), l
	ld	-3 (ix), h
	ld	c, 12 (ix)
	ld	b, 13 (ix)
	call	product			; |d| step
	bit	0, -6 (ix)
	jr	Z, 5$
	; -|d| step = ~(|d| step) + 1: 256 added to the complement's bits 8
	; to 23 where its low byte carries, its low byte otherwise.
	call	complement
	inc	l
	jr	NZ, 5$
	call	above_low_byte
5$:
	ex	de, hl			; D = q's low byte, E = r
	ld	l, -2 (ix)
	ld	h, -1 (ix)
	ld	(hl), e			; r
	inc	hl
	ld	c, -5 (ix)
	ld	(hl), c			; a
	inc	hl
	ld	(hl), d			; q's low byte
	inc	hl
	ld	(hl), a			; q's high byte
	inc	hl
	ld	-2 (ix), l
	ld	-1 (ix), h
	ld	l, 8 (ix)
	ld	h, 9 (ix)
	dec	hl
	ld	8 (ix), l
	ld	9 (ix), h
	jp	next
done:
	ld	sp, ix
	pop	ix
	pop	de			; the return address
	ld	hl, #10			; the five arguments on the stack
	add	hl, sp
	ld	sp, hl
	ex	de, hl
	jp	(hl)

; The start at t = 0 by step 2^B, B from 0 to 8, with HL -> the room and
; DE -> out: out copied from from, then each record made with the pointers
; to from and to in HL and DE, the rounds in B and C, and in the other set
; the record's pointer in DE, the sign in C and d, then d step, in AHL. IY
; enters the shifts B shifts before their end. 265 T-states a coordinate by
; step 8, the copy's 42 among them.
shifting:
	push	iy
	ld	a, b
	add	a, a
	ld	c, a
	xor	a, a
	sub	a, c
	ld	c, a
	sbc	a, a
	ld	b, a
	ld	iy, #shifted
	add	iy, bc
	ld	c, 8 (ix)
	ld	b, 9 (ix)
	ld	(hl), c
	inc	hl
	ld	(hl), b
	inc	hl
	ld	a, b
	or	a, c
	jr	Z, shifting_done	; no coordinates
	push	hl			; the first record
	sla	c
	rl	b
	ld	l, 4 (ix)
	ld	h, 5 (ix)
	ldir				; out = from, as t is 0
	exx
	pop	de
	exx
	ld	l, 4 (ix)
	ld	h, 5 (ix)
	ld	e, 6 (ix)
	ld	d, 7 (ix)
	ld	b, 8 (ix)
	ld	c, 9 (ix)
	inc	b
	dec	b
	jr	Z, shifting_next
	inc	c
shifting_next:
	ld	a, (de)
	sub	a, (hl)			; d's low byte
	exx
	ld	l, a
	exx
	inc	hl
	inc	de
	ld	a, (de)
	sbc	a, (hl)			; its high byte, V set where it overflowed
	inc	hl
	inc	de
	exx
	ld	h, a
	jp	PE, shifting_over
	rla
	sbc	a, a
signed:
	ld	c, a			; a: 255 where d is negative, so 0 + 255
	jp	(iy)
	add	hl, hl
	rla
	add	hl, hl
	rla
	add	hl, hl
	rla
	add	hl, hl
	rla
	add	hl, hl
	rla
	add	hl, hl
	rla
	add	hl, hl
	rla
	add	hl, hl
	rla
shifted:
	ex	de, hl			; E = r, D = q's low byte, A its high one
	ld	(hl), e
	inc	hl
	ld	(hl), c
	inc	hl
	ld	(hl), d
	inc	hl
	ld	(hl), a
	inc	hl
	ex	de, hl
	exx
	djnz	shifting_next
	dec	c
	jr	NZ, shifting_next
shifting_done:
	pop	iy
	jp	done
shifting_over:
	; The sign is the opposite of the high byte's.
	rla
	sbc	a, a
	cpl
	jr	signed
