/* The Z80 benchmark's program: one frame of the blend, the torus towards the
   flat grid at step 128, by morph_table; then the same frame by a walk's
   start, the walk's next frame, 8 steps on, and the start a loop of frames
   makes, at t 0 by step 8. sz80 stops at each call of
   bench_mark and counts the T-states between. C89. */
#include "flat.h"
#include "torus.h"
#include "vertex_tables.h"

#include "morph.h"

static short frame[VERTEX_TABLES_LENGTH];
static long room[MORPH_WALK_BYTES(VERTEX_TABLES_LENGTH) / sizeof(long) + 1];

void bench_mark(void) {}

int main(void) {
  bench_mark();
  morph_table(frame, torus, flat, VERTEX_TABLES_LENGTH, 128);
  bench_mark();
  morph_walk_start(room, frame, torus, flat, VERTEX_TABLES_LENGTH, 128, 8);
  bench_mark();
  morph_walk_next(room, frame);
  bench_mark();
  morph_walk_start(room, frame, torus, flat, VERTEX_TABLES_LENGTH, 0, 8);
  bench_mark();
  return 0;
}
