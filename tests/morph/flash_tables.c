/* The morph check for an AVR whose RAM holds none of the tables, an
   ATmega328P's 2 KiB: all four are kept in flash, each header's short taken
   as const __flash short, avr-gcc's named address space for flash, which
   then reads them from there wherever they are used. A frame of 1071 blended
   coordinates does not fit either, so each is blended as it is read. GNU
   C89: __flash is a GNU extension. */
#define short const __flash short
#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"
#undef short

#include <stdio.h>

#include "morph.h"
#include "morph_check.h"

#define TABLE_LENGTH 1071

static void print_table(const char *name, const __flash short *table, size_t size) {
  printf("%s: %lu bytes, first vertex %d %d %d\n", name, (unsigned long)size, table[0], table[1],
         table[2]);
}

/* As check_pair does, with each blend made as its two coordinates are read:
   a sum of coordinates within +-480, weighted by the positions 1 to 1071. */
static void print_pair(const char *from_name, const __flash short *from, const char *to_name,
                       const __flash short *to) {
  static const int steps[] = {0, 1, 85, 128, 255, MORPH_STEPS};
  size_t s, i;
  long sum;

  for (s = 0; s < sizeof steps / sizeof steps[0]; ++s) {
    sum = 0;
    for (i = 0; i < TABLE_LENGTH; ++i) {
      sum += (long)(i + 1) * morph_blend(from[i], to[i], steps[s]);
    }
    printf("%s to %s at %d: %ld\n", from_name, to_name, steps[s], sum);
  }
}

int main(void) {
  check_begin();
  print_table("flat", flat, sizeof flat);
  print_table("cylinder", cylinder, sizeof cylinder);
  print_table("sphere", sphere, sizeof sphere);
  print_table("torus", torus, sizeof torus);
  print_pair("flat", flat, "cylinder", cylinder);
  print_pair("cylinder", cylinder, "sphere", sphere);
  print_pair("sphere", sphere, "torus", torus);
  print_pair("torus", torus, "flat", flat);
  check_limits();
  return check_end();
}
