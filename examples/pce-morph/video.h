/* MORPH.PCE's screen: the video chip at 256 x 224, its map 64 tiles wide and
   32 tall, each half of it pointing at tiles of its own in frame.h's box,
   so that plane 1 of those tiles is a 1-bit bitmap; the rest of the map
   points at a tile of nothing. One bitmap is shown while the other is
   written; the scroll shows the other at a vertical blank. A bitmap's tiles
   lie 32 words apart, the other's between them, and the chip steps 32 words
   a write once started (bitmap.h's copy). cc65 only. */
#ifndef VIDEO_H
#define VIDEO_H

/* A bitmap: the word address of its first tile in video memory, the
   tiles in rows of the box's width. */
struct video_bitmap {
  unsigned int tiles;
};

/* The ports' own routines (vdc.s). */
void vdc_set(unsigned char reg, unsigned int value);
void vdc_data(unsigned int word);
void vdc_clear(unsigned int address, unsigned char pages);
void vce_colour(unsigned int index, unsigned int grb);
/* crt0.s's count of vertical blanks, and the half its interrupt shows at
   the next one, bit 7 set for none. */
unsigned int screen_blanks(void);
extern volatile unsigned char video_pending;

/* The video chip and the colours set, bitmaps[0] shown and both clear. */
void video_start(const struct video_bitmap *bitmaps);

/* Bitmap half (0 or 1) shown from the next vertical blank on; the program
   goes on meanwhile. */
void video_show(int half);

/* Waits for the half last given to video_show to be shown: the other one
   may then be written. */
void video_wait(void);

/* count, below 2^18, shown for good: its low 9 bits the colour of the
   whole screen, the wireframe's and the background's, green, red and blue
   3 bits each from the top, and its high 9 bits the border's. */
void video_report(unsigned long count);

#endif
