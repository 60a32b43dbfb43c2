/* PARTS.COM: where MORPH.COM's frame time goes, for the speed target. The
   loop's 792 frames are made over and over in four passes, each adding a
   part to the last: the blend, then the turn and the projection, then the
   lines, then the drawing and erasing. Each pass repeats whole loops for at
   least 5 s by the BIOS clock and prints one line,
     <part> <frames> <ticks>
   so that a part's cost is the difference between its pass and the last. */
#include <dos.h>
#include <stdio.h>

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "frame.h"
#include "pc.h"
#include "schedule.h"

/* 5 s of the BIOS clock's 18.2065 ticks a second: each pass within 1%. */
#define PASS_TICKS 91
#define PASSES 4

static const char *const part_names[PASSES] = {"blend", "turn", "lines", "drawing"};

/* The loop's frames, with the parts up to parts (0 the blend alone). */
static void make_loop(int parts, const short *const *tables) {
  static struct frame made;
  static unsigned int lists[2][LINES_MOST_PIXELS];
  int counts[2];
  unsigned int n;

  counts[0] = 0;
  counts[1] = 0;

  for (n = 0; n < LOOP_FRAMES; ++n) {
    int now = (int)(n % 2);
    struct moment m;
    const short *shape;

    schedule_moment(&m, n);
    shape = tables[m.from];
    if (m.t != 0) {
      frame_blend(made.blend, tables[m.from], tables[m.to], m.t);
      shape = made.blend;
    }
    if (parts > 0) {
      camera_project(made.grid, shape, GRID_VERTICES, (unsigned int)m.yaw);
    }
    if (parts > 1) {
      counts[now] = lines_draw(lists[now], made.grid);
    }
    if (parts > 2) {
      video_draw(lists[now], counts[now], WIRE_FIRST + now);
      video_erase(lists[1 - now], counts[1 - now], WIRE_FIRST + 1 - now);
    }
  }
}

int main(void) {
  static const short *const tables[SHAPE_COUNT] = {SHAPE_TABLES};
  union REGS r;
  unsigned int ticks[PASSES];
  unsigned int loops[PASSES];
  int parts;

  r.x.ax = 0x13;
  int86(0x10, &r, &r);
  for (parts = 0; parts < PASSES; ++parts) {
    unsigned int start = bios_ticks();

    loops[parts] = 0;
    do {
      make_loop(parts, tables);
      ++loops[parts];
      ticks[parts] = bios_ticks() - start;
    } while (ticks[parts] < PASS_TICKS);
  }
  r.x.ax = 0x03;
  int86(0x10, &r, &r);
  for (parts = 0; parts < PASSES; ++parts) {
    printf("%s %u %u\n", part_names[parts], loops[parts] * LOOP_FRAMES, ticks[parts]);
  }
  return 0;
}
