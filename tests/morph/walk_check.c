/* walk_check: morph.h's walk against morph_blend, at every step of walks
   from several starts t0 by several steps, each walked while t stays within
   MORPH_STEPS. The walk's result depends only on each coordinate's from and
   difference d = to - from, so a run blends coordinates chosen for their d:
     tables   every d of every ordered pair of the four tables, once each
              (from where it first comes), every t0 from 0 to MORPH_STEPS,
              every step from 1 to MORPH_STEPS
     steps    spread: d from -1023 to 1023, 3 apart, so every low byte of
              either sign, and pairs at the limits of a short, whose d is past
              16 bits; t0 0, every step
     starts   spread, every t0, step 37
     eights   spread, t0 0, step 8, as a loop of frames steps: short enough
              for the portable walk on the Z80, where int has 16 bits
   Every walk also checks that nothing past its count of coordinates and
   its room is written, and a walk of no coordinates that nothing is.
   It prints the blends that differ, the first few, then
   "<run>: every walk compared, 0 differ" where the run compared as many
   blends as its loops make, counted apart from them.

   Where the machine's code is too slow for the reference beside it (the
   Z80 under sz80), WALK_DIGEST makes it print instead a digest of each
   walk, two sums modulo 2^16 of every value of every step, and of the sums
   so far, one line a walk, then the count; the same program built natively
   with WALK_REFERENCE prints the digests of morph_blend's values, for the
   two to match. The run is named by the argument, or where the machine
   gives none by WALK_RUN. C89. */
#include <stdio.h>
#include <string.h>

#include "vertex_tables.h"

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "morph.h"

short reference_blend(int from, int to, int t);

#define LENGTH VERTEX_TABLES_LENGTH
#define COUNT(array) (sizeof array / sizeof array[0])
#define SHOWN 20
#define GUARD 0x5a

/* The differences of the tables lie within +-WIDEST. */
#define WIDEST 1023
#define SPREAD ((2 * WIDEST) / 3 + 1)
#define MOST (2 * WIDEST + 1)
/* The bytes past a walk's out and past its room that it must leave as they
   were, a few, where an overrun would write first. */
#define PAST 16

static const short limit_pairs[][2] = {{-32767 - 1, 32767}, {32767, -32767 - 1}, {-32767 - 1, -1},
                                       {32767, 0},          {-32767, 32767},     {0, -32767 - 1}};

struct run {
  const char *name;
  int tables;
  int first_start, last_start;
  int first_step, last_step;
};

static const struct run runs[] = {{"tables", 1, 0, MORPH_STEPS, 1, MORPH_STEPS},
                                  {"steps", 0, 0, 0, 1, MORPH_STEPS},
                                  {"starts", 0, 0, MORPH_STEPS, 37, 37},
                                  {"eights", 0, 0, 0, 8, 8}};

static short from_of[MOST];
static short to_of[MOST];
static short out[MOST + PAST / 2];
/* The room, as a long aligns it, with PAST bytes past the walk's. */
static long room[(MORPH_WALK_BYTES(MOST) + PAST) / sizeof(long) + 1];

static unsigned long compared;
static unsigned long differing;

static int fault(void) {
  return ++differing <= SHOWN;
}

/* Every d of the ordered pairs of the tables, once, into from_of and to_of;
   how many. */
static size_t table_differences(void) {
  static char seen[MOST];
  short *const tables[] = {flat, cylinder, sphere, torus};
  size_t k, m, i, count = 0;
  long d;

  memset(seen, 0, sizeof seen);
  for (k = 0; k < COUNT(tables); ++k) {
    for (m = 0; m < COUNT(tables); ++m) {
      for (i = 0; k != m && i < LENGTH; ++i) {
        d = (long)tables[m][i] - tables[k][i];
        if (d < -WIDEST || d > WIDEST) {
          if (fault()) {
            printf("a difference of %ld, past %d\n", d, WIDEST);
          }
        } else if (!seen[d + WIDEST]) {
          seen[d + WIDEST] = 1;
          from_of[count] = tables[k][i];
          to_of[count] = tables[m][i];
          ++count;
        }
      }
    }
  }
  return count;
}

/* The spread's differences, each from a from of its own, then the limits'
   pairs; how many. */
static size_t spread_differences(void) {
  size_t i, count;

  for (i = 0; i < SPREAD; ++i) {
    from_of[i] = (short)((int)((37 * i) % 512) - 256);
    to_of[i] = (short)(from_of[i] - WIDEST + 3 * (int)i);
  }
  count = SPREAD;
  for (i = 0; i < COUNT(limit_pairs); ++i, ++count) {
    from_of[count] = limit_pairs[i][0];
    to_of[count] = limit_pairs[i][1];
  }
  return count;
}

static void guard(size_t count) {
  memset(out + count, GUARD, PAST);
  memset((unsigned char *)room + MORPH_WALK_BYTES(count), GUARD, PAST);
}

#ifndef WALK_REFERENCE
/* Whether the walk of count coordinates wrote past out's count and past its
   room; a line for each, among the first few faults. */
