#include "frame.h"

#include "loop.h"
#include "morph.h"

/* Blue, green, orange and violet, in loop order. */
static const unsigned char shape_colours[SHAPE_COUNT][3] = {
    {2, 4, 7}, {2, 7, 5}, {7, 3, 2}, {5, 3, 7}};

/* The vertices of shape on the screen and the colour, at moment m. */
static void frame_finish(struct frame *f, const struct moment *m, const short *shape) {
  int channel;

  camera_project(f->grid, shape, VERTEX_TABLES_VERTICES, (unsigned int)m->yaw);
  for (channel = 0; channel < 3; ++channel) {
    f->colour[channel] = (unsigned char)morph_blend(shape_colours[m->from][channel],
                                                    shape_colours[m->to][channel], m->t);
  }
}

void frame_make(struct frame *f, unsigned int n, const short *const tables[]) {
  struct moment m;
  const short *shape;

  loop_moment(&m, n);
  shape = tables[m.from];
  if (m.t != 0) {
    morph_table(f->blend, tables[m.from], tables[m.to], VERTEX_TABLES_LENGTH, m.t);
    shape = f->blend;
  }
  frame_finish(f, &m, shape);
}

void frame_walk(struct frame *f, long *room, unsigned int n, const short *const tables[]) {
  struct moment m;
  const short *shape;

  loop_moment(&m, n);
  shape = tables[m.from];
  if (m.from != m.to) {
    /* t = 0 by a power of two: the start the walk makes cheaply. */
    if (m.t == 0) {
      morph_walk_start(room, f->blend, tables[m.from], tables[m.to], VERTEX_TABLES_LENGTH, 0,
                       MORPH_STEPS / MSX_BLEND_FRAMES);
    } else {
      morph_walk_next(room, f->blend);
    }
    shape = f->blend;
  }
  frame_finish(f, &m, shape);
}
