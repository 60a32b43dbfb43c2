/* The camera of every screen: a blended shape turned about its vertical
   axis, tilted towards the viewer and seen in perspective. In real numbers,
   vertex (x, y, z), yaw steps of the 512 of a whole turn:

     a = 2 pi yaw / 512              t = 2 pi CAMERA_TILT_STEPS / 512
     X = x cos a + z sin a           Z = z cos a - x sin a
     U = y cos t - Z sin t           F = y sin t + Z cos t
     depth = CAMERA_DISTANCE - F
     x_screen = CAMERA_CENTRE_X + CAMERA_FOCAL_X * X / depth
     y_screen = CAMERA_CENTRE_Y - CAMERA_FOCAL_Y * U / depth

   each rounded to the nearest pixel: the turn and the tilt keep the y axis
   up, the eye stands on the forward axis, and rows grow downward. The focal
   lengths are pixels per unit times the depth, across and down apart, as a
   screen's pixels are as wide as they are tall or not.

   A screen is given at build time: camera_tables.cmake's
   vertex_tables_camera_tables() makes its constant tables and its
   camera_screen.h, read here from the path CAMERA_SCREEN gives from this
   folder, else from the include path, and builds camera/camera.c with them
   at the precision that camera_precision.h chooses. Each precision puts
   every vertex of the loop within one pixel of the real numbers above, at
   the focal lengths that camera_precision.h gives it. C89. */
#ifndef CAMERA_H
#define CAMERA_H

#include "camera_precision.h"
#ifdef CAMERA_SCREEN
#include CAMERA_SCREEN
#else
#include "camera_screen.h"
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Steps of a whole turn, a power of two so that an angle wraps by a mask. */
#define CAMERA_STEPS 512
#define CAMERA_QUARTER (CAMERA_STEPS / 4)
/* 19.7 degrees: the tops of the shapes show, and their rings open into
   ellipses. */
#define CAMERA_TILT_STEPS 28
/* No point of a table or a blend is farther than 480 units from the centre;
   the reach leaves room for the turn's roundings, so every point lies from
   CAMERA_DISTANCE - CAMERA_REACH to CAMERA_DISTANCE + CAMERA_REACH from the
   eye. */
#define CAMERA_DISTANCE 1600
#define CAMERA_REACH 484

/* A screen of at most 256 x 256 pixels holds a place in bytes. */
#if CAMERA_SCREEN_WIDTH <= 256 && CAMERA_SCREEN_HEIGHT <= 256
typedef unsigned char camera_place;
#else
typedef int camera_place;
#endif

/* A vertex's place on the screen, y growing downward. */
struct camera_point {
  camera_place x;
  camera_place y;
};

/* The tables, one set for the precision (camera_precision.h). */
#if defined(CAMERA_PRECISION_LONG)
/* CAMERA_ONE * sin(2 pi k / CAMERA_STEPS), wireframe/sine.h's. */
#define CAMERA_ONE 16384
#define CAMERA_SHIFT 14
/* 2^24 / depth, rounded, for each depth from the nearest to the farthest:
   entry CAMERA_REACH - F for forward distance F. */
#define CAMERA_RECIPROCAL_SHIFT 24
#define CAMERA_DEPTHS (2 * CAMERA_REACH + 1)
extern const int camera_sine[CAMERA_STEPS] CAMERA_TABLE;
extern const unsigned int camera_reciprocal[CAMERA_DEPTHS] CAMERA_TABLE;
#elif defined(CAMERA_PRECISION_WORD)
/* The sines rounded to 64ths, halves upward. */
#define CAMERA_ONE 64
#define CAMERA_SHIFT 6
/* 2^16 * focal / depth, rounded, for the middle depth of each bucket of 8
   units, the nearest first: entry (CAMERA_REACH - F) / 8. */
