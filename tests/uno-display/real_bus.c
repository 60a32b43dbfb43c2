/*
 * Holds simavr's TWI to a real bus's timing and order, and passes each finished transaction to the
 * display model. Writes to TWCR arrive in on_control, and the address and data bytes in
 * on_message; both work on the one struct real_bus given as their param. A START opens a
 * transaction and empties the buffer, written bytes fill it, and a STOP closes it and hands it on.
 * After real_bus_connect, real_bus_step must run between instructions, since it alone clears the
 * TWSTO that stop sets.
 */
#include "real_bus.h"

#include <stdio.h>

#include <simavr/avr_twi.h>
#include <simavr/sim_io.h>

/* The ATmega328P's TWI registers in data space, and TWCR's bits. */
#define TWBR_ADDRESS 0xB8
#define TWSR_ADDRESS 0xB9
#define TWCR_ADDRESS 0xBC
#define TWSTA 0x20
#define TWSTO 0x10
#define TWPS_MASK 0x03

#define BUS_RATE 400000UL
/* The display's address, shifted, and the write bit clear. */
#define DISPLAY_WRITE (0x3C << 1)

/* The CPU's cycles in one of the bus's bits: SCL's rate is the clock over
   16 + 2 TWBR 4^TWPS. */
static unsigned long bit_cycles(const struct avr_t *avr) {
  /* TWPS 0 to 3 gives 1, 4, 16 or 64. */
  unsigned long prescaler = 1UL << 2 * (avr->data[TWSR_ADDRESS] & TWPS_MASK);

  return 16 + 2UL * avr->data[TWBR_ADDRESS] * prescaler;
}

/* Keeps the first fault only, so a later one that follows from it cannot hide the cause. */
static void broken(struct real_bus *bus, const char *why) {
  if (bus->fault[0] == '\0') {
    snprintf(bus->fault, sizeof bus->fault, "transaction %lu at cycle %llu: %s", bus->transactions,
             (unsigned long long)bus->avr->cycle, why);
  }
}

static void start(struct real_bus *bus) {
  unsigned long cycles = bit_cycles(bus->avr);
  char why[160];

  ++bus->transactions;
  if (bus->open) {
    broken(bus, "a START before the last transaction ended with a STOP");
  } else if (bus->stop_over != 0 && bus->avr->cycle < bus->stop_over) {
    snprintf(why, sizeof why, "a START %llu cycles before the last STOP is over",
             (unsigned long long)(bus->stop_over - bus->avr->cycle));
    broken(bus, why);
  }
  /* Multiplied out, as a division would round a near miss into a match. At 16 MHz, TWBR 12 and
     prescaler 1 give 40 cycles, and 40 * 400000 is the clock exactly. */
  if (cycles * BUS_RATE != bus->avr->frequency) {
    snprintf(why, sizeof why, "the bus at %lu Hz (TWBR %u, prescaler %lu), not %lu",
             bus->avr->frequency / cycles, bus->avr->data[TWBR_ADDRESS],
             1UL << 2 * (bus->avr->data[TWSR_ADDRESS] & TWPS_MASK), BUS_RATE);
    broken(bus, why);
  }
  bus->open = 1;
  bus->count = 0;
}

static void stop(struct real_bus *bus) {
  const char *why;

  /* The TWI keeps TWSTO set until the STOP is on the bus. */
  bus->avr->data[TWCR_ADDRESS] |= TWSTO;
  bus->stop_over = bus->avr->cycle + bit_cycles(bus->avr);
  /* A STOP with no transaction open still takes its time on the bus but brings the display
     nothing. */
  if (!bus->open) {
    return;
  }
  bus->open = 0;
  why = ssd1306_model_take(bus->display, bus->bytes, bus->count);
  if (why != NULL) {
    broken(bus, why);
  }
}

/* Called after the TWI's own handler of the write. */
static void on_control(struct avr_t *avr, avr_io_addr_t address, uint8_t value, void *param) {
  struct real_bus *bus = param;

  (void)avr;
  (void)address;
  /* STOP comes first: a write with both bits closes the open transaction, and start then finds
     that STOP not yet over. */
  if (value & TWSTO) {
    stop(bus);
  }
  if (value & TWSTA) {
    start(bus);
  }
}

static void on_message(struct avr_irq_t *irq, uint32_t value, void *param) {
  struct real_bus *bus = param;
  avr_twi_msg_irq_t message;

  (void)irq;
  message.u.v = value;
  if (message.u.twi.msg & TWI_COND_START) {
    /* Bit 0 of the address byte is the read bit, so this one comparison refuses reads too. */
    if (message.u.twi.addr != DISPLAY_WRITE) {
      broken(bus, "an address other than the display's, or a read");
    }
  } else if (message.u.twi.msg & TWI_COND_WRITE) {
    if (!bus->open || bus->count == sizeof bus->bytes) {
      broken(bus, "a byte outside a transaction, or more than a transaction holds");
      return;
    }
    bus->bytes[bus->count++] = message.u.twi.data;
  }
}

void real_bus_connect(struct real_bus *bus, struct avr_t *avr, struct ssd1306_model *display) {
  bus->avr = avr;
  bus->display = display;
  bus->stop_over = 0;
  bus->open = 0;
  bus->count = 0;
  bus->transactions = 0;
  bus->fault[0] = '\0';
  avr_register_io_write(avr, TWCR_ADDRESS, on_control, bus);
  avr_irq_register_notify(avr_io_getirq(avr, AVR_IOCTL_TWI_GETIRQ(0), TWI_IRQ_OUTPUT), on_message,
                          bus);
}

void real_bus_step(struct real_bus *bus) {
  if (bus->stop_over != 0 && bus->avr->cycle >= bus->stop_over) {
    /* Only now does a program polling TWSTO see the STOP done. */
    bus->avr->data[TWCR_ADDRESS] &= (uint8_t)~TWSTO;
    bus->stop_over = 0;
  }
}
