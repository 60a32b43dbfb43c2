/* One frame of the loop as MORPH.PCE draws it: the blend that the schedule
   gives, seen by wireframe/'s camera on the 256 x 224 screen, its edges
   drawn by the line rule of wireframe/line.h: natively by line.c, on the
   HuCard by its own code (bitmap.s). The same on the HuCard and natively.
   C89. */
#ifndef FRAME_H
#define FRAME_H

#include "camera.h"
#include "schedule.h"
#include "vertex_tables.h"

#define FRAME_WIDTH 256
#define FRAME_HEIGHT 224
/* No line leaves this box, which the native frames check: every vertex of
   the loop lies from x 48 to 208 and from y 44 to 191, and lines stay
   between their ends. The box has room round that, in whole tiles of 8 x 8,
   and is the HuCard's bitmap: a bit a pixel, 3520 bytes. */
#define DRAWN_LEFT 40
#define DRAWN_TOP 40
#define DRAWN_WIDTH 176
#define DRAWN_HEIGHT 160
#define DRAWN_BYTES (DRAWN_WIDTH / 8 * DRAWN_HEIGHT)

#ifdef __cplusplus
extern "C" {
#endif

struct frame {
  /* The blend, made only while one shape flows into the next; once the
     camera has read it, its room holds the HuCard's bitmap (bitmap.s). */
  union {
    short blend[VERTEX_TABLES_LENGTH];
    unsigned char bitmap[DRAWN_BYTES];
  } room;
  struct camera_point grid[VERTEX_TABLES_VERTICES];
};

/* The shape of moment m: one of the tables (flat, cylinder, sphere, torus),
   or morph_table's blend of two of them, made in f. */
const short *frame_blend(struct frame *f, const struct moment *m, const short *const *tables);

/* The places of shape's vertices, seen by the camera at m's turn. */
void frame_view(struct frame *f, const struct moment *m, const short *shape);

/* The places of frame n's vertices: its shape by frame_blend, seen by
   frame_view. */
void frame_project(struct frame *f, unsigned int n, const short *const *tables);

/* Draws the line from (x0, y0) to (x1, y1) on screen, the caller's. */
typedef void (*frame_line)(void *screen, int x0, int y0, int x1, int y1);

/* Each edge of the grid f holds, drawn on screen. */
void frame_draw(const struct frame *f, void *screen, frame_line line);

#ifdef __cplusplus
}
#endif

#endif
