/* Blends vertex n of one table towards vertex n of another, in integer
   arithmetic that gives the same result with every C compiler, those of
   16-bit machines included. C89. The one blend of the project: the DOS
   program, the Arduino library and the morph checks build it, and a program
   for any machine can copy it. */
#ifndef MORPH_H
#define MORPH_H

#include <stddef.h>

/* The steps of a blend: step 0 gives the first table, MORPH_STEPS the second. */
#define MORPH_STEPS 256

/* from + (to - from) * t / 256, the quotient rounded toward zero, for t from
   0 to MORPH_STEPS. */
short morph_blend(int from, int to, int t);

/* The first count coordinates of the blend of from towards to at step t,
   written to out. */
void morph_table(short *out, const short *from, const short *to, size_t count, int t);

#endif
