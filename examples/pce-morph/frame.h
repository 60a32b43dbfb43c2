/* One frame of the loop as MORPH.PCE draws it: the blend that the schedule
   gives, seen by wireframe/'s camera on the 256 x 224 screen, its edges
   drawn by the line rule of wireframe/line.h. The same on the HuCard and
   natively. C89. */
#ifndef FRAME_H
#define FRAME_H

#include "camera.h"
#include "line.h"
#include "vertex_tables.h"

#define FRAME_WIDTH 256
#define FRAME_HEIGHT 224

#ifdef __cplusplus
extern "C" {
#endif

struct frame {
  /* The blend, made only while one shape flows into the next. */
  short blend[VERTEX_TABLES_LENGTH];
  struct camera_point grid[VERTEX_TABLES_VERTICES];
};

/* The places of frame n's vertices, from the tables (flat, cylinder,
   sphere, torus) and morph_table's blend of two of them. */
void frame_project(struct frame *f, unsigned int n, const short *const *tables);

/* Each edge of the grid f holds, plotted on screen. */
void frame_draw(const struct frame *f, void *screen, line_plot plot);

#ifdef __cplusplus
}
#endif

#endif
