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
; A line writes five registers directly, two bytes each to the control
; port: the low bytes of DX, DY, NX and NY, and ARG, then the command. The
; high bytes, which no line changes, the page and the colour are written
; once a frame, after the clear that set its own, before the first line.
; Skipping DY where the chip left it at the line's start (the last dot's
; y after a line whose long side is x) saves two writes but costs the Z80
; more than them. The lines go as chains, each row's from left to right,
; then each column's from top to bottom.
	.module	wireframe_z80
	.globl	_vdp_pump_start
	.globl	_vdp_pump
	.globl	_vdp_pump_all

COLUMNS	= 21
ROWS	= 17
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
	ld	a, (hl)
	ld	(colour), a
	inc	hl
	ld	a, (hl)
	ld	(page), a
	ex	de, hl
	ld	d, (hl)
	inc	hl
	ld	e, (hl)
	inc	hl
	ld	(point), de
	ld	(to), hl
	ld	a, #COLUMNS - 1
	ld	(chain), a
	ld	a, #ROWS
	ld	(chains), a
	ld	a, #2
	ld	(phases), a
	; The first call selects status register 2 for CE; the first line
	; waits for the page and the colour.
	ld	a, #1
	ld	(ticks), a
	ld	(fresh), a
	xor	a
	ld	(to_end), a
	ret

_vdp_pump_all:
	ld	a, (phases)
	or	a
	ret	z
	ld	a, #1
	ld	(to_end), a
all_next:
	ld	hl, #ticks
	dec	(hl)
	call	z, let_in
