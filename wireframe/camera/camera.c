/* The camera in the portable C of each precision (camera_precision.h), the
   reference that a machine's own code matches exactly. Every shift is of an
   unsigned number, raised first where it may be negative: C89 leaves the
   shift of a negative number, like the rounding of its quotient, to the
   compiler. C89. */
#include "camera.h"

#define SINE(step) CAMERA_READ_INT(camera_sine, step)

void camera_turn(struct camera_yaw *turn, unsigned int yaw) {
  unsigned int step = yaw % CAMERA_STEPS;

  turn->sine = SINE(step);
  /* The cosine is the sine a quarter turn on. */
  turn->cosine = SINE((step + CAMERA_QUARTER) % CAMERA_STEPS);
}

#if defined(CAMERA_PRECISION_LONG)

/* A sum of two products of a coordinate and a sine, within
   2 * CAMERA_REACH * CAMERA_ONE of 0, over CAMERA_ONE, halves upward. */
#define RAISE 1024
#define UNSCALE(value)                                                                             \
  ((int)(((value) + ((long)RAISE * CAMERA_ONE + CAMERA_ONE / 2)) >> CAMERA_SHIFT) - RAISE)

/* The focal length is factor times 2^(24 - preshift - shift): an offset's
   magnitude, up to CAMERA_REACH, times factor and shifted down preshift
   fits an unsigned 16-bit int, and times the depth's reciprocal an unsigned
   long. Where preshift is 0, as for most screens, the first product is
   an unsigned int's, which a 16-bit machine makes far more quickly. */
#if CAMERA_ACROSS_PRESHIFT == 0
#define ACROSS(magnitude) ((magnitude) * (unsigned int)CAMERA_ACROSS_FACTOR)
#else
#define ACROSS(magnitude)                                                                          \
  ((unsigned int)(((unsigned long)(magnitude)*CAMERA_ACROSS_FACTOR) >> CAMERA_ACROSS_PRESHIFT))
#endif
#if CAMERA_DOWN_PRESHIFT == 0
#define DOWN(magnitude) ((magnitude) * (unsigned int)CAMERA_DOWN_FACTOR)
#else
#define DOWN(magnitude)                                                                            \
  ((unsigned int)(((unsigned long)(magnitude)*CAMERA_DOWN_FACTOR) >> CAMERA_DOWN_PRESHIFT))
#endif
/* scaled * reciprocal / 2^shift, rounded, halves upward. */
#define PIXELS(scaled, reciprocal, shift)                                                          \
  ((int)(((unsigned long)(scaled) * (reciprocal) + (1UL << ((shift)-1))) >> (shift)))

static unsigned int magnitude_of(int offset) {
  return (unsigned int)(offset < 0 ? -offset : offset);
}

void camera_vertex(struct camera_point *out, int x, int y, int z, const struct camera_yaw *turn) {
  int tilt_sine = SINE(CAMERA_TILT_STEPS);
  int tilt_cosine = SINE(CAMERA_TILT_STEPS + CAMERA_QUARTER);
  int turned_x = UNSCALE((long)x * turn->cosine + (long)z * turn->sine);
  int turned_z = UNSCALE((long)z * turn->cosine - (long)x * turn->sine);
  int up = UNSCALE((long)y * tilt_cosine - (long)turned_z * tilt_sine);
  int forward = UNSCALE((long)y * tilt_sine + (long)turned_z * tilt_cosine);
  unsigned int reciprocal = CAMERA_READ_WORD(camera_reciprocal, CAMERA_REACH - forward);
  /* Each with its sign apart, halves away from 0. */
  int across = PIXELS(ACROSS(magnitude_of(turned_x)), reciprocal, CAMERA_ACROSS_SHIFT);
  int down = PIXELS(DOWN(magnitude_of(up)), reciprocal, CAMERA_DOWN_SHIFT);

  out->x = (camera_place)(turned_x < 0 ? CAMERA_CENTRE_X - across : CAMERA_CENTRE_X + across);
  out->y = (camera_place)(up < 0 ? CAMERA_CENTRE_Y + down : CAMERA_CENTRE_Y - down);
}

#elif defined(CAMERA_PRECISION_WORD)

/* a * sine + b * other in CAMERA_ONEths back in units, halves upward: for
   (a, b) within CAMERA_REACH of 0 the sum is within 484 * 64.71, under
   31,320, of 0, a 16-bit int, and raised by RAISE units it is shifted as an
   unsigned number. */
#define RAISE 512U
/* value >> CAMERA_SHIFT, of an unsigned 16-bit value, from its two bytes:
   an 8-bit machine moves a byte at once where it shifts six bits one at a
   time, which took a sixth of the Uno's frame. */
static unsigned int unscale(unsigned int value) {
  unsigned char high = (unsigned char)(value >> 8);
  unsigned char low = (unsigned char)value;

  return ((unsigned int)high << (8 - CAMERA_SHIFT)) | (unsigned char)(low >> CAMERA_SHIFT);
}

