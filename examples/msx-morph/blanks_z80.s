; blanks_own: the vertical blank's interrupt taken from the BIOS's handler,
; which scans the keyboard and more at each blank, about 30 ms of a frame,
; to one of MORPH.ROM's own that only counts the blanks in JIFFY, as the
; BIOS's does, and reads status register 0, which ends the interrupt. The
; Z80's mode 2 reads the handler's address at the page that I gives and
; the byte on the bus, which no MSX fixes: every byte of the page's table
; and the one past it is the same, so that any byte gives JUMP, where a
; jump to the handler is made. Called by SDCC (__sdcccall(0)):
;   void blanks_own(void);
	.module	blanks_z80
	.globl	_blanks_own
	.globl	_blanks_table
	.globl	_blanks_jump

CONTROL	= 0x99
JIFFY	= 0xFC9E
; Above the second grid (msx.c), below the stack.
TABLE	= 0xEB
JUMP	= 0xECEC
_blanks_table == TABLE * 256
_blanks_jump == JUMP

	.area	_CODE
_blanks_own:
	di
	ld	hl, #TABLE * 256
	ld	de, #TABLE * 256 + 1
	ld	bc, #256
	ld	(hl), #JUMP & 0xFF
	ldir
	ld	a, #0xC3
	ld	(JUMP), a
	ld	hl, #handler
	ld	(JUMP + 1), hl
	ld	a, #TABLE
	ld	i, a
	im	2
	ei
	ret

; The interrupt comes with status register 0 selected: the program selects
; another only with interrupts off.
handler:
	push	af
	push	hl
	in	a, (#CONTROL)
	ld	hl, (JIFFY)
	inc	hl
	ld	(JIFFY), hl
	pop	hl
	pop	af
	ei
	reti
