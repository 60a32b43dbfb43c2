#include "frame.h"

#include "loop.h"
#include "morph.h"

/* Blue, green, orange and violet, in loop order. */
static const unsigned char shape_colours[SHAPE_COUNT][3] = {
    {2, 4, 7}, {2, 7, 5}, {7, 3, 2}, {5, 3, 7}};

void frame_make(struct frame *f, unsigned int n, const short *const tables[]) {
  struct moment m;
  const short *shape;
  int channel;

  loop_moment(&m, n);
  shape = tables[m.from];
  if (m.t != 0) {
    morph_table(f->blend, tables[m.from], tables[m.to], VERTEX_TABLES_LENGTH, m.t);
    shape = f->blend;
  }
  camera_project(f->grid, shape, VERTEX_TABLES_VERTICES, (unsigned int)m.yaw);
  for (channel = 0; channel < 3; ++channel) {
    f->colour[channel] = (unsigned char)morph_blend(shape_colours[m.from][channel],
                                                    shape_colours[m.to][channel], m.t);
  }
}
