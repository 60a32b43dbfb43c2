/* Which blend the loop shows at each frame, and how far it has turned:
   flat -> cylinder -> sphere -> torus -> flat, each shape held still for a
   moment and then blended into the next. C89. */
#ifndef SCHEDULE_H
#define SCHEDULE_H

#define SHAPE_COUNT 4
/* The tables in the loop's order, for an array of them: the four headers
   declare them. */
#define SHAPE_TABLES flat, cylinder, sphere, torus
/* One second at the 70 retraces a second of VGA's 320 x 200 mode. */
#define HOLD_FRAMES 70
/* A blend's steps, MORPH_STEPS, taken two a frame: under two seconds. */
#define BLEND_FRAMES 128
#define SHAPE_FRAMES (HOLD_FRAMES + BLEND_FRAMES)
#define LOOP_FRAMES (SHAPE_COUNT * SHAPE_FRAMES)
/* The loop's 792 frames and the turn's 512 steps come round together every
   50688 frames, so a frame counter that wraps there never jumps. */
#define FRAME_PERIOD 50688U

/* Frame n of the loop: the blend t (0 to MORPH_STEPS) of the way from shape
   from to shape to, in loop order (0 flat, 1 cylinder, 2 sphere, 3 torus),
   turned yaw steps of the sine table about the vertical axis. */
struct moment {
  int from;
  int to;
  int t;
  int yaw;
};

/* A loop's pace: the frames each shape is held, the frames a blend takes
   (MORPH_STEPS a whole number of steps a frame) and the turn's steps a
   frame. */
struct pace {
  int hold_frames;
  int blend_frames;
  int yaw_step;
};

/* Frame n of a loop of shapes held and blended at pace p. */
void schedule_paced(struct moment *m, unsigned int frame, const struct pace *p);

/* Frame n of the loop at the pace above: HOLD_FRAMES, BLEND_FRAMES and one
   turn step a frame. */
void schedule_moment(struct moment *m, unsigned int frame);

#endif
