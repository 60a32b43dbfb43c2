/* every_walk: morph_walk_start and morph_walk_next, the walk, against
   morph_table at each t the walk reaches. morph_table is the reference: it
   is not the walk's code, and morph.<machine>.every_blend holds it to the
   portable blend at every step; the portable blend itself (some 3,400 cycles
   a coordinate on the 6502) would take sim65 hours for these walks.

   Usage: every_walk <table> <table> | limits - | counts -
     <table> <table>  flat, cylinder, sphere or torus, the first walked
                      towards the second: every start t0 from 0 to
                      MORPH_STEPS at each step of starts_steps, then every
                      step from 1 to MORPH_STEPS at each start of few_starts,
                      each walk compared at every t until the next would
                      pass MORPH_STEPS
     limits -         the same walks of every ordered pair of the values
                      near the limits of a short and of a byte that
                      every_blend takes (every_blend.h), differences of 17
                      bits among them
     counts -         walks of the lengths around the 128 coordinates of a
                      page of shorts, at odd places, each leaving the rest of
                      its frame and of its room as it was, and a walk in place
   Each frame that differs is named, its first coordinates that differ, then
   "<run>: every walk compared, 0 differ" where the run compared as many
   frames as its loops make, counted from the constants they loop over; else
   how many it compared and how many differ. Exits 0 for the one, 1 for the
   other, 2 for a run it does not know. C89. */
#include <stdio.h>
#include <string.h>

#include "vertex_tables.h"

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "every_blend.h"
#include "morph.h"

#define LENGTH VERTEX_TABLES_LENGTH
#define COUNT(array) (sizeof array / sizeof array[0])
#define SHOWN 20
#define UNTOUCHED 0x5a
#define TABLES 4

static const char *const names[TABLES] = {"flat", "cylinder", "sphere", "torus"};
static short *const tables[TABLES] = {flat, cylinder, sphere, torus};

/* Steps walked from every start: r = d * step mod 256 is 0 for every d at
   256, at 128, 64 and 192 a multiple of a power of two, at the odd ones any
   byte, at 255 -d; 1 to 3, whose walks are the longest, are among the
   every-step walks of few_starts. */
static const int starts_steps[] = {37, 64, 85, 127, 128, 129, 192, 255, MORPH_STEPS};
static const int few_starts[] = {0, 1, 127, 200, 255};

/* Room for the longest walk of counts, at its farthest place, and past it
   bytes that no walk may write. */
#define PLACES_MOST 68
#define ROOM_LONGS ((MORPH_WALK_BYTES(LENGTH + PLACES_MOST) + 64) / sizeof(long))

static long room[ROOM_LONGS];
static short frame[LENGTH + PLACES_MOST + 2];
static short reference[LENGTH + PLACES_MOST + 2];

static unsigned long compared;
static unsigned long differing;

static int fault(void) {
  return ++differing <= SHOWN;
}

/* The frame walked to t against morph_table's, coordinate by coordinate
   only where the two differ. */
static void compare(const char *what, const short *out, const short *from, const short *to,
                    size_t count, int t0, int step, int t) {
  size_t i, shown = 0;

  ++compared;
  morph_table(reference, from, to, count, t);
  if (memcmp(out, reference, count * sizeof out[0]) == 0) {
    return;
  }
  if (!fault()) {
    return;
  }
  for (i = 0; i < count && shown < 4; ++i) {
    if (out[i] != reference[i]) {
      printf("%s from %d by %d at %d, coordinate %u: %d to %d gives %d, not %d\n", what, t0, step,
             t, (unsigned)i, from[i], to[i], out[i], reference[i]);
      ++shown;
    }
  }
}

/* One walk of count coordinates from t0 by step, out at frame + place,
   its room at room + place longs, compared at every t it reaches. */
static void walk(const char *what, const short *from, const short *to, size_t count, size_t place,
                 int t0, int step) {
  short *out = frame + place;
  long *own = room + place;
  int t;

  morph_walk_start(own, out, from, to, count, t0, step);
  compare(what, out, from, to, count, t0, step, t0);
  for (t = t0 + step; t <= MORPH_STEPS; t += step) {
    morph_walk_next(own, out);
    compare(what, out, from, to, count, t0, step, t);
  }
}

/* The frames of a walk from t0 by step, by their count. */
static unsigned long frames(int t0, int step) {
  return (unsigned long)((MORPH_STEPS - t0) / step) + 1;
}

static unsigned long every_start(const char *what, const short *from, const short *to,
                                 size_t count) {
  unsigned long expected = 0;
  size_t s;
  int t0, step;

  for (s = 0; s < COUNT(starts_steps); ++s) {
    for (t0 = 0; t0 <= MORPH_STEPS; ++t0) {
      walk(what, from, to, count, 0, t0, starts_steps[s]);
      expected += frames(t0, starts_steps[s]);
    }
  }
  for (s = 0; s < COUNT(few_starts); ++s) {
    for (step = 1; step <= MORPH_STEPS; ++step) {
      walk(what, from, to, count, 0, few_starts[s], step);
      expected += frames(few_starts[s], step);
    }
  }
  return expected;
}

