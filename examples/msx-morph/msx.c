/* MORPH.ROM: the morph on an MSX2 in screen 5, a cartridge for SDCC's Z80.
   Each frame is drawn on the page not shown, by the video chip's LINE
   command, and shown at the next vertical blank with its colour, so that no
   half-drawn frame ever shows. The frames themselves are made by the
   portable files and wireframe/'s camera, whose tables are constants made
   at build time, as the tests draw them natively. */
/* The tables stay in the cartridge: 8.5 KiB would not fit the RAM beside the
   rest. */
#define short const short
#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"
#include "vertex_tables.h"
#undef short

#include "frame.h"
#include "loop.h"
#include "vdp.h"

/* From the cartridge's header: how many frames to show, 0 for ever. */
extern const unsigned int msx_morph_frames;
/* At 0xC000, for whoever watches the machine's memory: frames shown, round
   from 65535 to 0 when shown for ever, the vertical blanks counted when the
   first and the last were shown, and the most that passed between two
   frames. */
extern volatile unsigned int msx_morph_shown;
extern volatile unsigned int msx_morph_first_tick;
extern volatile unsigned int msx_morph_last_tick;
extern volatile unsigned int msx_morph_longest;
/* And the frames of a loop. */
extern volatile unsigned int msx_morph_loop_frames;

#define JIFFY (*(volatile unsigned int *)0xFC9E)

static const short *const tables[SHAPE_COUNT] = {SHAPE_TABLES};

/* The second grid, 714 bytes, past what the linker's data from 0xC000 can
   hold below the camera's turn tables at 0xE000 to 0xE7FF (camera_z80.s):
   right above them, far below the stack's top at 0xF380 (crt0.s), as
   msx_morph.data_below_tables checks. */
__at(0xE800) struct camera_point msx_morph_second_grid[VERTEX_TABLES_VERTICES];

/* Frame n + 1 made while frame n's lines are drawn: on the page not shown,
   cleared while the walk steps, then the camera into the other grid, which
   sends frame n's lines between its vertices as the chip takes them. */
void main(void) {
  static struct frame current;
  /* The walk's, with the rest of the data below the camera's tables. */
  static long rooms[FRAME_WALK_PARTS][FRAME_WALK_LONGS];
  /* Frame n's grid and colour at n & 1, the frame after's at the other. */
  static unsigned char colours[2][3];
  struct camera_point *const grids[2] = {current.grid, msx_morph_second_grid};
  unsigned int n = 0;
  unsigned int next;
  unsigned int ticks;
  int started = 0;

  msx_morph_loop_frames = MSX_LOOP_FRAMES;
  blanks_own();
  vdp_screen5();
  frame_view(grids[0], colours[0], 0, frame_walk_shape(&current, rooms, 0, tables));
  for (;;) {
    /* Even frames on page 0 in entry 1, odd ones on page 1 in entry 2. */
    unsigned char page = (unsigned char)(n & 1);
    const short *shape;

    next = (n + 1) % MSX_FRAME_PERIOD;
    /* Only where a frame can draw. */
    vdp_clear(page, DRAWN_LEFT, DRAWN_TOP, DRAWN_WIDTH, DRAWN_HEIGHT);
    shape = frame_walk_shape(&current, rooms, next, tables);
    vdp_pump_start(grids[page], (unsigned int)page << 8 | (1U + page));
    frame_view(grids[page ^ 1], colours[page ^ 1], next, shape);
    vdp_pump_all();
    vdp_wait();
    vdp_show(page, (unsigned char)(1 + page), colours[page]);
    ticks = JIFFY;
    if (!started) {
      msx_morph_first_tick = ticks;
      started = 1;
    } else if (ticks - msx_morph_last_tick > msx_morph_longest) {
      msx_morph_longest = ticks - msx_morph_last_tick;
    }
    msx_morph_last_tick = ticks;
    /* 0 is for ever, which the count meets again each time it wraps round. */
    if (++msx_morph_shown == msx_morph_frames && msx_morph_frames != 0) {
      for (;;) {
      }
    }
    n = next;
  }
}
