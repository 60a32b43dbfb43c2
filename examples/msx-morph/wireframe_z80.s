; vdp_wireframe: the lines of each vertex of the grid to its right and lower
; neighbours, by the V9938's LINE command, each set up while the last one
; is drawn. Called by SDCC with its arguments on the stack (__sdcccall(0)):
;   void vdp_wireframe(const struct camera_point *grid, unsigned int page_colour);
; page_colour: the page in its high byte, the colour in its low one. A
; camera_point is its x and its y, a byte each.
	.module	wireframe_z80
	.globl	_vdp_wireframe

COLUMNS	= 21
ROWS	= 17
CONTROL	= 0x99
INDIRECT = 0x9B
R_STATUS = 15
R_INDIRECT = 17
R_DX	= 36
ARG_MAJ	= 0x01
ARG_DIX	= 0x04
ARG_DIY	= 0x08
CMD_LINE = 0x70

; The line from the point at hl to the one at de, hl kept. Its registers as
; the data book has them: NX the long side, NY the short one, ARG's MAJ set
; where the long side is y, DIX where x falls, DIY where y does. Status
; register 2 is the one selected: the line waits for its CE to clear.
	.macro	line ?x_rises ?y_rises ?x_long ?busy
	ld	b, #0
	ld	a, (de)
	sub	(hl)
	jr	nc, x_rises
	neg
	ld	b, #ARG_DIX
x_rises:
	ld	c, a
	inc	hl
	inc	de
	ld	a, (de)
	sub	(hl)
	jr	nc, y_rises
	neg
	set	3, b
y_rises:
	; a: y's side, c: x's. y's is the long one only where it is longer.
	cp	c
	jr	c, x_long
	jr	z, x_long
	ld	e, c
	ld	c, a
	ld	a, e
	set	0, b
x_long:
	ld	e, a
	ld	d, (hl)
	dec	hl
busy:
	in	a, (#CONTROL)
	rrca
	jr	c, busy
	ld	a, #R_DX
	out	(#CONTROL), a
	ld	a, #0x80 | R_INDIRECT
	out	(#CONTROL), a
	ld	a, (hl)
	out	(#INDIRECT), a
	xor	a
	out	(#INDIRECT), a
	ld	a, d
	out	(#INDIRECT), a
	ld	a, (page)
	out	(#INDIRECT), a
	ld	a, c
	out	(#INDIRECT), a
	xor	a
	out	(#INDIRECT), a
	ld	a, e
	out	(#INDIRECT), a
	xor	a
	out	(#INDIRECT), a
	ld	a, (colour)
	out	(#INDIRECT), a
	ld	a, b
	out	(#INDIRECT), a
	ld	a, #CMD_LINE
	out	(#INDIRECT), a
	.endm

; Selects status register a.
	.macro	status
	out	(#CONTROL), a
	ld	a, #0x80 | R_STATUS
	out	(#CONTROL), a
	.endm

	.area	_CODE
_vdp_wireframe:
	push	ix
	ld	ix, #0
	add	ix, sp
	ld	l, 4 (ix)
	ld	h, 5 (ix)
	ld	a, 6 (ix)
	ld	(colour), a
	ld	a, 7 (ix)
	ld	(page), a
	pop	ix
	ld	b, #ROWS
row:
	; A row with interrupts off and status register 2 selected, for CE
	; alone to be read before each line: the BIOS's handler, which reads
	; status register 0, runs between rows, each far shorter than a frame
	; of the display, so that it counts every vertical blank.
	di
	ld	a, #2
	status
	ld	c, #COLUMNS
column:
	push	bc
	dec	c
	jr	z, no_right
	ld	e, l
	ld	d, h
	inc	de
	inc	de
	line
no_right:
	pop	bc
	push	bc
	dec	b
	jr	z, no_down
	ld	de, #2 * COLUMNS
	ex	de, hl
	add	hl, de
	ex	de, hl
	line
no_down:
	pop	bc
	inc	hl
	inc	hl
	dec	c
	jp	nz, column
	xor	a
	status
	ei
	dec	b
	jp	nz, row
	ret

	.area	_DATA
page:
	.ds	1
colour:
	.ds	1
