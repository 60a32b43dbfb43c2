/* morph.h: the blend of one vertex table towards another, vertex n of one
   towards vertex n of the other, in integer arithmetic that gives the same
   result with every C compiler, right where int has 16 bits. C89, and C++.

   Usage:
     #include "flat.h"
     #include "morph.h"
     #include "sphere.h"
     short frame[1071];
     morph_table(frame, flat, sphere, 1071, 128);    halfway from flat to sphere
     x = morph_blend(flat[0], sphere[0], 64);        one coordinate, a quarter way
     static long room[MORPH_WALK_BYTES(1071) / sizeof(long) + 1];
     morph_walk_start(room, frame, flat, sphere, 1071, 0, 8);   frame at t = 0
     morph_walk_next(room, frame);                   frame at t = 8, one add each

   What to compile with it, by compiler: morph.h and the tables are in
   include/vertex-tables/ once installed, the rest in share/vertex-tables/morph/
   (morph.c's folder, morph/, in the source), here $M.
     any C or C++ compiler  the portable C, morph.c (and morph_walk.c for the
                            walk), or the library:
                            cc -I include/vertex-tables program.c $M/morph.c $M/morph_walk.c
                            cc program.c $(pkg-config --cflags --libs vertex-tables-morph)
                            CMake: target_link_libraries(program PRIVATE vertex_tables::morph)
     cc65 (6502)            morph_6502.s in morph.c's place, and
                            morph_walk_6502.s beside it in morph_walk.c's:
                            cl65 -t sim6502 -I include/vertex-tables program.c $M/morph_6502.s
                                 $M/morph_walk_6502.s
     SDCC (Z80)             morph_z80.s in morph.c's place, linked last, and
                            morph_walk_z80.s in morph_walk.c's:
                            sdasz80 -plosgff morph_z80.rel $M/morph_z80.s
                            sdasz80 -plosgff morph_walk_z80.rel $M/morph_walk_z80.s
                            sdcc -mz80 -I include/vertex-tables program.c morph_walk_z80.rel
                                 morph_z80.rel
     avr-gcc (with mul)     morph.c, morph_walk.c and morph_avr.S, which takes
                            morph_avr.inc beside it:
                            avr-gcc -mmcu=atmega2560 -Os -I include/vertex-tables program.c
                                    $M/morph.c $M/morph_walk.c $M/morph_avr.S
   morph_machine.h decides from the compiler's macros which machine's code a
   build takes; morph.c and morph_walk.c compile to nothing where the
   machine has its own. -DMORPH_PORTABLE, with morph.c in the machine's
   file's place, takes the portable C on any of them. */
#ifndef MORPH_H
#define MORPH_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The steps of a blend: step 0 gives the first table, MORPH_STEPS the second. */
#define MORPH_STEPS 256

/* from + (to - from) * t / 256, the quotient rounded toward zero, for t from
   0 to MORPH_STEPS. */
short morph_blend(int from, int to, int t);

/* The first count coordinates of the blend of from towards to at step t,
   written to out. */
void morph_table(short *out, const short *from, const short *to, size_t count, int t);

/* A walk: the blend of from towards to, stepped by a constant, with one add a
   coordinate a step and no product. The room is the caller's, aligned as a
   long: MORPH_WALK_BYTES(count) bytes for count coordinates. */
#define MORPH_WALK_BYTES(count) (16 + 4 * (size_t)(count))

/* out[i] = morph_blend(from[i], to[i], t) for every i below count; the walk
   then goes on from t by step (0 to MORPH_STEPS) each morph_walk_next. */
void morph_walk_start(void *room, short *out, const short *from, const short *to, size_t count,
                      int t, int step);

/* t moved on by step, and out, as the last call left it, brought to
   morph_blend(from[i], to[i], t) at the new t; valid while t <= MORPH_STEPS. */
void morph_walk_next(void *room, short *out);

#ifdef __cplusplus
}
#endif

#endif
