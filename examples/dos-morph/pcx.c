#include "pcx.h"

#include "camera.h"

/* Two bytes, low first. */
static void put_word(FILE *out, unsigned int value) {
  putc((int)(value & 0xFF), out);
  putc((int)(value >> 8), out);
}

void pcx_write_header(FILE *out) {
  int i;

  putc(10, out); /* the format's mark */
  putc(5, out);  /* version 5: a palette of 256 colours at the end */
  putc(1, out);  /* run-length coded */
  putc(8, out);  /* bits a pixel */
  put_word(out, 0);
  put_word(out, 0);
  put_word(out, CAMERA_SCREEN_WIDTH - 1);
  put_word(out, CAMERA_SCREEN_HEIGHT - 1);
  put_word(out, CAMERA_SCREEN_WIDTH); /* dots an inch across and down: the screen's */
  put_word(out, CAMERA_SCREEN_HEIGHT);
  for (i = 0; i < 48 + 1; ++i) { /* the 16-colour palette, unused, and a zero */
    putc(0, out);
  }
  putc(1, out); /* one plane */
  put_word(out, CAMERA_SCREEN_WIDTH);
  put_word(out, 1); /* a colour palette */
  for (i = 0; i < 58; ++i) {
    putc(0, out);
  }
}

/* A run is a count byte, 0xC0 plus 1 to 63, then the byte; a lone byte below
   0xC0 stands for itself. Runs end with the row. */
void pcx_write_row(FILE *out, const unsigned char *row) {
  int x = 0;

  while (x < CAMERA_SCREEN_WIDTH) {
    int value = row[x];
    int run = 1;

    while (x + run < CAMERA_SCREEN_WIDTH && run < 63 && row[x + run] == value) {
      ++run;
    }
    if (run > 1 || value >= 0xC0) {
      putc(0xC0 + run, out);
    }
    putc(value, out);
    x += run;
  }
}

/* 6 bits to 8: 0 stays 0 and 63 becomes 255. */
void pcx_write_palette(FILE *out, const unsigned char *palette) {
  int i;

  putc(12, out);
  for (i = 0; i < 3 * 256; ++i) {
    putc((palette[i] << 2) | (palette[i] >> 4), out);
  }
}
