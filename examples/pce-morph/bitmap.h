/* MORPH.PCE's bitmap in RAM (bitmap.s): the box frame.h's DRAWN_* give, in
   the room of struct frame's blend, drawn there and then copied whole into
   the video chip's memory. cc65 only. */
#ifndef BITMAP_H
#define BITMAP_H

#include "frame.h"

/* The frame whose room holds the bitmap. */
extern struct frame pce_frame;

/* Every pixel of the bitmap cleared. */
void bitmap_clear(void);

/* The edges of grid drawn, as frame_draw draws them, by the line rule of
   wireframe/line.h. */
void bitmap_wireframe(const struct camera_point *grid);

/* The bitmap into the video chip's memory, at a bitmap whose first tile is
   at the word address tiles (video.h). */
void bitmap_copy(unsigned int tiles);

#endif
