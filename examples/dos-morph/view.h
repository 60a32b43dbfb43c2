/* The camera: a blended shape turned about its vertical axis, tilted towards
   the viewer and seen in perspective on VGA's 320 x 200 screen. C89. */
#ifndef VIEW_H
#define VIEW_H

#define SCREEN_WIDTH 320
#define SCREEN_HEIGHT 200

/* A tilt of 28 steps of the 512-step turn, 19.7 degrees: the top of each
   shape shows, and the rings of the cylinder, sphere and torus open into
   ellipses. */
#define TILT_STEPS 28
/* The eye stands 1600 units from the shape's centre. No coordinate of any
   table or blend is farther than 480 from it, so every point lies at least
   1120 units in front of the eye, and the near side of a ring draws about
   1.35 times as wide as the far side. */
#define CAMERA_DISTANCE 1600
/* Pixels on the screen per unit across, times the distance from the eye. A
   point 480 units from the centre seen from 1600 is at most 0.3145 of its
   depth off the line of sight, so 360 keeps every vertex within 114 pixels
   of the centre across, and 300 within 95 up and down. The two differ as
   the screen's pixels do: 320 x 200 on a 4 : 3 screen makes each pixel 6/5
   as tall as it is wide. */
#define FOCAL_X 360
#define FOCAL_Y 300
/* The shape's centre: the screen's middle. */
#define CENTRE_X 160
#define CENTRE_Y 100

/* A vertex's place on the screen, y growing downward. */
struct screen_point {
  int x;
  int y;
};

/* The screen places of the count vertices of coordinates (x, y, z each),
   turned yaw steps of the sine table. */
void view_project(struct screen_point *out, const short *coordinates, int count, int yaw,
                  const int *sine);

#endif
