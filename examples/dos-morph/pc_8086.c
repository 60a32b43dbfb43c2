/* pc.h's routines. bcc's calling convention: arguments on the stack from
   [bp+4], the result in ax; si, di, bp, ds and es are the caller's. */
#include "pc.h"

#define BIOS_SEGMENT 0x40
#define BIOS_TICKS 0x6C

/* clang-format off */
#asm
  .text
  export _port_in
_port_in:
  push bp
  mov bp,sp
  mov dx,[bp+4]
  in al,dx
  xor ah,ah
  pop bp
  ret

  export _port_out
_port_out:
  push bp
  mov bp,sp
  mov dx,[bp+4]
  mov al,[bp+6]
  out dx,al
  pop bp
  ret

! video_draw(pixels, count, entry): the entry's bit set in each listed
! pixel; video_erase: cleared. 4 instructions a pixel.
  export _video_draw
_video_draw:
  mov ax,#draw_pixels
  jmp video_pixels
  export _video_erase
_video_erase:
  mov ax,#erase_pixels
video_pixels:
  push bp
  mov bp,sp
  push si
  push es
  mov bx,#VIDEO_SEGMENT
  mov es,bx
  mov si,[bp+4]
  mov cx,[bp+6]
  mov dl,[bp+8]
  mov dh,dl
  not dh
  jcxz pixels_done
  call ax
pixels_done:
  pop es
  pop si
  pop bp
  ret
draw_pixels:
  lodsw
  mov bx,ax
  seg es
  or [bx],dl
  loop draw_pixels
  ret
erase_pixels:
  lodsw
  mov bx,ax
  seg es
  and [bx],dh
  loop erase_pixels
  ret

! dac_write(first, colours, count): count bytes of colours to the DAC from
! entry first on, 3 instructions a byte.
  export _dac_write
_dac_write:
  push bp
  mov bp,sp
  push si
  call dac_bytes
  pop si
  pop bp
  ret

! retrace_write(first, colours, count): dac_write's bytes at the start of the
! next vertical retrace, as soon as it is seen; gives IN_RETRACE if it was
! still on after them, else 0. The retrace lasts 2 lines of 31.8 us, 191
! instructions at 3000 cycles.
  export _retrace_write
_retrace_write:
  push bp
  mov bp,sp
  push si
  mov dx,#INPUT_STATUS
retrace_on:
  in al,dx
  test al,#IN_RETRACE
  jnz retrace_on
retrace_off:
  in al,dx
  test al,#IN_RETRACE
  jz retrace_off
  call dac_bytes
  mov dx,#INPUT_STATUS
  in al,dx
  and ax,#IN_RETRACE
  pop si
  pop bp
  ret

! The bytes from the arguments at [bp+4] on.
dac_bytes:
  mov dx,#DAC_WRITE_INDEX
  mov al,[bp+4]
  out dx,al
  inc dx
  mov si,[bp+6]
  mov cx,[bp+8]
dac_next:
  lodsb
  out dx,al
  loop dac_next
  ret

  export _bios_ticks
_bios_ticks:
  push es
  mov ax,#BIOS_SEGMENT
  mov es,ax
  seg es
  mov ax,[BIOS_TICKS]
  pop es
  ret
#endasm
