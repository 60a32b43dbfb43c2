/* The walk of morph.h, in a file of its own so that a program that does not
   walk, built by a compiler that keeps every function of a file it links,
   does not hold it. Left out where the machine's own file defines it
   (morph_machine.h). The room: the count, then for each coordinate q, its
   low byte first, r and a, each a byte (morph_walk_next), so that it reads
   the same on every machine. */
#include "morph.h"
#include "morph_machine.h"

#ifndef MORPH_MACHINE_WALK

#define WALK_HEADER 16

/* floor(value / 256), which C89 leaves to the compiler for a negative
   value. */
static long floor_steps(long value) {
  if (value < 0) {
    return -((-value + MORPH_STEPS - 1) / MORPH_STEPS);
  }
  return value / MORPH_STEPS;
}

void morph_walk_start(void *room, short *out, const short *from, const short *to, size_t count,
                      int t, int step) {
  unsigned char *entry = (unsigned char *)room + WALK_HEADER;
  size_t i;
  long d, by, at, q;

  *(size_t *)room = count;
  for (i = 0; i < count; ++i, entry += 4) {
    d = (long)to[i] - from[i];
    by = d * step;
    q = floor_steps(by);
    /* The bias of 255 turns the floor into a truncation where d < 0. */
    at = d * t + (d < 0 ? MORPH_STEPS - 1 : 0);
    entry[0] = (unsigned char)((unsigned long)q & 0xff);
    entry[1] = (unsigned char)(((unsigned long)q >> 8) & 0xff);
    entry[2] = (unsigned char)(by - q * MORPH_STEPS);
    entry[3] = (unsigned char)(at - floor_steps(at) * MORPH_STEPS);
    out[i] = morph_blend(from[i], to[i], t);
  }
}

/* out[i] += q + the carry of a += r, modulo 2^16: the sum at a t the walk
   may reach is a short again. */
void morph_walk_next(void *room, short *out) {
  unsigned char *entry = (unsigned char *)room + WALK_HEADER;
  size_t count = *(size_t *)room, i;
  unsigned sum, value;

  for (i = 0; i < count; ++i, entry += 4) {
    sum = (unsigned)entry[3] + entry[2];
    entry[3] = (unsigned char)(sum & 0xff);
    value = ((unsigned)out[i] + entry[0] + ((unsigned)entry[1] << 8) + (sum >> 8)) & 0xffffu;
    out[i] = value < 0x8000u ? (short)value : (short)(-(int)(0xffffu - value) - 1);
  }
}
#endif
