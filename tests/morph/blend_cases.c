/* The blend at the cases that tell one way of forming it from another, each
   through morph_blend and through morph_table, and runs of morph_table
   across multiples of 256 coordinates. Every line is compared with what the
   build machine computes from the numbers in this file
   (blend_cases.cmake). C89. */
#include <stdio.h>

#include "morph.h"

/* from, to, t: each result lies within a short. */
static const int cases[][3] = {
    /* SDCC 4.2's ___mulsint2slong, which (long)a * (long)b of two ints
       compiles to, takes each operand's sign from bit 7 of its low byte:
       differences and steps where that bit is not the sign. */
    {0, 160, 2},
    {0, 160, 1},
    {0, 200, 255},
    {-480, 480, 128},
    {480, -480, 129},
    {0, 1, 128},
    {0, -256, 1},
    {100, -156, 3},
    {0, -512, 100},
    {360, 0, 200},
    /* The limits of a short: a difference of 65535, past 16 bits. */
    {-32768, 32767, 0},
    {-32768, 32767, 1},
    {-32768, 32767, 128},
    {-32768, 32767, 255},
    {-32768, 32767, 256},
    {32767, -32768, 1},
    {32767, -32768, 128},
    {32767, -32768, 255},
    {32767, -32768, 256},
    {-32768, 0, 255},
    {0, -32768, 255},
    {32767, 0, 129},
    /* Quotients rounded toward zero, not down. */
    {0, -1, 255},
    {0, -7, 128},
    {0, 7, 128},
    {0, -9, 128},
    {-1, 0, 1},
    {5, 5, 77},
    /* Steps outside 0 to 256. */
    {0, 100, 512},
    {0, 100, -256},
    {10, 20, 300},
    {0, 32767, -1},
    {100, 0, 32767},
    {0, 1, -32768},
    {0, 255, 257},
    {-300, 300, -1000},
};

/* The runs: count coordinates from[i] = 2i - 500 to to[i] = 400 - 3i at step t. */
static const int runs[][2] = {
    /* count, t */
    {0, 100}, {255, 100}, {256, 100}, {257, 300}, {512, 256},
};

#define RUN_LENGTH 512
#define UNTOUCHED 12345

static short run_from[RUN_LENGTH], run_to[RUN_LENGTH], run_out[RUN_LENGTH + 1];

int main(void) {
  size_t c, i;
  short from, to, out;
  long sum;

  for (c = 0; c < sizeof cases / sizeof cases[0]; ++c) {
    from = (short)cases[c][0];
    to = (short)cases[c][1];
    morph_table(&out, &from, &to, 1, cases[c][2]);
    printf("%d to %d at %d: %d %d\n", cases[c][0], cases[c][1], cases[c][2],
           morph_blend(cases[c][0], cases[c][1], cases[c][2]), out);
  }
  for (i = 0; i < RUN_LENGTH; ++i) {
    run_from[i] = (short)(2 * (int)i - 500);
    run_to[i] = (short)(400 - 3 * (int)i);
  }
  /* The weighted sum of the run, and the coordinate after it, which is not
     to be written. */
  for (c = 0; c < sizeof runs / sizeof runs[0]; ++c) {
    for (i = 0; i <= RUN_LENGTH; ++i) {
      run_out[i] = UNTOUCHED;
    }
    morph_table(run_out, run_from, run_to, (size_t)runs[c][0], runs[c][1]);
    sum = 0;
    for (i = 0; i < (size_t)runs[c][0]; ++i) {
      sum += (long)(i + 1) * run_out[i];
    }
    printf("%d coordinates at %d: %ld, then %d\n", runs[c][0], runs[c][1], sum,
           run_out[runs[c][0]]);
  }
  return 0;
}
