/* One frame of the loop, made of the four tables: the blend that the
   schedule gives, seen by the camera, drawn as a wireframe, and its colour.
   The same on every machine. C89. */
#ifndef FRAME_H
#define FRAME_H

#include "lines.h"

#define TABLE_LENGTH VERTEX_TABLES_LENGTH

/* Palette entries: the background, and the two the wireframe is drawn in,
   frame after frame in turn, so that the next frame can be drawn before the
   last is erased (see dos.c). Each is a bit of its own: a pixel of both
   frames holds WIRE_BOTH. */
#define BACKGROUND 0
#define WIRE_FIRST 1
#define WIRE_BOTH 3

/* What one frame needs besides its pixels. */
struct frame {
  /* The blend, made only while one shape flows into the next. */
  short blend[TABLE_LENGTH];
  struct camera_point grid[GRID_VERTICES];
  int pixel_count;
  /* The palette entry it draws in, and its colour in VGA's 6 bits a
     channel: the shapes' own colours, blended as the vertices are. */
  int wire;
  unsigned char colour[3];
};

/* The blend at step t of from towards to, TABLE_LENGTH coordinates, each
   within 480 of 0: morph_table's. */
void frame_blend(short *out, const short *from, const short *to, int t);

/* Frame n of the loop from the tables (flat, cylinder, sphere, torus), seen
   by wireframe/'s camera; its pixels' offsets go to pixels,
   LINES_MOST_PIXELS at most. */
void frame_make(struct frame *f, unsigned int *pixels, unsigned int n, const short *const *tables);

/* A 320 x 200 picture of bytes with frame f's pixels set to its entry. */
void frame_paint(unsigned char *picture, const struct frame *f, const unsigned int *pixels);

#endif