static int turn_by(int a, int sine, int b, int other) {
  int sum = a * sine + b * other;

  return (int)unscale((unsigned int)sum + RAISE * CAMERA_ONE + CAMERA_ONE / 2) - (int)RAISE;
}

/* offset * reciprocal / 2^16, halves away from 0. */
static int perspective(int offset, unsigned int reciprocal) {
  unsigned int magnitude = (unsigned int)(offset < 0 ? -offset : offset);
  int pixels = (int)(((unsigned long)magnitude * reciprocal + 32768UL) >> 16);

  return offset < 0 ? -pixels : pixels;
}

void camera_vertex(struct camera_point *out, int x, int y, int z, const struct camera_yaw *turn) {
  int tilt_sine = SINE(CAMERA_TILT_STEPS);
  int tilt_cosine = SINE(CAMERA_TILT_STEPS + CAMERA_QUARTER);
  int turned_x = turn_by(x, turn->cosine, z, turn->sine);
  int turned_z = turn_by(z, turn->cosine, -x, turn->sine);
  int up = turn_by(y, tilt_cosine, -turned_z, tilt_sine);
  int forward = turn_by(y, tilt_sine, turned_z, tilt_cosine);
  unsigned int bucket = (unsigned int)(CAMERA_REACH - forward) >> CAMERA_DEPTH_SHIFT;

  out->x = (camera_place)(CAMERA_CENTRE_X +
                          perspective(turned_x, CAMERA_READ_WORD(camera_across, bucket)));
  out->y = (camera_place)(CAMERA_CENTRE_Y - perspective(up, CAMERA_READ_WORD(camera_down, bucket)));
}

#elif defined(CAMERA_PRECISION_BYTE)

/* A signed 16-bit number from its two's complement. */
static int signed_word(unsigned int word) {
  return word >= 32768U ? (int)(word - 32768U) - 32767 - 1 : (int)word;
}

/* Entry index & 1023 of a table of 16-bit numbers in two halves. */
static int entry(const unsigned char *table, int index) {
  unsigned int at = (unsigned int)index & (CAMERA_INDEXES - 1);

  return signed_word(table[at] | (unsigned int)table[at + CAMERA_INDEXES] << 8);
}

/* floor(k * sine / 256), raised first so that only an unsigned number is
   shifted: |k * sine| is under 2^23. */
static int product(int k, int sine) {
  return (int)((long)(((unsigned long)((long)k * sine + 0x800000L)) >> CAMERA_PRODUCT_SHIFT) -
               32768L);
}

/* A sum in 64ths back in units, halves upward: within 31,000 of 0, raised by
   512 units. */
static int units(int sum) {
  return (int)(((unsigned int)sum + (32768U + 32U)) >> CAMERA_FRACTION_SHIFT) - 512;
}

/* An offset in 64ths times the depth's scale, in pixels, halves away from
   0. */
static int perspective(int offset, unsigned int scale) {
  unsigned int magnitude =
      ((unsigned int)(offset < 0 ? -offset : offset) + 32U) >> CAMERA_FRACTION_SHIFT;
  int pixels = (int)(((unsigned long)magnitude * scale + 512UL) >> CAMERA_SCALE_SHIFT);

  return offset < 0 ? -pixels : pixels;
}

void camera_vertex(struct camera_point *out, int x, int y, int z, const struct camera_yaw *turn) {
  int turned_x = product(x, turn->cosine) + product(z, turn->sine);
  int turned_z = units(product(z, turn->cosine) - product(x, turn->sine));
  int up = entry(camera_tilt_cosine, y) - entry(camera_tilt_sine, turned_z);
  int forward = units(entry(camera_tilt_sine, y) + entry(camera_tilt_cosine, turned_z));
  unsigned int across = (unsigned int)entry(camera_across, forward);
  unsigned int down = (unsigned int)entry(camera_down, forward);

  out->x = (camera_place)(CAMERA_CENTRE_X + perspective(turned_x, across));
  out->y = (camera_place)(CAMERA_CENTRE_Y - perspective(up, down));
}

#endif

#if !defined(CAMERA_MACHINE_8086) && !defined(CAMERA_MACHINE_Z80) && !defined(CAMERA_MACHINE_6502)
/* The 8086's is camera_8086.c's, the Z80's camera_z80.s's, the 6502's
   camera_6502.s's. */
void camera_project(struct camera_point *out, const short *coordinates, int count,
                    unsigned int yaw) {
  struct camera_yaw turn;
  int n;

  camera_turn(&turn, yaw);
  for (n = 0; n < count; ++n, coordinates += 3) {
    camera_vertex(&out[n], coordinates[0], coordinates[1], coordinates[2], &turn);
  }
}
#endif
