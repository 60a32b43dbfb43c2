#include "lines.h"

#include "edges.h"
#include "morph_machine.h"

#ifndef MORPH_MACHINE_8086
/* MORPH.COM's build has lines_8086.c's lines_draw instead. */

/* The pixels from a to b by Bresenham's steps: integer additions and
   comparisons only, one pixel for each step along the longer axis, the
   one nearest the true line across it (where the line passes halfway
   between two, the one nearer a). Each pixel is its offset
   320 * row + column, at most 63,999, so the product cannot overflow. b is
   included, and a too where first is 1; a line that goes on from the last
   leaves a out, as the last drew it. Gives the new count. */
static int draw_line(unsigned int *pixels, int count, const struct camera_point *a,
                     const struct camera_point *b, int first) {
  int dx = b->x > a->x ? b->x - a->x : a->x - b->x;
  int dy = b->y > a->y ? b->y - a->y : a->y - b->y;
  int step_x = b->x > a->x ? 1 : -1;
  int step_y = b->y > a->y ? CAMERA_SCREEN_WIDTH : -CAMERA_SCREEN_WIDTH;
  /* In registers: bcc puts these two in si and di, a few instructions less
     for each pixel. */
  register unsigned int offset = (unsigned int)a->y * CAMERA_SCREEN_WIDTH + (unsigned int)a->x;
  register unsigned int *out;
  int along;
  int across;
  int major_step;
  int minor_step;
  int error;
  int i;

  if (dx >= dy) {
    along = dx;
    across = dy;
    major_step = step_x;
    minor_step = step_y;
  } else {
    along = dy;
    across = dx;
    major_step = step_y;
    minor_step = step_x;
  }
  if (count + along + 1 > LINES_MOST_PIXELS) {
    return count;
  }
  out = pixels + count;
  if (first) {
    *out++ = offset;
  }
  error = along / 2;
  for (i = along; i > 0; --i) {
    offset += major_step;
    error -= across;
    if (error < 0) {
      error += along;
      offset += minor_step;
    }
    *out++ = offset;
  }
  return (int)(out - pixels);
}

int lines_draw(unsigned int *pixels, const struct camera_point *grid) {
  int count = 0;
  int k;

  for (k = 0; k < WIREFRAME_CHAIN_KINDS; ++k) {
    const struct wireframe_chain_kind *kind = &wireframe_chains[k];
    int chain;

    for (chain = 0; chain < kind->chains; ++chain) {
      const struct camera_point *at = grid + chain * kind->chain_step;
      int link;

      for (link = 0; link < kind->links; ++link, at += kind->link_step) {
        count = draw_line(pixels, count, at, at + kind->link_step, link == 0);
      }
    }
  }
  return count;
}
#endif
