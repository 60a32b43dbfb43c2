/* The Z80 benchmark's camera: one frame of the blend, the torus towards
   the flat grid at step 128, then its 357 vertices through camera_project
   at a turn of 100 steps, MORPH.ROM's screen. sz80 stops at each call of
   bench_mark and counts the T-states between. C89. */
#include "camera.h"
#include "morph.h"

/* The tables stay with the code, where SDCC would copy them to RAM, over
   the camera's pages. */
#define short const short
#include "flat.h"
#include "torus.h"
#include "vertex_tables.h"
#undef short

static short frame[VERTEX_TABLES_LENGTH];
static struct camera_point points[VERTEX_TABLES_VERTICES];

void bench_mark(void) {}

int main(void) {
  morph_table(frame, torus, flat, VERTEX_TABLES_LENGTH, 128);
  bench_mark();
  camera_project(points, frame, VERTEX_TABLES_VERTICES, 100);
  bench_mark();
  return 0;
}