all_busy:
	in	a, (#CONTROL)
	rrca
	jr	c, all_busy
	ld	a, (fresh)
	or	a
	call	nz, constants
	call	send
	ld	a, (phases)
	or	a
	jr	nz, all_next
	ret

; While lines remain, interrupts stay off and status register 2 selected,
; for CE alone to be read: the BIOS's handler reads status register 0,
; which is selected again each time the interrupt is let in.
_vdp_pump:
	ld	a, (phases)
	or	a
	ret	z
	ld	hl, #ticks
	dec	(hl)
	call	z, let_in
	in	a, (#CONTROL)
	rrca
	ret	c
	ld	a, (fresh)
	or	a
	call	nz, constants
	jp	send

; The interrupt let in.
let_in:
	ld	(hl), #TICKS
	xor	a
	vdp_write	R_STATUS
	ei
	nop
	di
	ld	a, #2
	vdp_write	R_STATUS
	ret

; Before the frame's first line, with the chip found free: the registers
; that no line changes, the high bytes of DX, DY (the page), NX and NY, and
; the colour, which the clear set to its own.
constants:
	ld	a, #R_DX
	vdp_write	R_INDIRECT
	xor	a
	ld	(fresh), a
	out	(#INDIRECT), a
	out	(#INDIRECT), a
	out	(#INDIRECT), a
	ld	a, (page)
	out	(#INDIRECT), a
	xor	a
	out	(#INDIRECT), a
	out	(#INDIRECT), a
	out	(#INDIRECT), a
	out	(#INDIRECT), a
	ld	a, (colour)
	out	(#INDIRECT), a
	ret

; The lines from the point in D (x) and E (y) to the one at HL. Its
; registers as the data book has them: NX the long side, NY the short one,
; ARG's MAJ set where the long side is y, DIX where x falls, DIY where y
; does; each low byte and ARG written directly, the command last. A line is
; worked out while the chip may still draw the last one, and sent once the
; chip is free; its end is the next one's start, kept in D and E, and HL
; left at the end's y.
	.macro	line_to	?x_rises, ?y_rises, ?x_long, ?sides_found, ?wait_free, ?chip_free
	ld	b, #0
	ld	a, (hl)
	sub	d
	jr	nc, x_rises
	neg
	ld	b, #ARG_DIX
x_rises:
	ld	c, a
	inc	hl
	ld	a, (hl)
	sub	e
	jr	nc, y_rises
	neg
	set	3, b
y_rises:
	; a: y's side, c: x's. y's is the long one only where it is longer.
	; H and L take NX and NY, HL kept on the stack meanwhile.
	push	hl
	cp	c
	jr	c, x_long
	jr	z, x_long
	set	0, b
	ld	h, a
	ld	l, c
	jr	sides_found
x_long:
	ld	h, c
	ld	l, a
sides_found:
	in	a, (#CONTROL)
	rrca
	jr	nc, chip_free
	ld	a, (to_end)
	or	a
	jp	z, busy_back
wait_free:
	in	a, (#CONTROL)
	rrca
	jr	c, wait_free
chip_free:
	ld	a, d
	vdp_write	R_DX
	ld	a, e
	vdp_write	R_DY
	ld	a, h
	vdp_write	R_NX
	ld	a, l
	vdp_write	R_NY
	ld	a, b
	vdp_write	R_ARG
	ld	a, #CMD_LINE
	vdp_write	R_CMD
	pop	hl
	ld	e, (hl)
	dec	hl
	ld	d, (hl)
	inc	hl
	.endm

; After a line, the next one at once, in as many lines' time as the
; interrupt may wait.
	.macro	next_line	chain_loop
	ld	a, (ticks)
	dec	a
	jp	z, tick_out
	ld	(ticks), a
	jp	chain_loop
	.endm

; The lines' place kept in registers from line to line, in RAM only while
; the camera has the Z80: the rows' lines walk the grid point by point, the
; columns' a row's bytes at a time.
send:
	ld	hl, (to)
	ld	de, (point)
	ld	a, (phases)
	dec	a
	jp	z, columns
rows:
	line_to
	inc	hl
	ld	a, (chain)
	dec	a
	jr	z, row_end
row_next:
	ld	(chain), a
	next_line	rows
row_end:
	ld	a, (chains)
	dec	a
	jr	z, to_columns
	ld	(chains), a
	ld	d, (hl)
	inc	hl
	ld	e, (hl)
	inc	hl
	ld	a, #COLUMNS - 1
	jr	row_next
to_columns:
	ld	hl, #phases
	dec	(hl)
	ld	a, #COLUMNS
	ld	(chains), a
	ld	hl, (grid)
	jp	column_first

columns:
	line_to
	ld	bc, #2 * COLUMNS - 1
	add	hl, bc
	ld	a, (chain)
	dec	a
	jr	z, column_end
column_next:
	ld	(chain), a
	next_line	columns
column_end:
	ld	a, (chains)
	dec	a
	jp	z, last
	ld	(chains), a
	; From a column's foot, a row past it, to the next column's top.
	ld	bc, #2 - 2 * COLUMNS * ROWS
	add	hl, bc
column_first:
	ld	d, (hl)
	inc	hl
	ld	e, (hl)
	ld	bc, #2 * COLUMNS - 1
	add	hl, bc
	ld	a, #ROWS - 1
	jr	column_next

; ticks left at 1: the camera's next call lets the interrupt in.
tick_out:
	ld	a, (to_end)
	or	a
	jr	z, give_back
	push	hl
	ld	hl, #ticks
	call	let_in
	pop	hl
	ld	a, (phases)
	dec	a
	jp	z, columns
	jp	rows
; The chip still busy: the camera given back the Z80, the line to be
; worked out again at the next call.
busy_back:
	pop	hl
	dec	hl
give_back:
	ld	(to), hl
	ld	(point), de
	ret
last:
	xor	a
	ld	(phases), a
	vdp_write	R_STATUS
	ei
	ret

	.area	_DATA
grid:
	.ds	2
; The next line's start, x in the high byte, and the address of its end.
point:
	.ds	2
to:
	.ds	2
; Lines left in the chain, and chains in the rows' or the columns'.
chain:
	.ds	1
chains:
	.ds	1
; The rows' and the columns', 0 once every line is sent.
phases:
	.ds	1
ticks:
	.ds	1
fresh:
	.ds	1
; Set by vdp_pump_all: the lines sent to the end, waiting on the chip.
to_end:
	.ds	1
page:
	.ds	1
colour:
	.ds	1
