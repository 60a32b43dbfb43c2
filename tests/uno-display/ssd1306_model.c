#include "ssd1306_model.h"

#include <string.h>

/* The control byte's bits: one byte and another control byte after it,
   and data rather than commands. */
#define CONTINUATION 0x80
#define DATA 0x40

#define SET_MODE 0x20
#define SET_COLUMN_WINDOW 0x21
#define SET_PAGE_WINDOW 0x22
#define LOW_COLUMN 0x00
#define HIGH_COLUMN 0x10
#define PAGE_START 0xB0

void ssd1306_model_reset(struct ssd1306_model *m) {
  memset(m, 0, sizeof *m);
  m->mode = SSD1306_PAGE;
  m->last_column = SSD1306_MODEL_COLUMNS - 1;
  m->last_page = SSD1306_MODEL_PAGES - 1;
}

/* How many argument bytes follow each command that takes any. */
static int arguments_of(unsigned char command) {
  switch (command) {
  case 0x20: /* addressing mode */
  case 0x81: /* contrast */
  case 0x8D: /* charge pump */
  case 0xA8: /* multiplex ratio */
  case 0xD3: /* display offset */
  case 0xD5: /* clock */
  case 0xD9: /* pre-charge */
  case 0xDA: /* COM pins */
  case 0xDB: /* VCOMH level */
    return 1;
  case 0x21: /* column window */
  case 0x22: /* page window */
  case 0xA3: /* vertical scroll area */
    return 2;
  case 0x29: /* vertical and horizontal scroll */
  case 0x2A:
    return 5;
  case 0x26: /* horizontal scroll */
  case 0x27:
    return 6;
  default:
    return 0;
  }
}

/* The windows and the page mode's pointer commands each work in their own
   modes only. */
static void run_command(struct ssd1306_model *m) {
  unsigned char c = m->command;
  const unsigned char *a = m->arguments;

  if (c == SET_MODE) {
    m->mode = (enum ssd1306_model_mode)(a[0] & 3);
  } else if (c == SET_COLUMN_WINDOW && m->mode != SSD1306_PAGE) {
    m->first_column = a[0] & 0x7F;
    m->last_column = a[1] & 0x7F;
    m->column = m->first_column;
  } else if (c == SET_PAGE_WINDOW && m->mode != SSD1306_PAGE) {
    m->first_page = a[0] & 7;
    m->last_page = a[1] & 7;
    m->page = m->first_page;
  } else if (m->mode == SSD1306_PAGE && (c & 0xF0) == LOW_COLUMN) {
    m->column = (unsigned char)((m->column & 0xF0) | (c & 0x0F));
  } else if (m->mode == SSD1306_PAGE && (c & 0xF0) == HIGH_COLUMN) {
    m->column = (unsigned char)((m->column & 0x0F) | (c & 0x07) << 4);
  } else if (m->mode == SSD1306_PAGE && (c & 0xF8) == PAGE_START) {
    m->page = c & 7;
  }
}

static void take_command(struct ssd1306_model *m, unsigned char byte) {
  if (m->have < m->want) {
    m->arguments[m->have++] = byte;
  } else {
    m->command = byte;
    m->have = 0;
    m->want = arguments_of(byte);
  }
  if (m->have == m->want) {
    run_command(m);
  }
}

/* The pointer after a byte: along the page in page mode, to the window's
   next column (horizontal) or page (vertical), round to its start. */
static void take_data(struct ssd1306_model *m, unsigned char byte) {
  m->ram[m->page][m->column] = byte;
  if (m->mode == SSD1306_PAGE) {
    m->column = (unsigned char)((m->column + 1) % SSD1306_MODEL_COLUMNS);
  } else if (m->mode == SSD1306_HORIZONTAL) {
    if (m->column++ == m->last_column) {
      m->column = m->first_column;
      m->page = m->page == m->last_page ? m->first_page : (unsigned char)(m->page + 1);
    }
  } else {
    if (m->page++ == m->last_page) {
      m->page = m->first_page;
      m->column = m->column == m->last_column ? m->first_column : (unsigned char)(m->column + 1);
    }
  }
}

static const char *check_window(const struct ssd1306_model *m, size_t count) {
  size_t size;

  if (m->mode == SSD1306_PAGE) {
    return "data sent in page addressing mode, in which the display ignores the windows";
  }
  if (m->mode != SSD1306_HORIZONTAL && m->mode != SSD1306_VERTICAL) {
    return "data sent in an addressing mode that the display does not have";
  }
  if (m->column != m->first_column || m->page != m->first_page) {
    return "data starts elsewhere than at the window's first column and page";
  }
  size =
      (size_t)(m->last_column - m->first_column + 1) * (size_t)(m->last_page - m->first_page + 1);
  if (m->last_column < m->first_column || m->last_page < m->first_page || count != size) {
    return "data does not fill its window exactly, its first column and page to its last";
  }
  return NULL;
}

const char *ssd1306_model_take(struct ssd1306_model *m, const unsigned char *bytes, size_t count) {
  const char *why = NULL;
  size_t i = 0;

  while (i < count) {
    unsigned char control = bytes[i++];
    size_t run = (control & CONTINUATION) ? (i < count ? 1 : 0) : count - i;

    if ((control & DATA) && run > 0 && why == NULL) {
      why = check_window(m, run);
    }
    for (; run > 0; --run, ++i) {
      if (control & DATA) {
        take_data(m, bytes[i]);
      } else {
        take_command(m, bytes[i]);
      }
    }
  }
  return why;
}
