#include "frame.h"

#include "loop.h"
#include "morph.h"

/* Blue, green, orange and violet, in loop order. */
static const unsigned char shape_colours[SHAPE_COUNT][3] = {
    {2, 4, 7}, {2, 7, 5}, {7, 3, 2}, {5, 3, 7}};

/* The vertices of shape on the screen and the colour, at moment m. */
static void frame_finish(struct camera_point *grid, unsigned char colour[3], const struct moment *m,
                         const short *shape) {
  int channel;

  camera_project(grid, shape, VERTEX_TABLES_VERTICES, (unsigned int)m->yaw);
  for (channel = 0; channel < 3; ++channel) {
    colour[channel] = (unsigned char)morph_blend(shape_colours[m->from][channel],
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
  frame_finish(f->grid, f->colour, &m, shape);
}

/* Part p of the walk from shape from towards shape to at t = 0, by the
   loop's step: a power of two, whose start needs no product. */
static void walk_start(struct frame *f, long *room, int part, const short *from, const short *to) {
  size_t first = part == 0 ? 0 : FRAME_WALK_HALF;
  size_t end = part == 0 ? FRAME_WALK_HALF : VERTEX_TABLES_LENGTH;

  morph_walk_start(room, f->blend + first, from + first, to + first, end - first, 0,
                   MORPH_STEPS / MSX_BLEND_FRAMES);
}

const short *frame_walk_shape(struct frame *f, long rooms[FRAME_WALK_PARTS][FRAME_WALK_LONGS],
                              unsigned int n, const short *const tables[]) {
  struct moment m, next;
  int part;

  loop_moment(&m, n);
  loop_moment(&next, n + 1);
  /* The start in two frames' halves, that neither frame be late. */
  if (m.from == m.to && next.from != next.to) {
    walk_start(f, rooms[0], 0, tables[next.from], tables[next.to]);
  }
  if (m.from == m.to) {
    return tables[m.from];
  }
  if (m.t == 0) {
    walk_start(f, rooms[1], 1, tables[m.from], tables[m.to]);
  } else {
    for (part = 0; part < FRAME_WALK_PARTS; ++part) {
      morph_walk_next(rooms[part], f->blend + (part == 0 ? 0 : FRAME_WALK_HALF));
    }
  }
  return f->blend;
}

void frame_view(struct camera_point *grid, unsigned char colour[3], unsigned int n,
                const short *shape) {
  struct moment m;

  loop_moment(&m, n);
  frame_finish(grid, colour, &m, shape);
}

void frame_walk(struct frame *f, long rooms[FRAME_WALK_PARTS][FRAME_WALK_LONGS], unsigned int n,
                const short *const tables[]) {
  frame_view(f->grid, f->colour, n, frame_walk_shape(f, rooms, n, tables));
}
