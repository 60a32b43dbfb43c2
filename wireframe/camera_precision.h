/* The camera's precision and machine code, chosen in this one place from
   the compiler's own macros. Exactly one precision is defined:
     CAMERA_PRECISION_LONG  sines in 16384ths, each product a long, the
                            depth's reciprocal for every unit of depth:
                            16-bit and wider CPUs with a multiply (the
                            8086, and every build machine)
     CAMERA_PRECISION_WORD  sines in 64ths, every sum within a 16-bit int,
                            the depth's reciprocal for every 8 units, with
                            the focal length in it: 8-bit CPUs with an
                            8 x 8-bit multiply (the AVR)
     CAMERA_PRECISION_BYTE  sines in 64ths and coordinates in units of 4,
                            each a byte, so that a product is one of two
                            bytes, and a scale for each forward distance:
                            8-bit CPUs with no multiply (the Z80, the 6502)
   A build may name one with -DCAMERA_PRECISION_<name>, as the tests do to
   try each natively. At most one machine's code is then taken in place of
   the portable C:
     CAMERA_MACHINE_8086    bcc making 16-bit 8086 code, at the long
                            precision
   -DCAMERA_PORTABLE or -DMORPH_PORTABLE defines none: the portable C.
   C89, and read by the assemblers' preprocessors too. */
#ifndef CAMERA_PRECISION_H
#define CAMERA_PRECISION_H

#if !defined(CAMERA_PRECISION_LONG) && !defined(CAMERA_PRECISION_WORD) &&                          \
    !defined(CAMERA_PRECISION_BYTE)
#if defined(__SDCC_z80) || defined(__CC65__)
#define CAMERA_PRECISION_BYTE
#elif defined(__AVR__)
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
#define CAMERA_READ_BYTE(table, i) ((unsigned char)pgm_read_byte(&(table)[i]))
#define CAMERA_READ_SIGNED_BYTE(table, i) ((signed char)pgm_read_byte(&(table)[i]))
#define CAMERA_READ_WORD(table, i) ((unsigned int)pgm_read_word(&(table)[i]))
#define CAMERA_READ_INT(table, i) ((int)pgm_read_word(&(table)[i]))
#else
#define CAMERA_TABLE
#define CAMERA_READ_BYTE(table, i) ((table)[i])
#define CAMERA_READ_SIGNED_BYTE(table, i) ((table)[i])
#define CAMERA_READ_WORD(table, i) ((table)[i])
#define CAMERA_READ_INT(table, i) ((table)[i])
#endif

#endif
