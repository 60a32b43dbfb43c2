/* The 6502 benchmark's program: morph_table over the 1071 coordinates of
   every ordered pair of different tables, at t from 1 to 255 in steps of
   STEP (1 unless defined), each pair in turn, so that no two blends in a row
   have the same t. Built with EMPTY it does all but the blends: the cycles
   it takes are the ones to take away. C89. */
#include "vertex_tables.h"

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "morph.h"

#ifndef STEP
#define STEP 1
#endif

#define TABLES (sizeof tables / sizeof tables[0])

static short frame[VERTEX_TABLES_LENGTH];
static short *const tables[] = {flat, cylinder, sphere, torus};

int main(void) {
  size_t from, to;
  int t;

  for (from = 0; from < TABLES; ++from) {
    for (to = 0; to < TABLES; ++to) {
      if (to == from) {
        continue;
      }
      for (t = 1; t < MORPH_STEPS; t += STEP) {
#ifdef EMPTY
        (void)frame;
#else
        morph_table(frame, tables[from], tables[to], VERTEX_TABLES_LENGTH, t);
#endif
      }
    }
  }
  return 0;
}
