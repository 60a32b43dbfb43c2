/* An SSD1306 as its datasheet describes what it takes over I2C: the
   control byte, the commands with their arguments, the three addressing
   modes and the column and page windows of two of them, and its 128 x 64
   memory. simavr's own SSD1306 takes a window's start in every mode and
   ignores where it ends; this one holds the sketch to what a real display
   does with what it is sent. */
#ifndef SSD1306_MODEL_H
#define SSD1306_MODEL_H

#include <stddef.h>

#define SSD1306_MODEL_PAGES 8
#define SSD1306_MODEL_COLUMNS 128

enum ssd1306_model_mode { SSD1306_HORIZONTAL, SSD1306_VERTICAL, SSD1306_PAGE };

struct ssd1306_model {
  unsigned char ram[SSD1306_MODEL_PAGES][SSD1306_MODEL_COLUMNS];
  enum ssd1306_model_mode mode;
  unsigned char first_column;
  unsigned char last_column;
  unsigned char first_page;
  unsigned char last_page;
  unsigned char column;
  unsigned char page;
  /* A command whose arguments are still to come. */
  unsigned char command;
  unsigned char arguments[6];
  int have;
  int want;
};

/* As after a reset: page addressing, the windows the whole display. */
void ssd1306_model_reset(struct ssd1306_model *m);

/* One write transaction's bytes after the address: a control byte, then
   commands or data. Returns NULL, or why the display would not show what
   the sketch meant: data sent in page addressing mode, which ignores the
   windows, or data that does not fill the window from its first column
   and page to its last. */
const char *ssd1306_model_take(struct ssd1306_model *m, const unsigned char *bytes, size_t count);

#endif
