/* The 6502 benchmark's program for the walk: for every ordered pair of
   different tables, morph_walk_start at t 0 by step 1, then morph_walk_next
   to t 256. Built with EMPTY it does all but the steps: the cycles it takes
   are the ones to take away; with START_EMPTY too, all but the steps and the
   starts, for the starts' own cycles. C89. */
#include "vertex_tables.h"

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "morph.h"

#define TABLES (sizeof tables / sizeof tables[0])

static short frame[VERTEX_TABLES_LENGTH];
static long room[MORPH_WALK_BYTES(VERTEX_TABLES_LENGTH) / sizeof(long) + 1];
static short *const tables[] = {flat, cylinder, sphere, torus};

int main(void) {
  size_t from, to;
  int t;

  /* Named, so that a build without the steps and the starts still holds
     both, as the others do. */
  (void)frame;
  (void)room;

  for (from = 0; from < TABLES; ++from) {
    for (to = 0; to < TABLES; ++to) {
      if (to == from) {
        continue;
      }
#ifndef START_EMPTY
      morph_walk_start(room, frame, tables[from], tables[to], VERTEX_TABLES_LENGTH, 0, 1);
#endif
      for (t = 1; t <= MORPH_STEPS; ++t) {
#ifndef EMPTY
        morph_walk_next(room, frame);
#endif
      }
    }
  }
  return 0;
}
