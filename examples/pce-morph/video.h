/* MORPH.PCE's screen: the video chip at 256 x 224, its map 64 tiles wide and
   32 tall, each half of it pointing at tiles of its own, so that plane 0 of
   those tiles is a 1-bit bitmap. One bitmap is shown while the other is
   drawn; the scroll shows the other at a vertical blank. cc65 only. */
#ifndef VIDEO_H
#define VIDEO_H

/* A bitmap: the word address of its first tile in video memory. */
struct video_bitmap {
  unsigned int tiles;
};

/* The ports' own routines (vdc.s). */
void vdc_set(unsigned char reg, unsigned int value);
void vdc_data(unsigned int word);
void vdc_clear(unsigned int address, unsigned char pages);
void vce_colour(unsigned int index, unsigned int grb);
/* A frame_line (frame.h) for screen, a struct video_bitmap. */
void screen_line(void *screen, int x0, int y0, int x1, int y1);
/* crt0.s's count of vertical blanks. */
unsigned int screen_blanks(void);

/* The video chip and the colours set, bitmaps[0] shown and both clear. */
void video_start(const struct video_bitmap *bitmaps);

/* Bitmap half (0 or 1) shown from the next vertical blank on. */
void video_show(int half);

/* Every pixel of b cleared. */
void video_clear(const struct video_bitmap *b);

/* count, below 2^18, shown for good: its low 9 bits the colour of the
   whole screen, the wireframe's and the background's, green, red and blue
   3 bits each from the top, and its high 9 bits the border's. */
void video_report(unsigned long count);

#endif
