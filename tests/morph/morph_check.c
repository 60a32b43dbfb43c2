#include "morph_check.h"

#include <limits.h>
#include <stdio.h>

#include "morph.h"

#ifdef __AVR__
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>
#endif

#define TABLE_LENGTH 1071

/* One frame of a blend, as a program would draw it. */
static short blended[TABLE_LENGTH];

#ifdef __AVR__
static int put_serial(char c, FILE *stream) {
  (void)stream;
  while (!(UCSR0A & (1 << UDRE0))) {
  }
  UDR0 = c;
  return 0;
}

static FILE serial = FDEV_SETUP_STREAM(put_serial, NULL, _FDEV_SETUP_WRITE);
#endif

void check_begin(void) {
#ifdef __AVR__
  UBRR0 = F_CPU / 16 / 9600 - 1;
  UCSR0B = 1 << TXEN0;
  stdout = &serial;
#endif
}

void check_table(const char *name, const short *table, size_t size) {
  printf("%s: %lu bytes, first vertex %d %d %d\n", name, (unsigned long)size, table[0], table[1],
         table[2]);
}

/* A coordinate of the tables lies within +-480, and so does a blend of two.
   With the positions 1 to 1071 as weights a sum stays within
   +-480 * 1071 * 1072 / 2 = +-275546880, which a long of 32 bits holds, and
   a value in the wrong place changes it. */
void check_pair(const char *from_name, const short *from, const char *to_name, const short *to) {
  static const int steps[] = {0, 1, 85, 128, 255, MORPH_STEPS};
  size_t s, i;
  long sum;

  for (s = 0; s < sizeof steps / sizeof steps[0]; ++s) {
    morph_table(blended, from, to, TABLE_LENGTH, steps[s]);
    sum = 0;
    for (i = 0; i < TABLE_LENGTH; ++i) {
      sum += (long)(i + 1) * blended[i];
    }
    printf("%s to %s at %d: %ld\n", from_name, to_name, steps[s], sum);
  }
}

void check_limits(void) {
  /* As ints: bcc's SHRT_MIN is written -32768, which is a long where int has
     16 bits, and would not pass through printf as a %d. */
  int low = SHRT_MIN, high = SHRT_MAX;

  printf("%d to %d at 128: %d\n", low, high, morph_blend(low, high, 128));
  printf("%d to %d at 255: %d\n", high, low, morph_blend(high, low, 255));
}

int check_end(void) {
#ifdef __AVR__
  cli();
  set_sleep_mode(SLEEP_MODE_PWR_DOWN);
  sleep_enable();
  sleep_cpu();
#endif
  return 0;
}
