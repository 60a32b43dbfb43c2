; The frame's lines, each vertex of the grid to its right and lower
; neighbours, sent to the V9938's LINE command one at a time by vdp_pump,
; which the camera calls between vertices while it makes the next frame, so
; that the chip draws while the Z80 works. Called by SDCC with arguments on
; the stack (__sdcccall(0)):
;   void vdp_pump_start(const struct camera_point *grid, unsigned int page_colour);
;   void vdp_pump(void);
;   void vdp_pump_all(void);
; page_colour: the page in its high byte, the colour in its low one. A
; camera_point is its x and its y, a byte each.
;
; The lines go as chains, each row's from left to right and then each
; column's from top to bottom, so that a line mostly starts where the last
; one ended: after a line whose long side is x the chip leaves DY at its
; last dot's y, after one whose long side is y a step past it. A line
; writes only the registers that differ from what the chip holds, each
; directly, two bytes: DX, DY where the chip left another, NX, NY and ARG
; where the last line's differ, and the command. The frame's first line
; writes them all, with the page, the colour and the high bytes that no
; line changes, after the clear that set its own.
	.module	wireframe_z80
	.globl	_vdp_pump_start
	.globl	_vdp_pump
	.globl	_vdp_pump_all

COLUMNS	= 21
ROWS	= 17
LINES	= (COLUMNS - 1) * ROWS + COLUMNS * (ROWS - 1)
CONTROL	= 0x99
INDIRECT = 0x9B
R_STATUS = 15
R_INDIRECT = 17
R_DX	= 36
R_DY	= 38
R_NX	= 40
R_NY	= 42
R_ARG	= 45
R_CMD	= 46
ARG_MAJ	= 0x01
ARG_DIX	= 0x04
ARG_DIY	= 0x08
CMD_LINE = 0x70
; Calls to the pump between two chances for the vertical blank's interrupt,
; held back meanwhile: far less than a frame of the display even at the
; camera's pace, so that the BIOS counts every blank.
TICKS	= 8

; Register r = a.
	.macro	vdp_write r
	out	(#CONTROL), a
	ld	a, #0x80 | r
	out	(#CONTROL), a
	.endm

	.area	_CODE
_vdp_pump_start:
	ld	hl, #2
	add	hl, sp
	ld	e, (hl)
	inc	hl
	ld	d, (hl)
	inc	hl
	ld	(grid), de
	ld	(from), de
	ld	a, (hl)
	ld	(colour), a
	inc	hl
	ld	a, (hl)
	ld	(page), a
	ld	hl, #LINES
	ld	(left), hl
	ld	hl, #2
	ld	(step), hl
	ld	(jump), hl
	ld	a, #COLUMNS - 1
	ld	(chain), a
	ld	(length), a
	ld	a, #ROWS
	ld	(chains), a
	; The first call selects status register 2 for CE.
	ld	a, #1
	ld	(ticks), a
	ld	(fresh), a
	ret

_vdp_pump_all:
	call	_vdp_pump
	ld	hl, (left)
	ld	a, h
	or	l
	jr	nz, _vdp_pump_all
	ret

; While lines remain, interrupts stay off and status register 2 selected,
; for CE alone to be read: the BIOS's handler reads status register 0,
; which is selected again each time the interrupt is let in.
_vdp_pump:
	ld	hl, (left)
	ld	a, h
	or	l
	ret	z
	ld	hl, #ticks
	dec	(hl)
	jr	nz, ready
	ld	(hl), #TICKS
	xor	a
	vdp_write	R_STATUS
	ei
	nop
	di
	ld	a, #2
	vdp_write	R_STATUS
ready:
	in	a, (#CONTROL)
	rrca
	ret	c
	; The line from the point at hl to the one at de. Its registers as the
	; data book has them: NX the long side, NY the short one, ARG's MAJ set
	; where the long side is y, DIX where x falls, DIY where y does.
	ld	hl, (from)
	ld	de, (step)
	add	hl, de
	ex	de, hl
	ld	hl, (from)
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
	ld	(line_end), a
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
	ld	a, (fresh)
	or	a
	jr	nz, every
	ld	a, (hl)
	vdp_write	R_DX
	ld	a, (left_y)
	cp	d
	jr	z, same_y
	ld	a, d
	vdp_write	R_DY
same_y:
	ld	hl, #last_nx
	ld	a, c
	cp	(hl)
	jr	z, same_nx
	ld	(hl), a
	vdp_write	R_NX
same_nx:
	inc	hl
	ld	a, e
	cp	(hl)
	jr	z, same_ny
	ld	(hl), a
	vdp_write	R_NY
same_ny:
	inc	hl
	ld	a, b
	cp	(hl)
	jr	z, same_arg
	ld	(hl), a
	vdp_write	R_ARG
same_arg:
	ld	a, #CMD_LINE
	vdp_write	R_CMD
	jr	sent
every:
	ld	a, #R_DX
	vdp_write	R_INDIRECT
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
	ld	hl, #last_nx
	ld	(hl), c
	inc	hl
	ld	(hl), e
	inc	hl
	ld	(hl), b
	xor	a
	ld	(fresh), a
sent:
	; Where the chip leaves DY: the last dot's y, a step past it where the
	; long side is y.
	ld	a, (line_end)
	bit	0, b
	jr	z, left_at_end
	inc	a
	bit	3, b
	jr	z, left_at_end
	sub	#2
left_at_end:
	ld	(left_y), a
	; The next line.
	ld	hl, (left)
	dec	hl
	ld	(left), hl
	ld	a, h
	or	l
	jr	z, last
	ld	hl, (from)
	ld	de, (step)
	add	hl, de
	ld	a, (chain)
	dec	a
	jr	nz, in_chain
	ld	a, (chains)
	dec	a
	jr	z, to_columns
	ld	(chains), a
	ld	de, (jump)
	add	hl, de
	ld	a, (length)
in_chain:
	ld	(chain), a
	ld	(from), hl
	ret
to_columns:
	; From the top of each column to the top of the next.
	ld	hl, #2 * COLUMNS
	ld	(step), hl
	ld	hl, #2 - 2 * COLUMNS * (ROWS - 1)
	ld	(jump), hl
	ld	a, #COLUMNS
	ld	(chains), a
	ld	a, #ROWS - 1
	ld	(length), a
	ld	(chain), a
	ld	hl, (grid)
	ld	(from), hl
	ret
last:
	xor	a
	vdp_write	R_STATUS
	ei
	ret

	.area	_DATA
grid:
	.ds	2
from:
	.ds	2
; The bytes from a line's first point to its last's: along a row or down
; a column.
step:
	.ds	2
; From a chain's last point to the next chain's first.
jump:
	.ds	2
left:
	.ds	2
chain:
	.ds	1
length:
	.ds	1
chains:
	.ds	1
ticks:
	.ds	1
fresh:
	.ds	1
page:
	.ds	1
colour:
	.ds	1
line_end:
	.ds	1
left_y:
	.ds	1
last_nx:
	.ds	1
last_ny:
	.ds	1
last_arg:
	.ds	1
