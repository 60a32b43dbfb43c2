/* The camera's precision and machine code, chosen in this one place from
   the compiler's own macros. Exactly one precision is defined:
     CAMERA_PRECISION_LONG  sines in 16384ths, each product a long, the
                            depth's reciprocal for every unit of depth:
                            every vertex within one pixel of the real
                            numbers at the focal lengths the tests try, up
                            to 360; every CPU but the AVR, the 8086 and the
                            Z80 among them
     CAMERA_PRECISION_WORD  sines in 64ths, every sum within a 16-bit int,
                            the depth's reciprocal for every 8 units with
                            the focal length in it: within one pixel for
                            focal lengths up to 122, the AVR's 8 x 8-bit
                            multiplies and 2 KiB of RAM
     CAMERA_PRECISION_BYTE  for 8-bit CPUs without a multiply, the Z80
                            and the 6502:
                            every product looked up in a table of 16-bit
                            numbers that a coordinate's own 10 bits index,
                            in 64ths of a unit; each scale a 10-bit
                            fraction: within one pixel for focal lengths up
                            to 360 (camera.h says why)
   Sines in 64ths and coordinates in bytes of 4 units, which would make
   every product one of two bytes, leave a vertex up to 1.4 pixels off at a
   focal length of 122 and 2.3 at 290: no precision of this camera.
   A build may name one with -DCAMERA_PRECISION_<name>, as the tests do to
   try each natively. At most one machine's code is then taken in place of
   the portable C:
     CAMERA_MACHINE_8086    bcc making 16-bit 8086 code, at the long
                            precision
     CAMERA_MACHINE_Z80     SDCC making Z80 code, at the byte precision:
                            camera_z80.s, its constant tables on whole
                            pages of ROM from CAMERA_Z80_PAGES,
                            a multiple of 16
     CAMERA_MACHINE_6502    cc65 making 6502 code, at the byte precision:
                            camera_6502.s, its constant tables where the
                            linker puts them, the turn's in 1104 bytes
                            of RAM
   -DCAMERA_PORTABLE or -DMORPH_PORTABLE defines none: the portable C.
   C89, and read by the assemblers' preprocessors too. */
#ifndef CAMERA_PRECISION_H
#define CAMERA_PRECISION_H

#if !defined(CAMERA_PRECISION_LONG) && !defined(CAMERA_PRECISION_WORD) &&                          \
    !defined(CAMERA_PRECISION_BYTE)
#if defined(__AVR__)
#define CAMERA_PRECISION_WORD
#elif defined(__SDCC_z80) || defined(__CC65__)
#define CAMERA_PRECISION_BYTE
#else
#define CAMERA_PRECISION_LONG
#endif
#endif

#if !defined(CAMERA_PORTABLE) && !defined(MORPH_PORTABLE)
#if defined(__BCC__) && defined(__AS386_16__) && defined(CAMERA_PRECISION_LONG)
#define CAMERA_MACHINE_8086
#endif
#if defined(__SDCC_z80) && defined(CAMERA_PRECISION_BYTE)
#define CAMERA_MACHINE_Z80
#endif
#if defined(__CC65__) && defined(CAMERA_PRECISION_BYTE)
#define CAMERA_MACHINE_6502
#endif
#endif

/* The byte precision's constant tables, each on whole pages so that a
   coordinate's low byte indexes a page: for the Z80's code, from page
   CAMERA_Z80_PAGES of the cartridge's ROM, above its code (camera.h gives
   each its pages); elsewhere plain arrays. */
#if defined(CAMERA_MACHINE_Z80)
#define CAMERA_Z80_PAGES 0x90
#define CAMERA_PLACED(page) __at((CAMERA_Z80_PAGES + (page)) * 256U)
/* The machine code takes its arguments on the stack. */
#define CAMERA_CALL __sdcccall(0)
#else
#define CAMERA_PLACED(page)
#define CAMERA_CALL
#endif

/* The tables are constants: on an AVR they stay in flash, read by its own
   instructions, and elsewhere they are plain arrays. */
#if defined(__AVR__)
#include <avr/pgmspace.h>
#define CAMERA_TABLE PROGMEM
#define CAMERA_READ_WORD(table, i) ((unsigned int)pgm_read_word(&(table)[i]))
#define CAMERA_READ_INT(table, i) ((int)pgm_read_word(&(table)[i]))
#else
#define CAMERA_TABLE
#define CAMERA_READ_WORD(table, i) ((table)[i])
#define CAMERA_READ_INT(table, i) ((table)[i])
#endif

#endif
