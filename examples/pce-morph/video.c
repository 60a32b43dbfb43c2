#include "video.h"

#include "frame.h"

/* The video chip's registers. */
#define VDC_CONTROL 5
#define VDC_SCROLL_X 7
#define VDC_SCROLL_Y 8
#define VDC_MEMORY_WIDTH 9
#define VDC_HORIZONTAL_SYNC 10
#define VDC_HORIZONTAL_DISPLAY 11
#define VDC_VERTICAL_SYNC 12
#define VDC_VERTICAL_DISPLAY 13
#define VDC_VERTICAL_END 14
#define VDC_WRITE_ADDRESS 0

/* The background and its vertical-blank interrupt on, the address stepping
   32 words a write; a map of 64 x 32. */
#define CONTROL_BACKGROUND_AND_BLANK 0x0888
#define MAP_64_BY_32 0x0010
/* 32 tiles across, 28 down: 256 x 224 pixels at the 5.37 MHz dot clock,
   the picture centred in the frame's lines. */
#define HORIZONTAL_SYNC 0x0202
#define HORIZONTAL_DISPLAY 0x031F
#define VERTICAL_SYNC 0x1702
#define VERTICAL_DISPLAY 0x00DF
#define VERTICAL_END 0x000C
#define MAP_COLUMNS 64
#define MAP_ROWS 32
#define BITMAP_COLUMNS 32
/* The box in tiles. */
#define BOX_LEFT (DRAWN_LEFT / 8)
#define BOX_TOP (DRAWN_TOP / 8)
#define BOX_COLUMNS (DRAWN_WIDTH / 8)
#define BOX_ROWS (DRAWN_HEIGHT / 8)
/* Words: a tile's, the step from one of a bitmap's tiles to its next, and
   both bitmaps' tiles as pages of 128 words. */
#define TILE_WORDS 16
#define TILE_STEP 32
#define BITMAPS_PAGES (BOX_COLUMNS * BOX_ROWS * TILE_STEP / 128)
/* A tile of nothing for the map's cells outside the box. */
#define BLANK_TILES 0x7800

/* The colour encoder: its control byte (the 5.37 MHz dot clock), and the
   background's and the wireframe's colours, green, red and blue 3 bits
   each. */
#define VCE_CONTROL (*(volatile unsigned char *)0x0400)
#define BLACK 0x000
#define WIRE_COLOUR ((6 << 6) | (4 << 3) | 7)
/* The colour of plane 1's pixels. */
#define WIRE 2

void video_start(const struct video_bitmap *bitmaps) {
  unsigned int row;
  unsigned int column;

  VCE_CONTROL = 0;
  vce_colour(0, BLACK);
  /* The border's, and the screen's while the chip shows nothing. */
  vce_colour(0x100, BLACK);
  vce_colour(WIRE, WIRE_COLOUR);
  vdc_set(VDC_CONTROL, 0);
  vdc_set(VDC_MEMORY_WIDTH, MAP_64_BY_32);
  vdc_set(VDC_HORIZONTAL_SYNC, HORIZONTAL_SYNC);
  vdc_set(VDC_HORIZONTAL_DISPLAY, HORIZONTAL_DISPLAY);
  vdc_set(VDC_VERTICAL_SYNC, VERTICAL_SYNC);
  vdc_set(VDC_VERTICAL_DISPLAY, VERTICAL_DISPLAY);
  vdc_set(VDC_VERTICAL_END, VERTICAL_END);
  vdc_set(VDC_SCROLL_X, 0);
  vdc_set(VDC_SCROLL_Y, 0);
  /* Map entry: palette 0 in the top 4 bits, the tile's number (its word
     address over 16) below. */
  vdc_set(VDC_WRITE_ADDRESS, 0);
  for (row = 0; row < MAP_ROWS; ++row) {
    for (column = 0; column < MAP_COLUMNS; ++column) {
      unsigned int across = column % BITMAP_COLUMNS - BOX_LEFT;
      unsigned int down = row - BOX_TOP;
      if (across < BOX_COLUMNS && down < BOX_ROWS) {
        const struct video_bitmap *b = &bitmaps[column / BITMAP_COLUMNS];
        vdc_data((b->tiles + (down * BOX_COLUMNS + across) * TILE_STEP) / TILE_WORDS);
      } else {
        vdc_data(BLANK_TILES / TILE_WORDS);
      }
    }
  }
  vdc_clear(BLANK_TILES, 1);
  vdc_clear(bitmaps[0].tiles, BITMAPS_PAGES);
  video_pending = 0xFF;
  vdc_set(VDC_CONTROL, CONTROL_BACKGROUND_AND_BLANK);
}

void video_show(int half) {
  video_pending = (unsigned char)half;
}

void video_wait(void) {
  while (video_pending != 0xFF) {
  }
}

void video_report(unsigned long count) {
  vce_colour(0, (unsigned int)(count & 0x1FF));
  vce_colour(WIRE, (unsigned int)(count & 0x1FF));
  vce_colour(0x100, (unsigned int)(count >> 9 & 0x1FF));
  for (;;) {
  }
}
