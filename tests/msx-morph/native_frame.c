/* Frame n of MORPH.ROM's loop drawn natively, as the cartridge's portable
   files make it and its video chip draws it, written as a 256 x 212 PGM:
   0 where the screen is background, 255 where a line passed; and its colour
   printed as openMSX's getcolor gives a palette entry, "entry RGB".
     native_frame <frame> <file.pgm>
   The lines follow the V9938's LINE command as its technical data book
   gives it: from (DX, DY), NX + 1 dots along the long side, the short side's
   NY steps spread over them by an error term. C89. */
#include <stdio.h>
#include <stdlib.h>

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "frame.h"
#include "schedule.h"

static unsigned char screen[CAMERA_SCREEN_HEIGHT][CAMERA_SCREEN_WIDTH];

/* The LINE command from a to b: its registers as the cartridge sets them,
   then its steps. */
static void line(const struct camera_point *a, const struct camera_point *b) {
  int x = a->x;
  int y = a->y;
  int dx = b->x - a->x;
  int dy = b->y - a->y;
  int step_x = dx < 0 ? -1 : 1;
  int step_y = dy < 0 ? -1 : 1;
  int nx = dx < 0 ? -dx : dx;
  int ny = dy < 0 ? -dy : dy;
  int y_major = ny > nx;
  int long_side = y_major ? ny : nx;
  int short_side = y_major ? nx : ny;
  int error = (long_side - 1) / 2;
  int i;

  for (i = 0; i <= long_side; ++i) {
    if (x < DRAWN_LEFT || x >= DRAWN_LEFT + DRAWN_WIDTH || y < DRAWN_TOP ||
        y >= DRAWN_TOP + DRAWN_HEIGHT) {
      fprintf(stderr, "native_frame: (%d, %d) is outside the box the cartridge clears\n", x, y);
      exit(1);
    }
    screen[y][x] = 255;
    if (y_major) {
      y += step_y;
    } else {
      x += step_x;
    }
    if (error < short_side) {
      error += long_side;
      if (y_major) {
        x += step_x;
      } else {
        y += step_y;
      }
    }
    error -= short_side;
  }
}

int main(int argc, char **argv) {
  static const short *const tables[SHAPE_COUNT] = {SHAPE_TABLES};
  static struct frame f;
  FILE *out;
  int row;
  int column;

  if (argc != 3) {
    fputs("usage: native_frame <frame> <file.pgm>\n", stderr);
    return 2;
  }
  frame_make(&f, (unsigned int)atoi(argv[1]), tables);
  for (row = 0; row < VERTEX_TABLES_ROWS; ++row) {
    for (column = 0; column < VERTEX_TABLES_COLUMNS; ++column) {
      const struct camera_point *p = &f.grid[row * VERTEX_TABLES_COLUMNS + column];

      if (column + 1 < VERTEX_TABLES_COLUMNS) {
        line(p, p + 1);
      }
      if (row + 1 < VERTEX_TABLES_ROWS) {
        line(p, p + VERTEX_TABLES_COLUMNS);
      }
    }
  }
  /* Even frames are drawn in entry 1, odd ones in entry 2. */
  printf("%d %d%d%d\n", 1 + atoi(argv[1]) % 2, f.colour[0], f.colour[1], f.colour[2]);
  out = fopen(argv[2], "wb");
  if (out == NULL) {
    perror(argv[2]);
    return 1;
  }
  fprintf(out, "P5\n%d %d\n255\n", CAMERA_SCREEN_WIDTH, CAMERA_SCREEN_HEIGHT);
  fwrite(screen, 1, sizeof screen, out);
  if (fclose(out) != 0) {
    perror(argv[2]);
    return 1;
  }
  return 0;
}
