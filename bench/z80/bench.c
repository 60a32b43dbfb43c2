/* The Z80 benchmark's program: one frame of the blend, the torus towards the
   flat grid at step 128, by morph_table. sz80 stops at each call of
   bench_mark and counts the T-states between. C89. */
#include "flat.h"
#include "torus.h"
#include "vertex_tables.h"

#include "morph.h"

static short frame[VERTEX_TABLES_LENGTH];

void bench_mark(void) {}

int main(void) {
  bench_mark();
  morph_table(frame, torus, flat, VERTEX_TABLES_LENGTH, 128);
  bench_mark();
  return 0;
}
