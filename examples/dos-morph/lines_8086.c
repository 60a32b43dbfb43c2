/* lines_draw (lines.h) in 8086 code for bcc: the same pixels in the same
   order as lines.c's Bresenham, which stays the reference. The chain's lines
   share their ends, so each line starts from the offset the last one ended
   on and only a chain's first vertex is multiplied out. A line's set-up
   takes about 37 instructions, its steps 5 a pixel, 7 where it steps
   across. */
#include "lines.h"

#include "morph_machine.h"

/* Built where morph_machine.h takes the 8086's own code, in place of the
   portable code. */
#ifdef MORPH_MACHINE_8086
/* clang-format off */
#asm
  .data
ln_pixels:       .word 0
ln_room_end:     .word 0   ! past it no line fits: pixels + 2 * (LINES_MOST_PIXELS - 1)
ln_link_step:    .word 0   ! bytes from a vertex to the next of its chain
ln_chain_step:   .word 0   ! bytes from a chain's first vertex to the next chain's
ln_links:        .word 0
ln_links_left:   .word 0
ln_chains_left:  .word 0
ln_next_vertex:  .word 0
ln_start:        .word 0
ln_along:        .word 0
ln_first:        .byte 0
  .text

! lines_draw(pixels, grid): the rows, then the columns; gives the count.
  export _lines_draw
_lines_draw:
  push bp
  mov bp,sp
  push si
  push di
  push es
  push ds
  pop es
  mov di,[bp+4]
  mov [ln_pixels],di
  lea ax,[di+2*LINES_MOST_PIXELS-2]
  mov [ln_room_end],ax
  mov si,[bp+6]
  mov dx,#4
  mov cx,#GRID_COLUMNS-1
  mov ax,#GRID_ROWS
  mov bx,#4*GRID_COLUMNS
  push si
  call ln_chains
  pop si
  mov dx,#4*GRID_COLUMNS
  mov cx,#GRID_ROWS-1
  mov ax,#GRID_COLUMNS
  mov bx,#4
  call ln_chains
  mov ax,di
  sub ax,[ln_pixels]
  shr ax,1
  pop es
  pop di
  pop si
  pop bp
  ret

! ln_chains: ax chains of cx lines each from si, dx bytes from vertex to
! vertex, bx from chain to chain; pixels from di on.
ln_chains:
  mov [ln_link_step],dx
  mov [ln_links],cx
  mov [ln_chains_left],ax
  mov [ln_chain_step],bx
ln_next_chain:
  push si
  mov ax,[si+2]
  mov dx,#CAMERA_SCREEN_WIDTH
  mul dx
  add ax,[si]
  mov dx,ax
  mov byte [ln_first],#1
  mov cx,[ln_links]
  mov [ln_links_left],cx
ln_next_link:
  mov bx,si
  add bx,[ln_link_step]
  mov [ln_next_vertex],bx
  call ln_line
  mov byte [ln_first],#0
  mov si,[ln_next_vertex]
  dec word [ln_links_left]
  jnz ln_next_link
  pop si
  add si,[ln_chain_step]
  dec word [ln_chains_left]
  jnz ln_next_chain
  ret

! ln_line: from the point at si, offset dx, to the point at bx; a's pixel too
! where ln_first is 1. Leaves dx the offset of b. In the steps: ax the
! offset, bp the step along, bx the step across, dx the error, si the
! error's fall a step, cx the steps left: 5 instructions a pixel, 7 where it
! steps across. stosw writes at es:di, so es is ds throughout.
ln_line:
  mov [ln_start],dx
  mov ax,[bx]
  sub ax,[si]
  mov bp,#1
  jg ln_rightward
  neg ax
  neg bp
ln_rightward:
  mov cx,[bx+2]
  sub cx,[si+2]
  mov bx,#CAMERA_SCREEN_WIDTH
  jg ln_downward
  neg cx
  neg bx
ln_downward:
  cmp ax,cx
  jae ln_steps_set
  xchg ax,cx
  xchg bp,bx
ln_steps_set:
  mov dx,ax
  shl dx,#1
  add dx,di
  cmp dx,[ln_room_end]
  ja ln_no_room
  mov [ln_along],ax
  mov si,cx
  mov cx,ax
  shr ax,#1
  mov dx,ax
  mov ax,[ln_start]
  cmp byte [ln_first],#0
  je ln_first_done
  stosw
ln_first_done:
  jcxz ln_line_done
ln_step:
  add ax,bp
  sub dx,si
  jge ln_step_kept
  add dx,[ln_along]
  add ax,bx
ln_step_kept:
  stosw
  loop ln_step
ln_line_done:
  mov dx,ax
  ret
! No room for it: left out, as lines.c leaves it, the offset of b found.
ln_no_room:
  mul bp
  xchg ax,cx
  mul bx
  add ax,cx
  add ax,[ln_start]
  mov dx,ax
  ret
#endasm
#endif
