/* The walk of morph.h, in a file of its own so that a program that does not
   walk, built by a compiler that keeps every function of a file it links,
   does not hold it. */
#include <string.h>

#include "morph.h"
#include "morph_machine.h"

/* Left out where the machine's own file defines the walk (morph_machine.h). */
#ifndef MORPH_MACHINE_WALK

/* The room: the count in the header, then each coordinate's step quotient q,
   then its step remainder r, then its running remainder a, one array each. */
#define WALK_HEADER 16

/* The 16 bits of v as a short, without C89's implementation-defined
   conversion of a value past SHRT_MAX. */
static short short_of_bits(unsigned v) {
  v &= 0xffffu;
  if (v <= 32767u) {
    return (short)v;
  }
  return (short)(-(int)(0xffffu - v) - 1);
}

/* The low 24 bits of a product, as unsigned long takes a negative one modulo
   a power of two, give floor(product / 256) modulo 2^16 in bits 8 to 23 and
   the remainder of that floor division in bits 0 to 7: a difference past 16
   bits gives a quotient past a short, which the walk adds modulo 2^16, and no
   division of a negative number is needed. */
void morph_walk_start(void *room, short *out, const short *from, const short *to, size_t count,
                      int t, int step) {
  unsigned char *bytes = (unsigned char *)room;
  unsigned short *quotient = (unsigned short *)(bytes + WALK_HEADER);
  unsigned char *remainder = (unsigned char *)(quotient + count);
  unsigned char *running = remainder + count;
  unsigned long bits;
  long d;
  size_t i;

  memcpy(room, &count, sizeof count);
  for (i = 0; i < count; ++i) {
    d = (long)to[i] - from[i];
    /* Biased by 255 where d is negative, the floor is the quotient rounded
       toward zero, as morph_blend rounds it. */
    bits = (unsigned long)(d * t + (d < 0 ? 255 : 0));
    out[i] = short_of_bits((unsigned)from[i] + (unsigned)((bits >> 8) & 0xffffu));
    running[i] = (unsigned char)(bits & 0xffu);
    bits = (unsigned long)(d * step);
    quotient[i] = (unsigned short)((bits >> 8) & 0xffffu);
    remainder[i] = (unsigned char)(bits & 0xffu);
  }
}

void morph_walk_next(void *room, short *out) {
  unsigned char *bytes = (unsigned char *)room;
  const unsigned short *quotient = (const unsigned short *)(bytes + WALK_HEADER);
  const unsigned char *remainder;
  unsigned char *running;
  unsigned sum;
  size_t count, i;

  memcpy(&count, room, sizeof count);
  remainder = (const unsigned char *)(quotient + count);
  running = bytes + WALK_HEADER + 3 * count;
  for (i = 0; i < count; ++i) {
    sum = (unsigned)running[i] + remainder[i];
    running[i] = (unsigned char)sum;
    out[i] = short_of_bits((unsigned)out[i] + quotient[i] + (sum >> 8));
  }
}
#endif
