/* The camera: a blended shape turned about its vertical axis, tilted towards
   the viewer and seen in perspective on VGA's 320 x 200 screen. C89. */
#ifndef VIEW_H
#define VIEW_H

#include "sine.h"

#define SCREEN_WIDTH 320
#define SCREEN_HEIGHT 200

/* A tilt of 28 steps of the 512-step turn, 19.7 degrees: the top of each
   shape shows, and the rings of the cylinder, sphere and torus open into
   ellipses. */
#define TILT_STEPS 28
/* The eye stands 1600 units from the shape's centre. No point of any table
   or blend is farther than 480 from it (the torus's outer ring), so every
   point lies from 1120 to 2080 units in front of the eye, and the near side
   of the sphere draws 1.6 times the size of its far side. REACH leaves room
   for the roundings of the turn. */
#define CAMERA_DISTANCE 1600
#define REACH 484
/* Pixels on the screen per unit across, times the distance from the eye. A
   point 480 units from the centre seen from 1600 is at most 0.3145 of its
   depth off the line of sight, so 360 keeps every vertex within 114 pixels
   of the centre across, and 300 within 95 up and down. The two differ as
   the screen's pixels do: 320 x 200 on a 4 : 3 screen makes each pixel 6/5
   as tall as it is wide. */
#define FOCAL_X 360
#define FOCAL_Y 300
/* The projection multiplies a coordinate's magnitude, up to REACH, by
   FOCAL_X / 8 or FOCAL_Y / 4, which fits an unsigned 16-bit int, and that by
   a reciprocal of the depth. */
#define FOCAL_X_EIGHTHS (FOCAL_X / 8)
#define FOCAL_Y_QUARTERS (FOCAL_Y / 4)
/* 2^24 / depth, rounded, for each depth from CAMERA_DISTANCE - REACH to
   CAMERA_DISTANCE + REACH: no division for a vertex. */
#define RECIPROCAL_SHIFT 24
#define DEPTHS (2 * REACH + 1)
/* The shape's centre: the screen's middle. */
#define CENTRE_X 160
#define CENTRE_Y 100

/* A vertex's place on the screen, y growing downward. */
struct screen_point {
  int x;
  int y;
};

/* The camera's tables, made once when the program starts. */
struct camera {
  int sine[SINE_STEPS];
  unsigned int reciprocal[DEPTHS];
};

void camera_fill(struct camera *c);

/* The screen places of the count vertices of coordinates (x, y, z each),
   turned yaw steps of the sine table. */
void view_project(struct screen_point *out, const short *coordinates, int count, int yaw,
                  const struct camera *c);

#endif
