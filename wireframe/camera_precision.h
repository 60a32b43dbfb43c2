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
   Sines in 64ths and coordinates in bytes of 4 units, which would make
   every product one of two bytes, leave a vertex up to 1.4 pixels off at a
   focal length of 122 and 2.3 at 290: no precision of this camera.
   A build may name one with -DCAMERA_PRECISION_<name>, as the tests do to
   try each natively. At most one machine's code is then taken in place of
   the portable C:
     CAMERA_MACHINE_8086    bcc making 16-bit 8086 code, at the long
                            precision
   -DCAMERA_PORTABLE or -DMORPH_PORTABLE defines none: the portable C.
   C89, and read by the assemblers' preprocessors too. */
#ifndef CAMERA_PRECISION_H
#define CAMERA_PRECISION_H

#if !defined(CAMERA_PRECISION_LONG) && !defined(CAMERA_PRECISION_WORD)
#if defined(__AVR__)
#define CAMERA_PRECISION_WORD
#else
#define CAMERA_PRECISION_LONG
#endif
#endif

#if !defined(CAMERA_PORTABLE) && !defined(MORPH_PORTABLE)
#if defined(__BCC__) && defined(__AS386_16__) && defined(CAMERA_PRECISION_LONG)
#define CAMERA_MACHINE_8086
#endif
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
