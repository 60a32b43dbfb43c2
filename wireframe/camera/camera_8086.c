/* camera_project (camera.h) in 8086 code for bcc, at the long precision:
   the same screen places as camera.c, which stays the reference. Each
   product of a coordinate and a sine is one imul into dx:ax, and a sum's
   UNSCALE, + 8192 and then 14 shifts down, is two shifts of dx:ax up with
   dx kept; the projection's product is two muls, its rounding shift one of
   dx. The screen's constants are camera_screen.h's, so they are the
   instructions' own numbers. */
#include "camera.h"

/* Of a product of 2^16 and more, the high word: what adds 2^(shift - 1)
   before a shift of shift down. */
#define HIGH_HALF(shift) (1 << ((shift)-17))

/* Built where camera_precision.h takes the 8086's own code, in place of
   camera.c's camera_project. */
#ifdef CAMERA_MACHINE_8086
/* clang-format off */
#asm
  .data
cm_yaw_sine:     .word 0
cm_yaw_cosine:   .word 0
cm_tilt_sine:    .word 0
cm_tilt_cosine:  .word 0
cm_vertices:     .word 0
cm_turned_x:     .word 0
cm_turned_z:     .word 0
cm_up:           .word 0
  .text

! A sum of products in dx:ax to the nearest integer of it / CAMERA_ONE,
! halves upward, in dx: the portable UNSCALE.
MACRO unscale
  add ax,#CAMERA_ONE/2
  adc dx,#0
  shl ax,#1
  rcl dx,#1
  shl ax,#1
  rcl dx,#1
MEND

! camera_project(out, coordinates, count, yaw): the yaw taken modulo CAMERA_STEPS.
  export _camera_project
_camera_project:
  push bp
  mov bp,sp
  push si
  push di
  mov si,[bp+10]
  and si,#CAMERA_STEPS-1
  shl si,#1
  mov ax,_camera_sine[si]
  mov [cm_yaw_sine],ax
  mov si,[bp+10]
  add si,#CAMERA_QUARTER
  and si,#CAMERA_STEPS-1
  shl si,#1
  mov ax,_camera_sine[si]
  mov [cm_yaw_cosine],ax
  mov ax,[_camera_sine+2*CAMERA_TILT_STEPS]
  mov [cm_tilt_sine],ax
  mov ax,[_camera_sine+2*(CAMERA_TILT_STEPS+CAMERA_QUARTER)]
  mov [cm_tilt_cosine],ax
  mov di,[bp+4]
  mov si,[bp+6]
  mov cx,[bp+8]
  mov [cm_vertices],cx
  test cx,cx
  beq cm_projected
cm_vertex:
  mov ax,[si]
  imul word [cm_yaw_cosine]
  mov bx,ax
  mov cx,dx
  mov ax,[si+4]
  imul word [cm_yaw_sine]
  add ax,bx
  adc dx,cx
  unscale
  mov [cm_turned_x],dx
  mov ax,[si]
  imul word [cm_yaw_sine]
  mov bx,ax
  mov cx,dx
  mov ax,[si+4]
  imul word [cm_yaw_cosine]
  sub ax,bx
  sbb dx,cx
  unscale
  mov [cm_turned_z],dx
  mov ax,dx
  imul word [cm_tilt_sine]
  mov bx,ax
  mov cx,dx
  mov ax,[si+2]
  imul word [cm_tilt_cosine]
  sub ax,bx
  sbb dx,cx
  unscale
  mov [cm_up],dx
  mov ax,[cm_turned_z]
  imul word [cm_tilt_cosine]
  mov bx,ax
  mov cx,dx
  mov ax,[si+2]
  imul word [cm_tilt_sine]
  add ax,bx
  adc dx,cx
  unscale
  mov bx,#_camera_reciprocal+2*CAMERA_REACH
  shl dx,#1
  sub bx,dx
  mov bp,[bx]
! Across: the product of the magnitude, rounded, then its sign again (bx).
  mov ax,[cm_turned_x]
  cwd
  mov bx,dx
  xor ax,dx
  sub ax,dx
  mov dx,#CAMERA_ACROSS_FACTOR
  mul dx
#if CAMERA_ACROSS_PRESHIFT > 0
  mov cl,#CAMERA_ACROSS_PRESHIFT
  shr ax,cl
  mov cl,#16-CAMERA_ACROSS_PRESHIFT
  shl dx,cl
  or ax,dx
#endif
  mul bp
  add dx,#HIGH_HALF(CAMERA_ACROSS_SHIFT)
  mov cl,#CAMERA_ACROSS_SHIFT-16
  shr dx,cl
  xor dx,bx
  sub dx,bx
  add dx,#CAMERA_CENTRE_X
  mov [di],dx
! Down: the same, row numbers growing downward.
  mov ax,[cm_up]
  cwd
  mov bx,dx
  xor ax,dx
  sub ax,dx
  mov dx,#CAMERA_DOWN_FACTOR
  mul dx
#if CAMERA_DOWN_PRESHIFT > 0
  mov cl,#CAMERA_DOWN_PRESHIFT
  shr ax,cl
  mov cl,#16-CAMERA_DOWN_PRESHIFT
  shl dx,cl
  or ax,dx
#endif
  mul bp
  add dx,#HIGH_HALF(CAMERA_DOWN_SHIFT)
  mov cl,#CAMERA_DOWN_SHIFT-16
  shr dx,cl
  xor dx,bx
  sub dx,bx
  mov ax,#CAMERA_CENTRE_Y
  sub ax,dx
  mov [di+2],ax
  add si,#6
  add di,#4
  dec word [cm_vertices]
  bne cm_vertex
cm_projected:
  pop di
  pop si
  pop bp
  ret
#endasm
#endif
