#include "frame.h"

#include "edges.h"
#include "morph.h"

const short *frame_blend(struct frame *f, const struct moment *m, const short *const *tables) {
  if (m->t == 0) {
    return tables[m->from];
  }
  morph_table(f->room.blend, tables[m->from], tables[m->to], VERTEX_TABLES_LENGTH, m->t);
  return f->room.blend;
}

void frame_view(struct frame *f, const struct moment *m, const short *shape) {
  camera_project(f->grid, shape, VERTEX_TABLES_VERTICES, (unsigned int)m->yaw);
}

void frame_project(struct frame *f, unsigned int n, const short *const *tables) {
  struct moment m;

  schedule_moment(&m, n);
  frame_view(f, &m, frame_blend(f, &m, tables));
}

void frame_draw(const struct frame *f, void *screen, frame_line line) {
  int k;
  int c;
  int i;

  for (k = 0; k < WIREFRAME_CHAIN_KINDS; ++k) {
    const struct wireframe_chain_kind *kind = &wireframe_chains[k];
    for (c = 0; c < kind->chains; ++c) {
      int n = c * kind->chain_step;
      for (i = 0; i < kind->links; ++i) {
        const struct camera_point *from = &f->grid[n];
        const struct camera_point *to = &f->grid[n + kind->link_step];
        line(screen, from->x, from->y, to->x, to->y);
        n += kind->link_step;
      }
    }
  }
}
