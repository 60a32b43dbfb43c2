/* Which machine's own code a build takes in place of the portable C, decided
   from the compiler's own macros, for the blend and the DOS program alike.
   At most one of these is defined:
     MORPH_MACHINE_6502  cc65: morph_blend and morph_table in morph_6502.s,
                         the walk in morph_walk_6502.s
     MORPH_MACHINE_Z80   SDCC for the Z80: the same in morph_z80.s
     MORPH_MACHINE_AVR   avr-gcc for an AVR with a multiplier (not the
                         ATtinys without one): the same in morph_avr.S
     MORPH_MACHINE_8086  bcc making 16-bit 8086 code: the DOS program's own
                         frame code; the blend stays morph.c's
   and MORPH_MACHINE_CODE where morph.c leaves its definitions to the
   machine's file; MORPH_MACHINE_WALK where morph_walk.c leaves the walk,
   morph_walk_start and morph_walk_next, to the machine's own
   (morph_walk_6502.s, morph_walk_z80.s). -DMORPH_PORTABLE defines none of
   them: the portable C everywhere. C89, and read by the assembler's
   preprocessor too. */
#ifndef MORPH_MACHINE_H
#define MORPH_MACHINE_H

#ifndef MORPH_PORTABLE
#if defined(__CC65__)
#define MORPH_MACHINE_6502
#elif defined(__SDCC_z80)
#define MORPH_MACHINE_Z80
#elif defined(__AVR_HAVE_MUL__)
#define MORPH_MACHINE_AVR
#elif defined(__BCC__) && defined(__AS386_16__)
#define MORPH_MACHINE_8086
#endif
#endif

#if defined(MORPH_MACHINE_6502) || defined(MORPH_MACHINE_Z80) || defined(MORPH_MACHINE_AVR)
#define MORPH_MACHINE_CODE
#endif

#if defined(MORPH_MACHINE_Z80) || defined(MORPH_MACHINE_6502)
#define MORPH_MACHINE_WALK
#endif

#endif
