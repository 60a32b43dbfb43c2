/* One frame of MORPH.ROM's loop made of the four tables: the blend that the
   loop gives, its vertices' places on the screen by wireframe/'s camera and
   the wireframe's colour. The same on every machine. C89. */
#ifndef FRAME_H
#define FRAME_H

#include "camera.h"
#include "morph.h"
#include "vertex_tables.h"

/* No line leaves this box, which the native frames check: the page's clear
   needs no more. */
#define DRAWN_LEFT 40
#define DRAWN_TOP 30
#define DRAWN_WIDTH 176
#define DRAWN_HEIGHT 162

struct frame {
  /* The blend, made only while one shape flows into the next. */
  short blend[VERTEX_TABLES_LENGTH];
  struct camera_point grid[VERTEX_TABLES_VERTICES];
  /* Red, green and blue in the V9938's 3 bits each: the shapes' own
     colours, blended as the vertices are. */
  unsigned char colour[3];
};

/* Frame n of the loop from the tables (flat, cylinder, sphere, torus). */
void frame_make(struct frame *f, unsigned int n, const short *const tables[]);

/* frame_walk's walk, in two parts, the coordinates below FRAME_WALK_HALF and
   the rest, each with a room of its own, as a long aligns it. */
#define FRAME_WALK_PARTS 2
#define FRAME_WALK_HALF (VERTEX_TABLES_LENGTH / 2)
#define FRAME_WALK_LONGS                                                                           \
  (MORPH_WALK_BYTES(VERTEX_TABLES_LENGTH - FRAME_WALK_HALF) / sizeof(long) + 1)

/* Frame n as frame_make makes it, for frames made in the loop's order from
   a shape held, f and rooms as the last call left them: the blend walked,
   its first part started at the last frame that holds the shape, its
   second at the blend's first frame, both stepped each frame after it. */
void frame_walk(struct frame *f, long rooms[FRAME_WALK_PARTS][FRAME_WALK_LONGS], unsigned int n,
                const short *const tables[]);

/* frame_walk in its two steps, for a program that keeps the frames' grids
   apart: the walk, which gives frame n's shape (a table or f's blend), and
   the camera and the colour of frame n, into grid and colour. */
const short *frame_walk_shape(struct frame *f, long rooms[FRAME_WALK_PARTS][FRAME_WALK_LONGS],
                              unsigned int n, const short *const tables[]);
void frame_view(struct camera_point *grid, unsigned char colour[3], unsigned int n,
                const short *shape);

#endif
