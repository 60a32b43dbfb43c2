/* The morph on a screen of one's own: 160 x 120 one-byte pixels in memory,
   its camera's tables made for it at build time. Draws frame <frame> of the
   loop and writes the screen to <picture.pgm>. C89. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "camera.h"
#include "cylinder.h"
#include "edges.h"
#include "flat.h"
#include "line.h"
#include "morph.h"
#include "schedule.h"
#include "sphere.h"
#include "torus.h"

#define WIDTH CAMERA_SCREEN_WIDTH
#define HEIGHT CAMERA_SCREEN_HEIGHT

static void plot(void *screen, int x, int y) {
  ((unsigned char *)screen)[y * WIDTH + x] = 255;
}

static void draw(unsigned char *screen, unsigned int frame) {
  static const short *const tables[SHAPE_COUNT] = {SHAPE_TABLES};
  static short shape[VERTEX_TABLES_LENGTH];
  static struct camera_point points[VERTEX_TABLES_VERTICES];
  const struct wireframe_chain_kind *kind;
  struct moment m;
  int k, c, i, n;

  schedule_moment(&m, frame);
  morph_table(shape, tables[m.from], tables[m.to], VERTEX_TABLES_LENGTH, m.t);
  camera_project(points, shape, VERTEX_TABLES_VERTICES, (unsigned int)m.yaw);
  memset(screen, 0, WIDTH * HEIGHT);
  for (k = 0; k < WIREFRAME_CHAIN_KINDS; ++k) {
    kind = &wireframe_chains[k];
    for (c = 0; c < kind->chains; ++c) {
      for (i = 0; i < kind->links; ++i) {
        n = c * kind->chain_step + i * kind->link_step;
        line_draw(screen, points[n].x, points[n].y, points[n + kind->link_step].x,
                  points[n + kind->link_step].y, plot);
      }
    }
  }
}

static int fail(const char *name, const char *reason) {
  fprintf(stderr, "own-screen: %s: %s\n", name, reason);
  return 1;
}

int main(int argc, char **argv) {
  static unsigned char screen[WIDTH * HEIGHT];
  unsigned long frame;
  char *end;
  FILE *file;
  int written;

  if (argc != 3) {
    return fail("usage", "own-screen <frame> <picture.pgm>");
  }
  frame = strtoul(argv[1], &end, 10);
  if (*argv[1] == '\0' || *end != '\0') {
    return fail(argv[1], "not a frame number");
  }
  draw(screen, (unsigned int)frame);
  file = fopen(argv[2], "wb");
  if (file == NULL) {
    return fail(argv[2], strerror(errno));
  }
  written = fprintf(file, "P5\n%d %d\n255\n", WIDTH, HEIGHT) > 0 &&
            fwrite(screen, 1, sizeof screen, file) == sizeof screen;
  if (fclose(file) != 0 || !written) {
    return fail(argv[2], strerror(errno));
  }
  return 0;
}
