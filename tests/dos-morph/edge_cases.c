/* Prints what frame_blend and lines_draw make of cases at their edges, one
   line a case, summed modulo 65536. Built natively from the portable C and
   for DOS with MORPH.COM's 8086 code, the two printouts must be the same.
   C89.
   - frame_blend at every t from 0 to MORPH_STEPS: of every difference from
     -480 to 480, so that at each odd t some negative product leaves 1 over
     a multiple of 256, where the quotient's rounding toward zero shows; and
     of two pairs of shapes.
   - lines_draw of grids in which one line needs exactly the room that the
     pixel list has left (drawn), and one pixel more (left out). */
#include <stdio.h>

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "frame.h"
#include "morph.h"

#define LOW_16 0xFFFFu
#define WIDEST (CAMERA_SCREEN_WIDTH - 1)

/* A running sum and the sum of its values, which sees the order too. */
struct sums {
  unsigned int sum;
  unsigned int of_sums;
};

static void add(struct sums *s, unsigned int value) {
  s->sum = (s->sum + value) & LOW_16;
  s->of_sums = (s->of_sums + s->sum) & LOW_16;
}

struct blend_case {
  const char *name;
  const short *from;
  const short *to;
};

static short zeros[TABLE_LENGTH];
static short differences[TABLE_LENGTH];

static void blend_cases(void) {
  static short out[TABLE_LENGTH];
  static const struct blend_case cases[] = {
      {"every difference", zeros, differences},
      {"flat to sphere", flat, sphere},
      {"torus to cylinder", torus, cylinder},
  };
  unsigned int i;
  int t;
  int k;

  for (i = 0; i < TABLE_LENGTH; ++i) {
    differences[i] = (short)((int)(i % 961u) - 480);
  }
  for (i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    for (t = 0; t <= MORPH_STEPS; ++t) {
      struct sums s;

      s.sum = s.of_sums = 0;
      frame_blend(out, cases[i].from, cases[i].to, t);
      for (k = 0; k < TABLE_LENGTH; ++k) {
        add(&s, (unsigned int)out[k]);
      }
      printf("%s, t %d: %u %u\n", cases[i].name, t, s.sum, s.of_sums);
    }
  }
}

/* Row 0 zigzags across the screen (320 + 19 * 319 pixels), and so do row 1's
   first six lines (320 + 5 * 319): 8296 in all. Row 1's seventh line is
   `along` pixels long, and every later vertex stands on its end. */
static void zigzag_grid(struct camera_point *grid, int along) {
  int n;

  for (n = 0; n < GRID_VERTICES; ++n) {
    int row = n / GRID_COLUMNS;
    int column = n % GRID_COLUMNS;

    if (row == 0 || (row == 1 && column < 7)) {
      grid[n].x = column % 2 == 0 ? 0 : WIDEST;
      grid[n].y = row;
    } else {
      grid[n].x = along;
      grid[n].y = 1;
    }
  }
}

static void lines_cases(void) {
  static struct camera_point grid[GRID_VERTICES];
  static unsigned int pixels[LINES_MOST_PIXELS];
  /* 8296 + 151 + 1 is LINES_MOST_PIXELS: the line fits exactly. */
  static const int alongs[] = {151, 152};
  unsigned int i;

  for (i = 0; i < sizeof alongs / sizeof alongs[0]; ++i) {
    struct sums s;
    int count;
    int k;

    s.sum = s.of_sums = 0;
    zigzag_grid(grid, alongs[i]);
    count = lines_draw(pixels, grid);
    for (k = 0; k < count; ++k) {
      add(&s, pixels[k]);
    }
    printf("lines, a last line %d long: %d pixels, %u %u\n", alongs[i], count, s.sum, s.of_sums);
  }
}

int main(void) {
  blend_cases();
  lines_cases();
  return 0;
}
