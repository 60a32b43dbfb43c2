/* A program that links the drawing as its users do, through wireframe.h and
   the library vertex_tables::wireframe or pkg-config's
   vertex-tables-wireframe gives: C here, C++ in wireframe_consumer.cpp, which
   compiles this same file. It walks the edges' chains, which must give every
   edge of the grid's rule once, a vertex joined to its right and its lower
   neighbour; the schedule, at frames whose moments are worked out by hand;
   and the tables in the loop's order. Prints one line per failed check and
   exits non-zero when any failed. */
#include <stdio.h>

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"
#include "wireframe.h"

#define ROWS 17
#define COLUMNS 21

/* Frame n of the loop: a shape held for frames 0 to 69 of its 198, blended
   by 2 (frame - 70) at 70 to 197; the turn a step a frame, of 512. */
struct frame_case {
  unsigned int frame;
  int from, to, t, yaw;
};

static int failures = 0;

static void check(int ok, const char *what, long got, long expected) {
  if (!ok) {
    fprintf(stderr, "wireframe_consumer: %s is %ld, not %ld\n", what, got, expected);
    ++failures;
  }
}

/* seen[0][n]: the edge from n to its right neighbour, seen[1][n] to the one
   below. */
static unsigned char seen[2][ROWS * COLUMNS];

static void walk_edges(void) {
  long edges = 0;
  int k, c, i, n, row, column;

  for (k = 0; k < WIREFRAME_CHAIN_KINDS; ++k) {
    const struct wireframe_chain_kind *kind = &wireframe_chains[k];
    for (c = 0; c < kind->chains; ++c) {
      for (i = 0; i < kind->links; ++i) {
        n = c * kind->chain_step + i * kind->link_step;
        check(n >= 0 && n + kind->link_step < ROWS * COLUMNS, "a link's end", n, 0);
        if (n < 0 || n + kind->link_step >= ROWS * COLUMNS) {
          continue;
        }
        if (kind->link_step == 1 && n % COLUMNS != COLUMNS - 1) {
          ++seen[0][n];
        } else if (kind->link_step == COLUMNS) {
          ++seen[1][n];
        } else {
          check(0, "a link that joins no neighbours, from vertex", n, 0);
        }
        ++edges;
      }
    }
  }
  check(edges == 676, "the number of links", edges, 676);
  check(WIREFRAME_EDGES == 676, "WIREFRAME_EDGES", WIREFRAME_EDGES, 676);
  for (row = 0; row < ROWS; ++row) {
    for (column = 0; column < COLUMNS; ++column) {
      n = row * COLUMNS + column;
      check(seen[0][n] == (column < COLUMNS - 1), "the links to the right of a vertex", seen[0][n],
            column < COLUMNS - 1);
      check(seen[1][n] == (row < ROWS - 1), "the links below a vertex", seen[1][n], row < ROWS - 1);
    }
  }
}

static void walk_schedule(void) {
  static const struct frame_case cases[] = {
      {0, 0, 0, 0, 0},        {69, 0, 0, 0, 69},     {71, 0, 1, 2, 71},    {197, 0, 1, 254, 197},
      {198, 1, 1, 0, 198},    {300, 1, 2, 64, 300},  {511, 2, 3, 90, 511}, {512, 2, 3, 92, 0},
      {700, 3, 0, 72, 188},   {791, 3, 0, 254, 279}, {792, 0, 0, 0, 280},  {50688, 0, 0, 0, 0},
      {65535, 2, 3, 250, 511}};
  size_t i;
  struct moment m;

  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const struct frame_case *f = &cases[i];
    schedule_moment(&m, f->frame);
    check(m.from == f->from, "a frame's first shape", m.from, f->from);
    check(m.t == f->t, "a frame's step", m.t, f->t);
    if (f->t != 0) {
      check(m.to == f->to, "a frame's second shape", m.to, f->to);
    }
    check(m.yaw == f->yaw, "a frame's turn", m.yaw, f->yaw);
  }
  check(LOOP_FRAMES == 792, "LOOP_FRAMES", LOOP_FRAMES, 792);
  check(SINE_STEPS == 512, "SINE_STEPS", SINE_STEPS, 512);
}

/* Vertex 5, row 0 and column 5, a quarter of the way round, of each shape as
   its rule places it: the flat grid's (32 * 5 - 320, -256, 0); the
   cylinder's and the torus's rings at x = -radius, 360 at y = -256 and the
   inner equator's 240 at y = 0; the sphere's small ring of 16 at y = -360.
   Each shape's x or y tells it from the next. */
static void walk_tables(void) {
  static const short *const tables[SHAPE_COUNT] = {SHAPE_TABLES};
  static const short vertex_5[SHAPE_COUNT][3] = {
      {-160, -256, 0}, {-360, -256, 0}, {-16, -360, 0}, {-240, 0, 0}};
  short halfway[3 * 6];
  int k, i;

  check(SHAPE_COUNT == 4, "SHAPE_COUNT", SHAPE_COUNT, 4);
  for (k = 0; k < SHAPE_COUNT; ++k) {
    for (i = 0; i < 3; ++i) {
      check(tables[k][15 + i] == vertex_5[k][i], "vertex 5 of a shape in the loop's order",
            tables[k][15 + i], vertex_5[k][i]);
    }
  }
  /* Halfway from the flat grid to the cylinder, as frame 134 shows them:
     x = -160 + (-200 * 128 / 256). */
  morph_table(halfway, tables[0], tables[1], sizeof halfway / sizeof halfway[0], 128);
  check(halfway[15] == -260, "vertex 5's x halfway to the cylinder", halfway[15], -260);
  check(halfway[16] == -256, "vertex 5's y halfway to the cylinder", halfway[16], -256);
}

int main(void) {
  walk_edges();
  walk_schedule();
  walk_tables();
  return failures == 0 ? 0 : 1;
}
