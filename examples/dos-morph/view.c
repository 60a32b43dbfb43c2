#include "view.h"

#include "sine.h"

/* value / SINE_ONE to the nearest integer, halves away from zero. Only a
   magnitude is divided: C89 lets a compiler round a negative quotient
   either way, and bcc's long division does otherwise than GCC's. */
static int unscale(long value) {
  if (value < 0) {
    return -(int)((-value + SINE_ONE / 2) / SINE_ONE);
  }
  return (int)((value + SINE_ONE / 2) / SINE_ONE);
}

/* numerator / depth to the nearest integer, depth positive. */
static int divide(long numerator, int depth) {
  if (numerator < 0) {
    return -(int)((-numerator + depth / 2) / depth);
  }
  return (int)((numerator + depth / 2) / depth);
}

void view_project(struct screen_point *out, const short *coordinates, int count, int yaw,
                  const int *sine) {
  /* The sine table's cosine is its sine a quarter turn on. */
  int yaw_sine = sine[yaw];
  int yaw_cosine = sine[(yaw + SINE_QUARTER) % SINE_STEPS];
  int tilt_sine = sine[TILT_STEPS];
  int tilt_cosine = sine[TILT_STEPS + SINE_QUARTER];
  int n;

  for (n = 0; n < count; ++n) {
    int x = coordinates[3 * n];
    int y = coordinates[3 * n + 1];
    int z = coordinates[3 * n + 2];
    /* Turned about the vertical axis, then tilted about the across axis. A
       coordinate times a sine reaches 480 * 16384, so each product is a
       long. */
    int turned_x = unscale((long)x * yaw_cosine + (long)z * yaw_sine);
    int turned_z = unscale((long)z * yaw_cosine - (long)x * yaw_sine);
    int up = unscale((long)y * tilt_cosine - (long)turned_z * tilt_sine);
    int forward = unscale((long)y * tilt_sine + (long)turned_z * tilt_cosine);
    int depth = CAMERA_DISTANCE - forward;

    out[n].x = CENTRE_X + divide((long)turned_x * FOCAL_X, depth);
    out[n].y = CENTRE_Y - divide((long)up * FOCAL_Y, depth);
  }
}
