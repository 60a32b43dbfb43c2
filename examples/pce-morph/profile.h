/* Where the time of MORPH.PCE's frames goes, in a build with -DPROFILE: the
   timer's steps of 1024 cycles summed for each part of a frame, over the
   loop's frames from the one after the first shown, then shown for good as
   bits in the screen's tiles (profile_report). cc65 only. */
#ifndef PROFILE_H
#define PROFILE_H

/* A frame's parts, in their order: the moment and the blend, the camera,
   the bitmap's clear, its lines, the wait for the last frame to show, and
   the copy into video memory with the show asked for. */
enum profile_part {
  PROFILE_BLEND,
  PROFILE_CAMERA,
  PROFILE_CLEAR,
  PROFILE_LINES,
  PROFILE_WAIT,
  PROFILE_COPY,
  PROFILE_PARTS
};

/* timer.s's clock. */
void timer_start(void);
unsigned long timer_ticks(void);

/* The totals set to 0, the clock started: a part's time starts here. */
void profile_start(void);

/* The time from the last mark (or the start) added to part's. */
void profile_mark(enum profile_part part);

/* Each part's total shown for good, a row of tiles each, 32 bits from the
   top one across, a lit tile for a 1; rows 1, 3, 5 and so on of the
   screen's 28, the border white. */
void profile_report(void);

#endif
