; The routine that camera_frames.c's Z80 program has camera_z80.s call once
; a vertex (CAMERA_Z80_BETWEEN): it counts its calls and leaves AF, BC, DE
; and HL changed, as the routine it stands for may.
	.module	camera_between
	.globl	_camera_between
	.globl	_camera_between_calls

	.area	_CODE
_camera_between:
	ld	hl, (_camera_between_calls)
	inc	hl
	ld	(_camera_between_calls), hl
	ld	hl, #0xA55A
	push	hl
	pop	af
	ld	bc, #0x5AA5
	ld	de, #0xC33C
	ld	hl, #0x3CC3
	ret

	.area	_DATA
_camera_between_calls:
	.ds	2
