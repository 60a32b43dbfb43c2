#include "frame.h"

#include "morph.h"
#include "morph_machine.h"
#include "schedule.h"

/* Each shape's colour in VGA's 6 bits a channel, in loop order: blue, green,
   orange and violet, at full brightness in their strongest channel. */
static const unsigned char shape_colours[SHAPE_COUNT][3] = {
    {20, 38, 63}, {16, 63, 44}, {63, 29, 16}, {46, 27, 63}};

#ifndef MORPH_MACHINE_8086
/* MORPH.COM's build has blend_8086.c's instead. */
void frame_blend(short *out, const short *from, const short *to, int t) {
  morph_table(out, from, to, TABLE_LENGTH, t);
}
#endif

void frame_make(struct frame *f, unsigned int *pixels, unsigned int n, const short *const *tables) {
  struct moment m;
  const short *shape;
  int channel;

  schedule_moment(&m, n);
  shape = tables[m.from];
  if (m.t != 0) {
    frame_blend(f->blend, tables[m.from], tables[m.to], m.t);
    shape = f->blend;
  }
  camera_project(f->grid, shape, GRID_VERTICES, (unsigned int)m.yaw);
  f->pixel_count = lines_draw(pixels, f->grid);
  f->wire = WIRE_FIRST + (int)(n % 2);
  for (channel = 0; channel < 3; ++channel) {
    f->colour[channel] = (unsigned char)morph_blend(shape_colours[m.from][channel],
                                                    shape_colours[m.to][channel], m.t);
  }
}

void frame_paint(unsigned char *picture, const struct frame *f, const unsigned int *pixels) {
  int i;

  for (i = 0; i < f->pixel_count; ++i) {
    picture[pixels[i]] = (unsigned char)f->wire;
  }
}
