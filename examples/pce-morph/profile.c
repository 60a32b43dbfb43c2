#include "profile.h"

#include "video.h"

/* The video chip's registers, the tiles and the colours as video.c's: the
   tile of nothing, and a tile of plane 1 beside it. */
#define VDC_CONTROL 5
#define VDC_SCROLL_X 7
#define VDC_WRITE_ADDRESS 0
#define CONTROL_BACKGROUND 0x0080
#define BLANK_TILES 0x7800
#define LIT_TILE 0x7810
#define TILE_WORDS 16
#define MAP_COLUMNS 64
#define WHITE 0x1FF

static unsigned long totals[PROFILE_PARTS];
static unsigned long last;

void profile_start(void) {
  int part;

  for (part = 0; part < PROFILE_PARTS; ++part) {
    totals[part] = 0;
  }
  timer_start();
  last = timer_ticks();
}

void profile_mark(enum profile_part part) {
  unsigned long now = timer_ticks();

  totals[part] += now - last;
  last = now;
}

void profile_report(void) {
  int part;
  int bit;
  int i;

  /* The ports are the program's alone from here on. */
  __asm__("sei");
  vdc_set(VDC_CONTROL, CONTROL_BACKGROUND);
  vdc_set(VDC_SCROLL_X, 0);
  vdc_set(VDC_WRITE_ADDRESS, LIT_TILE);
  for (i = 0; i < 8; ++i) {
    vdc_data(0xFF00);
  }
  for (part = 0; part < PROFILE_PARTS; ++part) {
    vdc_set(VDC_WRITE_ADDRESS, (unsigned int)(2 * part + 1) * MAP_COLUMNS);
    for (bit = 31; bit >= 0; --bit) {
      vdc_data((totals[part] >> bit & 1) != 0 ? LIT_TILE / TILE_WORDS : BLANK_TILES / TILE_WORDS);
    }
  }
  vce_colour(0x100, WHITE);
  for (;;) {
  }
}
