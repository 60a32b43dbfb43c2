/* The display's pictures held against the camera in double
   (tests/camera/camera_model.h) at the screen the Uno's display is made for,
   stated here apart from the build's: each frame's grid edges, their
   endpoints where the real numbers put the loop's blended vertices, against
   the pixels lit. */
#ifndef MODEL_FRAMES_H
#define MODEL_FRAMES_H

#ifdef __cplusplus
extern "C" {
#endif

/* The frames held so far. */
struct model_frames {
  unsigned int frames;
  /* Frames with a lit pixel or a stretch of a model edge off by more than
     the tolerance, and the first of them. */
  unsigned int failed;
  unsigned int first_failed;
  /* The farthest a lit pixel lies from every model edge, and the farthest
     a point of a model edge lies from every lit pixel, in pixels. */
  double worst_pixel;
  double worst_edge;
  /* The sums over the frames of each lit pixel's squared distance from the
     model edges of the frame before, the frame itself and the frame after:
     a picture is the closest to its own frame. */
  double fit[3];
};

/* Picture pages (8 pages of 128 columns, bit r of page p the row 8p + r),
   shown as frame n of the loop, against the model of frames n - 1, n and
   n + 1; tables are the four shapes in loop order. */
void model_frames_hold(struct model_frames *held, const unsigned char *pages, unsigned int n,
                       const short *const tables[4]);

/* 1 if every frame held lies within the tolerance and the sums of fit say
   that each picture was of its own frame, else 0 with the reason on stderr. */
int model_frames_pass(const struct model_frames *held);

#ifdef __cplusplus
}
#endif

#endif
