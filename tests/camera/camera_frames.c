/* Frames of the loop through camera_project, every vertex's place printed
   a frame a line: under a simulator with a machine's own code, natively
   with the portable C, which the machine code must match exactly. The
   frames step through the loop, their turns past a whole one too; then the
   farthest points and those at a coordinate's byte borders, at the turns on
   each side of every quarter. Built with CAMERA_Z80_BETWEEN, the machine
   code calls camera_between.s's routine once a vertex, and a line whose
   calls are not one a vertex says so. C89. */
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

/* The centre, each axis's ends, the corners, points at 256 and 255 across
   the bytes of each coordinate and halfway between two axes: each within
   480 units of the centre. */
static const short far_points[] = {
    0,    0,   0,    480,  0,    0,    -480, 0,    0,    0,    480,  0,    0,    -480, 0,
    0,    0,   480,  0,    0,    -480, 277,  277,  277,  -277, -277, -277, 277,  -277, -277,
    -277, 277, 277,  -277, 277,  -277, 277,  -277, 277,  277,  277,  -277, -277, -277, 277,
    255,  256, -257, -256, -255, 256,  -257, 255,  -256, 256,  -257, 255,  339,  0,    -339,
    -339, 0,   339,  0,    -339, -339, 0,    339,  339,  -1,   -1,   -1,   1,    -256, 1};
#define FAR_POINTS (sizeof far_points / sizeof far_points[0] / 3)
/* Each side of every quarter turn, and past a whole one. */
static const unsigned int far_yaws[] = {0,   1,   63,  64,  65,  127, 128, 129, 191, 192,
                                        255, 256, 257, 320, 383, 384, 385, 448, 511, 1023};
#define FAR_YAWS (sizeof far_yaws / sizeof far_yaws[0])

static void print_points(unsigned int label, const struct camera_point *points, int count) {
  int n;

  print_number(label);
#ifdef CAMERA_Z80_BETWEEN
  if (camera_between_calls != (unsigned int)count) {
    putchar(' ');
    putchar('c');
    putchar(' ');
    print_number(camera_between_calls);
  }
  camera_between_calls = 0;
#endif
  for (n = 0; n < count; ++n) {
    putchar(' ');
    print_number(points[n].x);
    putchar(',');
    print_number(points[n].y);
  }
  putchar('\n');
}

int main(void) {
  static const short *const tables[SHAPE_COUNT] = {flat, cylinder, sphere, torus};
  static short blend[VERTEX_TABLES_LENGTH];
  static struct camera_point points[VERTEX_TABLES_VERTICES];
  unsigned int frame;
  unsigned int yaw;

#ifdef CAMERA_Z80_BETWEEN
  camera_between_calls = 0;
#endif
  for (frame = 0; frame < LOOP_FRAMES; frame += 29) {
    struct moment m;

    schedule_moment(&m, frame);
    morph_table(blend, tables[m.from], tables[m.to], VERTEX_TABLES_LENGTH, m.t);
    /* Every third frame a turn or two on, which must not show. */
    camera_project(points, blend, VERTEX_TABLES_VERTICES,
                   (unsigned int)m.yaw + CAMERA_STEPS * (frame % 3));
    print_points(frame, points, VERTEX_TABLES_VERTICES);
  }
  for (yaw = 0; yaw < FAR_YAWS; ++yaw) {
    camera_project(points, far_points, (int)FAR_POINTS, far_yaws[yaw]);
    print_points(far_yaws[yaw], points, (int)FAR_POINTS);
  }
  return 0;
}
