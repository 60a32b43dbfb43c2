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
	ld	(from), de
	inc	de
	inc	de
	ld	(to), de
	ld	a, (hl)
	ld	(colour), a
	inc	hl
	ld	a, (hl)
	ld	(page), a
	ld	hl, #2
	ld	(step), hl
	ld	(jump), hl
	ld	a, #COLUMNS - 1
	ld	(chain), a
	ld	(length), a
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

; The lines from the point at from to the one at to, a step on, each sent
; as it is worked out: the chip, free, takes each register at once. Its
; registers as the data book has them: NX the long side, NY the short one,
; ARG's MAJ set where the long side is y, DIX where x falls, DIY where y
; does; each low byte and ARG written directly, the command last. Both
; points stay in HL and DE from line to line; they go back to RAM only when
; the camera is given back the Z80.
send:
	ld	hl, (from)
	ld	de, (to)
send_line:
	ld	a, (hl)
	vdp_write	R_DX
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
	ld	a, (hl)
	vdp_write	R_DY
	ld	a, (de)
	sub	(hl)
	jr	nc, y_rises
	neg
	set	3, b
y_rises:
	; a: y's side, c: x's. y's is the long one only where it is longer;
	; NX and NY written in either order, so that neither needs a copy.
	cp	c
	jr	c, x_long
	jr	z, x_long
	set	0, b
	vdp_write	R_NX
	ld	a, c
	vdp_write	R_NY
	jr	sides_sent
x_long:
	vdp_write	R_NY
	ld	a, c
	vdp_write	R_NX
sides_sent:
	ld	a, b
	vdp_write	R_ARG
	ld	a, #CMD_LINE
	vdp_write	R_CMD
	; The next line: from the last one's end along a chain, else the next
	; chain's first.
	ex	de, hl
	dec	hl
	ld	a, (chain)
	dec	a
	jr	z, chain_end
	ld	(chain), a
next_to:
	ld	bc, (step)
	ld	d, h
	ld	e, l
	ex	de, hl
	add	hl, bc
	ex	de, hl
	; A short line may be drawn already: the next one sent at once, in as
	; many lines' time as the interrupt may wait. vdp_pump_all waits here
	; for the chip and lets the interrupt in itself.
	ld	a, (ticks)
	dec	a
	jr	z, tick_out
	ld	(ticks), a
	in	a, (#CONTROL)
	rrca
	jp	nc, send_line
	ld	a, (to_end)
	or	a
	jr	z, give_back
wait_free:
	in	a, (#CONTROL)
	rrca
	jr	c, wait_free
	jp	send_line
; ticks left at 1: the camera's next call lets the interrupt in.
tick_out:
	ld	a, (to_end)
	or	a
	jr	z, give_back
	push	hl
	ld	hl, #ticks
	call	let_in
	pop	hl
	jr	wait_free
give_back:
	ld	(from), hl
	ld	(to), de
	ret
chain_end:
	ld	a, (chains)
	dec	a
	jr	z, next_phase
	ld	(chains), a
	ld	bc, (jump)
	add	hl, bc
	ld	a, (length)
	ld	(chain), a
	jr	next_to
next_phase:
	ld	hl, #phases
	dec	(hl)
	jr	z, last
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
	jr	next_to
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
to:
	.ds	2
; The bytes from a line's first point to its last's: along a row or down
; a column.
step:
	.ds	2
; From a chain's last point to the next chain's first.
jump:
	.ds	2
chain:
	.ds	1
length:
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
