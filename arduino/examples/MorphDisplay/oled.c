/* The SSD1306's commands are in its datasheet, the TWI's registers in the
   ATmega328P's. Polled: each byte waits for the bus, 22.5 us at 400 kHz,
   and no interrupt is needed. */
#include "oled.h"

#include <avr/io.h>
#include <vertex_tables/pages.h>

#define ADDRESS 0x3C
/* The control byte before the rest of a transaction: commands or data. */
#define COMMANDS 0x00
#define DATA 0x40
#define SET_COLUMN_WINDOW 0x21
#define SET_PAGE_WINDOW 0x22

/* The speed target's build marks the sending in GPIOR0, as pages_frame.c
   marks the frame's other parts. */
#ifdef PAGES_FRAME_MARK_PARTS
#define PART(part) (GPIOR0 = (part))
#else
#define PART(part)
#endif

static void wait(void) {
  while (!(TWCR & (1 << TWINT))) {
  }
}

static void send(unsigned char byte) {
  TWDR = byte;
  TWCR = (1 << TWINT) | (1 << TWEN);
  wait();
}

/* A START, the address to write to, and the control byte. */
static void begin(unsigned char control) {
  /* The last STOP must be over first. */
  while (TWCR & (1 << TWSTO)) {
  }
  TWCR = (1 << TWINT) | (1 << TWSTA) | (1 << TWEN);
  wait();
  send(ADDRESS << 1);
  send(control);
}

static void end(void) {
  TWCR = (1 << TWINT) | (1 << TWSTO) | (1 << TWEN);
}

/* Off, the clock and the 64 rows' multiplex, the charge pump on, the
   horizontal addressing that a window takes, the picture the right way up
   on the usual modules, the contrast and the drive's timing, then on. */
static const unsigned char setup_commands[] = {0xAE, 0xD5, 0x80, 0xA8, 0x3F, 0xD3, 0x00, 0x40, 0x8D,
                                               0x14, 0x20, 0x00, 0xA1, 0xC8, 0xDA, 0x12, 0x81, 0xCF,
                                               0xD9, 0xF1, 0xDB, 0x40, 0xA4, 0xA6, 0xAF};

static void window(unsigned char first_column, unsigned char last_column, unsigned char first_page,
                   unsigned char last_page) {
  begin(COMMANDS);
  send(SET_COLUMN_WINDOW);
  send(first_column);
  send(last_column);
  send(SET_PAGE_WINDOW);
  send(first_page);
  send(last_page);
  end();
}

void oled_begin(struct oled_shown *shown) {
  unsigned int i;

  /* A4 and A5 pulled up, for a module without resistors of its own; SCL
     = 16 MHz / (16 + 2 * 12) = 400 kHz. */
  PORTC |= (1 << PORTC4) | (1 << PORTC5);
  TWSR = 0;
  TWBR = 12;
  TWCR = 1 << TWEN;
  begin(COMMANDS);
  for (i = 0; i < sizeof setup_commands; ++i) {
    send(setup_commands[i]);
  }
  end();
  window(0, PAGES_WIDTH - 1, 0, PAGES_COUNT - 1);
  begin(DATA);
  for (i = 0; i < PAGES_BYTES; ++i) {
    send(0);
  }
  end();
  for (i = 0; i < PAGES_COUNT; ++i) {
    shown->first[i] = PAGES_WIDTH;
    shown->last[i] = 0;
  }
}

void oled_show(unsigned char *pages, struct oled_shown *shown) {
  unsigned char first[PAGES_COUNT];
  unsigned char last[PAGES_COUNT];
  unsigned char page;

  PART(4);
  pages_extents(pages, first, last);
  for (page = 0; page < PAGES_COUNT; ++page) {
    unsigned char from = first[page] < shown->first[page] ? first[page] : shown->first[page];
    unsigned char to = last[page] > shown->last[page] ? last[page] : shown->last[page];
    unsigned char *at = pages + page * PAGES_WIDTH + from;
    unsigned char *end_at = pages + page * PAGES_WIDTH + to;

    shown->first[page] = first[page];
    shown->last[page] = last[page];
    if (from > to) {
      continue;
    }
    window(from, to, page, page);
    begin(DATA);
    do {
      send(*at);
      *at = 0;
    } while (at++ != end_at);
    end();
  }
  PART(0);
}
