/* The Uno's TWI held to what a real I2C bus at 400 kHz takes, under
   simavr, whose TWI ends a STOP at once and does not time the bus: each
   STOP holds TWSTO set for a bit's time at the rate that TWBR and TWSR's
   prescaler give, as the ATmega328P does until the STOP is on the bus.
   Every transaction is written to the display at address 0x3C, starts
   with the bus at 400 kHz and after the last STOP is over, and ends with a
   STOP of its own; its bytes then go to a model of the SSD1306. The first
   transaction that breaks a rule ends the run. */
#ifndef REAL_BUS_H
#define REAL_BUS_H

#include <stddef.h>

#include <simavr/sim_avr.h>

#include "ssd1306_model.h"

#define REAL_BUS_MOST_BYTES 2048

struct real_bus {
  struct avr_t *avr;
  struct ssd1306_model *display;
  /* The cycle at which the last STOP is over; 0 once it is. */
  avr_cycle_count_t stop_over;
  int open;
  unsigned char bytes[REAL_BUS_MOST_BYTES];
  size_t count;
  unsigned long transactions;
  /* The first rule broken, in words, or empty. */
  char fault[200];
};

/* Wires the bus to avr's TWI, its bytes to display. */
void real_bus_connect(struct real_bus *bus, struct avr_t *avr, struct ssd1306_model *display);

/* After each instruction: ends a STOP whose time is over. */
void real_bus_step(struct real_bus *bus);

#endif
