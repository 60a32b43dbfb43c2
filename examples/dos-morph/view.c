#include "view.h"

#include "morph_machine.h"

void camera_fill(struct camera *c) {
  unsigned long depth;

  sine_fill(c->sine);
  for (depth = CAMERA_DISTANCE - REACH; depth <= CAMERA_DISTANCE + REACH; ++depth) {
    c->reciprocal[depth - (CAMERA_DISTANCE - REACH)] =
        (unsigned int)(((1UL << RECIPROCAL_SHIFT) + depth / 2) / depth);
  }
}

#ifndef MORPH_MACHINE_8086
/* MORPH.COM's build has view_8086.c's view_project instead. */

/* value / SINE_ONE to the nearest integer, halves upward: value + SINE_ONE / 2
   shifted down, but first raised by a whole number of SINE_ONEs, taken off
   again after, so that only a positive number is shifted. C89 leaves the
   shift of a negative number to the compiler, like the rounding of its
   quotient, and on a 16-bit machine a shift by a constant is far quicker
   than a long division. A sum of two products of a coordinate and a sine is
   within 2 * REACH * SINE_ONE of 0. */
#define RAISE 1024
#define UNSCALE(value)                                                                             \
  ((int)(((value) + ((long)RAISE * SINE_ONE + SINE_ONE / 2)) >> SINE_SHIFT) - RAISE)

/* A coordinate up to REACH times a multiplier that keeps the product within
   16 bits, as an unsigned magnitude, then times the depth's reciprocal:
   2^(RECIPROCAL_SHIFT - eighths' 3 or quarters' 2) times its offset from the
   screen's centre, unrounded, with its sign apart. */
static unsigned long perspective(int coordinate, unsigned int multiplier, unsigned int reciprocal) {
  unsigned int magnitude = (unsigned int)(coordinate < 0 ? -coordinate : coordinate);

  return (unsigned long)(magnitude * multiplier) * reciprocal;
}

#define ACROSS_SHIFT (RECIPROCAL_SHIFT - 3)
#define DOWN_SHIFT (RECIPROCAL_SHIFT - 2)

/* Each vertex lands within half a pixel (the last rounding) plus 0.29 of
   where exact arithmetic puts the blend's integer coordinates, across and
   down. The turn's two roundings and the sines' error (0.58 in 16384, on
   coordinates up to 480) leave the turned x and z within 0.534 of a unit;
   the tilt's leave up within 0.714 and forward within 1.037. At a depth of
   at least 1116 a unit across is at most 0.3226 of a pixel and a unit of
   depth 0.1015, and the reciprocal's rounding adds at most 0.007: across
   0.534 * 0.3226 + 1.037 * 0.1015 + 0.007 = 0.285, down (300 for 360)
   0.714 * 0.2688 + 1.037 * 0.0845 + 0.006 = 0.286. */
void view_project(struct screen_point *out, const short *coordinates, int count, int yaw,
                  const struct camera *c) {
  /* The sine table's cosine is its sine a quarter turn on. */
  int yaw_sine = c->sine[yaw];
  int yaw_cosine = c->sine[(yaw + SINE_QUARTER) % SINE_STEPS];
  int tilt_sine = c->sine[TILT_STEPS];
  int tilt_cosine = c->sine[TILT_STEPS + SINE_QUARTER];
  int n;

  for (n = 0; n < count; ++n, coordinates += 3) {
    int x = coordinates[0];
    int y = coordinates[1];
    int z = coordinates[2];
    /* Turned about the vertical axis, then tilted about the across axis. A
       coordinate times a sine reaches 480 * 16384, so each product is a
       long. */
    int turned_x = UNSCALE((long)x * yaw_cosine + (long)z * yaw_sine);
    int turned_z = UNSCALE((long)z * yaw_cosine - (long)x * yaw_sine);
    int up = UNSCALE((long)y * tilt_cosine - (long)turned_z * tilt_sine);
    int forward = UNSCALE((long)y * tilt_sine + (long)turned_z * tilt_cosine);
    unsigned int reciprocal = c->reciprocal[REACH - forward];
    unsigned long across;
    unsigned long down;

    /* x * FOCAL_X / depth is x * (FOCAL_X / 8) * (2^24 / depth) / 2^21,
       rounded, halves away from zero. */
    across = (perspective(turned_x, FOCAL_X_EIGHTHS, reciprocal) + (1UL << (ACROSS_SHIFT - 1))) >>
             ACROSS_SHIFT;
    down =
        (perspective(up, FOCAL_Y_QUARTERS, reciprocal) + (1UL << (DOWN_SHIFT - 1))) >> DOWN_SHIFT;
    out[n].x = turned_x < 0 ? CENTRE_X - (int)across : CENTRE_X + (int)across;
    out[n].y = up < 0 ? CENTRE_Y + (int)down : CENTRE_Y - (int)down;
  }
}
#endif
