/* Frames of the loop through camera_project, every vertex's place printed
   a frame a line: under sz80 with the Z80's machine code, natively with the
   portable C, which the machine code must match exactly. The frames step
   through the loop, their turns past a whole one too. Built with
   CAMERA_Z80_BETWEEN, the machine code calls camera_between.s's routine
   once a vertex, and a frame whose calls are not one a vertex says so on
   its line. C89. */
#include <stdio.h>

#include "camera.h"
#include "morph.h"
#include "schedule.h"

/* The tables stay with the code, where SDCC would copy them to RAM, over
   the camera's pages. Natively they may stay as they are, and clang warns
   of a keyword redefined. */
#ifdef __SDCC
#define short const short
#endif
#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"
#include "vertex_tables.h"
#ifdef __SDCC
#undef short
#endif

#ifdef CAMERA_Z80_BETWEEN
extern unsigned int camera_between_calls;
#endif

static void print_number(unsigned int n) {
  if (n >= 10) {
    print_number(n / 10);
  }
  putchar('0' + (int)(n % 10));
}

int main(void) {
  static const short *const tables[SHAPE_COUNT] = {flat, cylinder, sphere, torus};
  static short blend[VERTEX_TABLES_LENGTH];
  static struct camera_point points[VERTEX_TABLES_VERTICES];
  unsigned int frame;
  int n;

  for (frame = 0; frame < LOOP_FRAMES; frame += 29) {
    struct moment m;

    schedule_moment(&m, frame);
    morph_table(blend, tables[m.from], tables[m.to], VERTEX_TABLES_LENGTH, m.t);
#ifdef CAMERA_Z80_BETWEEN
    camera_between_calls = 0;
#endif
    /* Every third frame a turn or two on, which must not show. */
    camera_project(points, blend, VERTEX_TABLES_VERTICES,
                   (unsigned int)m.yaw + CAMERA_STEPS * (frame % 3));
    print_number(frame);
#ifdef CAMERA_Z80_BETWEEN
    if (camera_between_calls != VERTEX_TABLES_VERTICES) {
      putchar(' ');
      putchar('c');
      putchar(' ');
      print_number(camera_between_calls);
    }
#endif
    for (n = 0; n < VERTEX_TABLES_VERTICES; ++n) {
      putchar(' ');
      print_number(points[n].x);
      putchar(',');
      print_number(points[n].y);
    }
    putchar('\n');
  }
  return 0;
}