/* Bytes from `first` to `end` of `bytes` that a walk wrote, though they are
   not its own. */
static void untouched(const char *what, const unsigned char *bytes, size_t first, size_t end,
                      size_t length, size_t place) {
  size_t i;

  for (i = first; i < end; ++i) {
    if (bytes[i] != UNTOUCHED && fault()) {
      printf("a walk of %u at %u wrote byte %u of its %s\n", (unsigned)length, (unsigned)place,
             (unsigned)i, what);
      return;
    }
  }
}

static const size_t lengths[] = {0, 1, 2, 127, 128, 129, 255, 256, 257, 1000};
static const size_t places[] = {0, 1, PLACES_MOST};
static const int counts_starts[] = {0, 77};
static const int counts_steps[] = {1, 100, MORPH_STEPS};

/* Each walk from flat + place + 1 towards torus + place + 2, so that from,
   to, out and the room each begin at their own place in a page. */
static unsigned long counts(void) {
  unsigned long expected = 0;
  size_t l, p, s, k, own, room_end;
  int t0, step;

  for (l = 0; l < COUNT(lengths); ++l) {
    for (p = 0; p < COUNT(places); ++p) {
      for (k = 0; k < COUNT(counts_starts); ++k) {
        for (s = 0; s < COUNT(counts_steps); ++s) {
          t0 = counts_starts[k];
          step = counts_steps[s];
          memset(frame, UNTOUCHED, sizeof frame);
          memset(room, UNTOUCHED, sizeof room);
          walk("a walk", flat + places[p] + 1, torus + places[p] + 2, lengths[l], places[p], t0,
               step);
          expected += frames(t0, step);
          own = places[p] * sizeof(short);
          untouched("frame", (unsigned char *)frame, 0, own, lengths[l], places[p]);
          untouched("frame", (unsigned char *)frame, own + lengths[l] * sizeof(short), sizeof frame,
                    lengths[l], places[p]);
          own = places[p] * sizeof(long);
          room_end = own + MORPH_WALK_BYTES(lengths[l]);
          untouched("room", (unsigned char *)room, 0, own, lengths[l], places[p]);
          untouched("room", (unsigned char *)room, room_end, sizeof room, lengths[l], places[p]);
        }
      }
    }
  }
  /* In place: out is from, which the start reads as it writes. */
  memcpy(frame, cylinder, sizeof cylinder);
  morph_walk_start(room, frame, frame, sphere, LENGTH, 3, 50);
  for (step = 3; step <= MORPH_STEPS; step += 50) {
    if (step > 3) {
      morph_walk_next(room, frame);
    }
    compare("in place", frame, cylinder, sphere, LENGTH, 3, 50, step);
  }
  return expected + frames(3, 50);
}

#define PAIRS (EVERY_BLEND_LIMITS * EVERY_BLEND_LIMITS)

static const short limit_values[] = {EVERY_BLEND_LIMIT_VALUES};
static short pairs_from[PAIRS];
static short pairs_to[PAIRS];

static unsigned long limits(void) {
  size_t k, m;

  for (k = 0; k < EVERY_BLEND_LIMITS; ++k) {
    for (m = 0; m < EVERY_BLEND_LIMITS; ++m) {
      pairs_from[k * EVERY_BLEND_LIMITS + m] = limit_values[k];
      pairs_to[k * EVERY_BLEND_LIMITS + m] = limit_values[m];
    }
  }
  return every_start("limits", pairs_from, pairs_to, PAIRS);
}

static int table_named(const char *name) {
  int k;

  for (k = 0; k < TABLES; ++k) {
    if (strcmp(name, names[k]) == 0) {
      break;
    }
  }
  return k;
}

static int report(const char *title, unsigned long expected) {
  if (compared == expected && differing == 0) {
    printf("%s: every walk compared, 0 differ\n", title);
    return 0;
  }
  printf("%s: %lu frames compared, not %lu; %lu differ\n", title, compared, expected, differing);
  return 1;
}

int main(int argc, char **argv) {
  char title[40];
  int from, to;

  if (argc != 3) {
    fputs("usage: every_walk <table> <table> | limits - | counts -\n", stdout);
    return 2;
  }
  from = table_named(argv[1]);
  to = table_named(argv[2]);
  if (from < TABLES && to < TABLES && from != to) {
    sprintf(title, "%s to %s", names[from], names[to]);
    return report(title, every_start(title, tables[from], tables[to], LENGTH));
  }
  if (strcmp(argv[1], "limits") == 0 && strcmp(argv[2], "-") == 0) {
    return report("limits", limits());
  }
  if (strcmp(argv[1], "counts") == 0 && strcmp(argv[2], "-") == 0) {
    return report("counts", counts());
  }
  printf("every_walk: no run %s %s\n", argv[1], argv[2]);
  return 2;
}
