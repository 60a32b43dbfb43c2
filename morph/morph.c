#include "morph.h"
#include "morph_machine.h"

/* Left out where the machine's own file defines the two (morph_machine.h). */
#ifndef MORPH_MACHINE_CODE

/* The product (to - from) * t reaches 122880 between the torus and the flat
   grid, far past the 32767 of a 16-bit int, so it is formed in long, which
   holds it for any two shorts. C89 lets a compiler round a quotient with a
   negative operand either way, and they differ (dividing a long, as here,
   bcc gives -1152 / 256 = -5, GCC -4), so only the magnitude is divided and
   the quotient then given its sign. */
short morph_blend(int from, int to, int t) {
  long product;

  product = ((long)to - from) * t;
  if (product < 0) {
    return (short)(from - (-product) / MORPH_STEPS);
  }
  return (short)(from + product / MORPH_STEPS);
}

void morph_table(short *out, const short *from, const short *to, size_t count, int t) {
  size_t i;

  for (i = 0; i < count; ++i) {
    out[i] = morph_blend(from[i], to[i], t);
  }
}
#endif
