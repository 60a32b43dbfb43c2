/* Prints, for each frame of the loop, what frame_make made of it, summed:
   frame number, pixel count, two running sums of the pixels' offsets, one of
   the screen points and the colour, each modulo 65536. Built natively from
   the portable C and for DOS with MORPH.COM's 8086 code, the two printouts
   must be the same. C89. */
#include <stdio.h>

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "frame.h"
#include "schedule.h"

#define LOW_16 0xFFFFu

int main(void) {
  static struct frame made;
  static unsigned int pixels[LINES_MOST_PIXELS];
  static const short *const tables[SHAPE_COUNT] = {SHAPE_TABLES};
  unsigned int n;

  for (n = 0; n < LOOP_FRAMES; ++n) {
    unsigned int sum = 0;
    unsigned int sum_of_sums = 0;
    unsigned int points = 0;
    int i;

    frame_make(&made, pixels, n, tables);
    for (i = 0; i < made.pixel_count; ++i) {
      sum = (sum + pixels[i]) & LOW_16;
      sum_of_sums = (sum_of_sums + sum) & LOW_16;
    }
    for (i = 0; i < GRID_VERTICES; ++i) {
      points = (points * 31u + (unsigned int)made.grid[i].x * 320u + (unsigned int)made.grid[i].y) &
               LOW_16;
    }
    printf("%u %d %u %u %u %u %u %u\n", n, made.pixel_count, sum, sum_of_sums, points,
           made.colour[0], made.colour[1], made.colour[2]);
  }
  return 0;
}
