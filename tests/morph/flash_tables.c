/* The morph check for an AVR whose RAM holds none of the tables, an
   ATmega328P's 2 KiB: all four are kept in flash, each header's short taken
   as const __flash short, avr-gcc's named address space for flash, which
   then reads them from there wherever they are used, and each coordinate is
   blended as it is read. GNU C89: __flash is a GNU extension. */
#define short const __flash short
#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"
#undef short

#include "morph.h"
#include "morph_check.h"

static const __flash short *const tables[] = {flat, cylinder, sphere, torus, flat};
static const size_t sizes[] = {sizeof flat, sizeof cylinder, sizeof sphere, sizeof torus,
                               sizeof flat};
const char *const check_chain[] = {"flat", "cylinder", "sphere", "torus", "flat"};
const int check_chain_length = 5;

void check_vertex(int from, int to, int n, int t, short xyz[3]) {
  int c;

  for (c = 0; c < 3; ++c) {
    xyz[c] = morph_blend(tables[from][3 * n + c], tables[to][3 * n + c], t);
  }
}

short check_blend(int from, int to, int t) {
  return morph_blend(from, to, t);
}

short check_read(int k, int i) {
  return tables[k][i];
}

size_t check_size(int k) {
  return sizes[k];
}

int main(void) {
  check_begin();
  check_run(check_print);
  return check_end();
}