#define CAMERA_DEPTH_SHIFT 3
#define CAMERA_DEPTHS ((2 * CAMERA_REACH >> CAMERA_DEPTH_SHIFT) + 1)
extern const int camera_sine[CAMERA_STEPS] CAMERA_TABLE;
extern const unsigned int camera_across[CAMERA_DEPTHS] CAMERA_TABLE;
extern const unsigned int camera_down[CAMERA_DEPTHS] CAMERA_TABLE;
#elif defined(CAMERA_PRECISION_BYTE)
/* The sines in 16384ths, as the long precision's. Every coordinate stays
   in whole units, within CAMERA_REACH of 0: its 10 low bits index a table
   of CAMERA_INDEXES 16-bit numbers, the low bytes first and the high ones
   CAMERA_INDEXES on, entry k & 1023 for k from -512 to 511. A product of a
   coordinate k and a sine s is floor(k s / 256), in 64ths of a unit: the
   turn's in the tables the machine code makes for each call, the tilt's made
   at build time. The turned z and the forward distance go back to whole
   units, rounded, to index the next tables; the offsets across and up stay
   in 64ths to the perspective, which rounds their magnitude m to units and
   takes the depth's scale c, 1024 focal / depth rounded, to the pixels
   (m c + 512) / 1024. Where the offset's 484 units hold at most 160
   pixels, m and c are under 512 and each product fits 17 bits.
   Within one pixel: the magnitude is off by at most half a unit, 0.17
   pixels at 0.33 pixels a unit (focal 360 over the nearest depth, 1116),
   the scale by half a 1024th, at most 0.24 pixels on 484 units, the turned
   z and the forward distance by half a unit, under 0.1 pixels through the
   tilt and the depth, and each product by a 64th of a unit: at most about
   0.5 pixels before the place is rounded to a pixel, and as the errors
   seldom add up, the tests find the loop's worst 0.78 pixels at the MSX's
   focal lengths, 256 and 290, 0.77 at the PC Engine's, 256 and 293, and at
   most 0.85 up to 360, where 1.0 would fail. Sines in 128ths, or whole coordinates in units of 2,
   already leave a vertex 1.03 pixels off at focal 290. */
#define CAMERA_ONE 16384
#define CAMERA_INDEXES 1024
#define CAMERA_PRODUCT_SHIFT 8
#define CAMERA_FRACTION_SHIFT 6
#define CAMERA_SCALE_SHIFT 10
extern const int camera_sine[CAMERA_STEPS] CAMERA_TABLE;
/* Each table's first page from CAMERA_Z80_PAGES for the Z80's code
   (camera_precision.h); the 6502's reads them wherever they are. */
#define CAMERA_PAGE_TILT_SINE 0
#define CAMERA_PAGE_TILT_COSINE 8
#define CAMERA_PAGE_ACROSS 16
#define CAMERA_PAGE_DOWN 24
#define CAMERA_PAGE_SQUARES 32
#define CAMERA_PAGES_USED 36
/* floor(k * tilt's sine or cosine / 256) at k & 1023. */
extern CAMERA_PLACED(CAMERA_PAGE_TILT_SINE) const
    unsigned char camera_tilt_sine[2 * CAMERA_INDEXES] CAMERA_TABLE;
extern CAMERA_PLACED(CAMERA_PAGE_TILT_COSINE) const
    unsigned char camera_tilt_cosine[2 * CAMERA_INDEXES] CAMERA_TABLE;
/* 1024 * focal / (CAMERA_DISTANCE - f), rounded, for the forward distance f
   at f & 1023, across and down. */
extern CAMERA_PLACED(CAMERA_PAGE_ACROSS) const
    unsigned char camera_across[2 * CAMERA_INDEXES] CAMERA_TABLE;
extern CAMERA_PLACED(CAMERA_PAGE_DOWN) const
    unsigned char camera_down[2 * CAMERA_INDEXES] CAMERA_TABLE;
/* floor(n * n / 4) for n from 0 to 511, low bytes then high bytes: the
   machine code's products of two bytes, a b = floor((a + b)^2 / 4) -
   floor((a - b)^2 / 4). */
extern CAMERA_PLACED(CAMERA_PAGE_SQUARES) const unsigned char camera_squares[2 * 512] CAMERA_TABLE;
/* CAMERA_CENTRE_X and CAMERA_CENTRE_Y, for the machine code. */
extern const unsigned char camera_centre[2];
#endif

/* The turn of one frame: its cosine and sine in CAMERA_ONEths. */
struct camera_yaw {
  int cosine;
  int sine;
};

/* The turn of yaw steps, any of them: taken modulo CAMERA_STEPS. */
void camera_turn(struct camera_yaw *turn, unsigned int yaw);

/* Where vertex (x, y, z), within 480 units of the centre, falls. */
void camera_vertex(struct camera_point *out, int x, int y, int z, const struct camera_yaw *turn);

/* The places of count vertices of coordinates (x, y, z each) turned yaw
   steps: the same as camera_vertex's, in one call, in machine code where
   the machine has its own. */
void camera_project(struct camera_point *out, const short *coordinates, int count,
                    unsigned int yaw) CAMERA_CALL;

#ifdef __cplusplus
}
#endif

#endif