static void check_guard(const char *what, size_t count) {
  const unsigned char *past_out = (const unsigned char *)(out + count);
  const unsigned char *past_room = (const unsigned char *)room + MORPH_WALK_BYTES(count);
  size_t i;
  int wrote_out = 0, wrote_room = 0;

  for (i = 0; i < PAST; ++i) {
    wrote_out |= past_out[i] != GUARD;
    wrote_room |= past_room[i] != GUARD;
  }
  if (wrote_out && fault()) {
    printf("%s: a walk of %u wrote out past its count\n", what, (unsigned)count);
  }
  if (wrote_room && fault()) {
    printf("%s: a walk of %u wrote past its room\n", what, (unsigned)count);
  }
}
#endif

#ifndef WALK_DIGEST
/* morph_blend's values at every step, made once a run: the walks take each
   many times over. */
static short wanted[(MORPH_STEPS + 1) * (size_t)MOST];

static void make_wanted(size_t count) {
  size_t i;
  int t;

  for (t = 0; t <= MORPH_STEPS; ++t) {
    for (i = 0; i < count; ++i) {
      wanted[(size_t)t * count + i] = reference_blend(from_of[i], to_of[i], t);
    }
  }
}

/* This step's values against morph_blend's. */
static void take(const char *what, size_t count, int start, int step, int t,
                 unsigned short sums[2]) {
  const short *want = wanted + (size_t)t * count;
  size_t i;

  (void)sums;
  for (i = 0; i < count; ++i, ++compared) {
    if (out[i] != want[i] && fault()) {
      printf("%s from %d by %d, at %d: %d to %d gives %d, not %d\n", what, start, step, t,
             from_of[i], to_of[i], out[i], want[i]);
    }
  }
}
#else
/* This step's values, the walk's or (WALK_REFERENCE) morph_blend's, summed
   into sums: a loop kept short, since on the Z80 it takes longer than the
   step it sums. */
static void take(const char *what, size_t count, int start, int step, int t,
                 unsigned short sums[2]) {
  unsigned short first = sums[0], second = sums[1];
  size_t i;
#ifndef WALK_REFERENCE
  const short *value = out;
#endif

  (void)what;
  (void)start;
  (void)step;
  (void)t;
  for (i = 0; i < count; ++i) {
#ifdef WALK_REFERENCE
    first = (unsigned short)(first + (unsigned short)reference_blend(from_of[i], to_of[i], t));
#else
    first = (unsigned short)(first + (unsigned short)*value++);
#endif
    second = (unsigned short)(second + first);
  }
  sums[0] = first;
  sums[1] = second;
  compared += count;
}
#endif

/* One walk of count coordinates from start by step, each of its steps taken. */
static void walk(const char *what, size_t count, int start, int step) {
  unsigned short sums[2];
  int t = start;

  sums[0] = sums[1] = 0;
  guard(count);
#ifndef WALK_REFERENCE
  morph_walk_start(room, out, from_of, to_of, count, start, step);
#endif
  take(what, count, start, step, t, sums);
  while (t + step <= MORPH_STEPS) {
#ifndef WALK_REFERENCE
    morph_walk_next(room, out);
#endif
    t += step;
    take(what, count, start, step, t, sums);
  }
#ifndef WALK_REFERENCE
  check_guard(what, count);
#endif
#ifdef WALK_DIGEST
  printf("%s from %d by %d: %u %u\n", what, start, step, sums[0], sums[1]);
#endif
}

/* A walk of no coordinates writes nothing. */
static void empty_walk(const char *what) {
#ifndef WALK_REFERENCE
  guard(0);
  morph_walk_start(room, out, from_of, to_of, 0, 0, 1);
  morph_walk_next(room, out);
  check_guard(what, 0);
#endif
  (void)what;
}

/* The blends of a run, from its constants: count a step, the steps of each
   walk from its start while t stays within MORPH_STEPS. */
static unsigned long blends(const struct run *run, size_t count) {
  unsigned long steps = 0;
  int start, step;

  for (start = run->first_start; start <= run->last_start; ++start) {
    for (step = run->first_step; step <= run->last_step; ++step) {
      steps += (unsigned long)((MORPH_STEPS - start) / step + 1);
    }
  }
  return steps * count;
}

static int check(const struct run *run) {
  size_t count = run->tables ? table_differences() : spread_differences();
  unsigned long expected = blends(run, count);
  int start, step;

#ifndef WALK_DIGEST
  make_wanted(count);
#endif
  empty_walk(run->name);
  for (start = run->first_start; start <= run->last_start; ++start) {
    for (step = run->first_step; step <= run->last_step; ++step) {
      walk(run->name, count, start, step);
    }
  }
  if (compared == expected && differing == 0) {
    printf("%s: every walk compared, 0 differ\n", run->name);
    return 0;
  }
  printf("%s: %lu blends compared, not %lu; %lu differ\n", run->name, compared, expected,
         differing);
  return 1;
}

static int check_named(const char *name) {
  size_t r;

  for (r = 0; r < COUNT(runs); ++r) {
    if (strcmp(name, runs[r].name) == 0) {
      return check(&runs[r]);
    }
  }
  printf("walk_check: no run %s\n", name);
  return 2;
}

#ifdef WALK_RUN
#define TEXT(words) #words
#define STRING(words) TEXT(words)

int main(void) {
  return check_named(STRING(WALK_RUN));
}
#else
int main(int argc, char **argv) {
  if (argc != 2) {
    fputs("usage: walk_check tables | steps | starts | eights\n", stdout);
    return 2;
  }
  return check_named(argv[1]);
}
#endif
