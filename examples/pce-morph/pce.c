/* MORPH.PCE: the loop on a PC Engine, frame after frame, each drawn into
   the bitmap in RAM, copied whole into the video chip's bitmap not shown
   once the last frame shows, and shown from the next vertical blank on. A
   build may start the loop elsewhere with -DFIRST_FRAME=n, as the tests
   do; one with -DLOOP_BLANKS counts the vertical blanks from the first
   frame shown to the same frame of the next loop, then stops and shows the
   count in its colours (video_report); one with -DPROFILE times each part
   of those frames (profile.h); one with -DCOPY_IN_VIEW makes each copy
   while the screen shows the box, for a test. cc65 only. */
/* The tables stay in the HuCard: 8.5 KiB would not fit the RAM. */
#define short const short
#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"
#include "vertex_tables.h"
#undef short

#include "bitmap.h"
#include "frame.h"
#include "profile.h"
#include "schedule.h"
#include "video.h"

#ifdef PROFILE
#define MARK(part) profile_mark(part)
#else
#define MARK(part)
#endif

/* The bitmap into video memory. A build with -DCOPY_IN_VIEW, for a test,
   makes each copy while the screen shows the box: 50 of the timer's steps
   of 1024 cycles after a vertical blank's interrupt, the blank's 39 rows of
   455 cycles and the screen's first 40 are past, and the copy's 27 steps
   end before its row 200. */
static void copy(unsigned int tiles) {
#ifdef COPY_IN_VIEW
  unsigned int blanks = screen_blanks();

  while (screen_blanks() == blanks) {
  }
  timer_start();
  while (timer_ticks() < 50) {
  }
#endif
  bitmap_copy(tiles);
}

#ifndef FIRST_FRAME
#define FIRST_FRAME 0
#endif

struct frame pce_frame;

int main(void) {
  static const short *const tables[SHAPE_COUNT] = {flat, cylinder, sphere, torus};
  /* The bitmaps' tiles after the map's 2048 words, each the other's
     neighbour. */
  static struct video_bitmap bitmaps[2] = {{0x0800}, {0x0810}};
  unsigned int n = FIRST_FRAME;
  int back = 1;
#ifdef LOOP_BLANKS
  unsigned long blanks = 0;
  unsigned int last = 0;
#endif

  video_start(bitmaps);
  for (;;) {
    struct moment m;
    const short *shape;

    /* frame_project's steps, apart for the profile. */
    schedule_moment(&m, n);
    shape = frame_blend(&pce_frame, &m, tables);
    MARK(PROFILE_BLEND);
    frame_view(&pce_frame, &m, shape);
    MARK(PROFILE_CAMERA);
    bitmap_clear();
    MARK(PROFILE_CLEAR);
    bitmap_wireframe(pce_frame.grid);
    MARK(PROFILE_LINES);
    video_wait();
    MARK(PROFILE_WAIT);
    copy(bitmaps[back].tiles);
    video_show(back);
    MARK(PROFILE_COPY);
#ifdef PROFILE
    if (n == FIRST_FRAME) {
      profile_start();
    } else if (n == FIRST_FRAME + LOOP_FRAMES) {
      profile_report();
    }
#endif
#ifdef LOOP_BLANKS
    /* The 16-bit count wraps in under 20 minutes; a frame takes far less. */
    if (n != FIRST_FRAME) {
      blanks += screen_blanks() - last;
    }
    last = screen_blanks();
    if (n == FIRST_FRAME + LOOP_FRAMES) {
      video_report(blanks);
    }
#endif
    back = !back;
    n = (n + 1) % FRAME_PERIOD;
  }
  return 0;
}
