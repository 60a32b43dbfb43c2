/* The morph check's output, each line through the C library's puts: on an
   AVR, to its first serial port at 9600 baud, which simavr shows. */
#include <stdio.h>

#include "morph_check.h"

#ifdef __AVR__
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/sleep.h>

static int put_serial(char c, FILE *stream) {
  (void)stream;
  while (!(UCSR0A & (1 << UDRE0))) {
  }
  UDR0 = c;
  return 0;
}

static FILE serial = FDEV_SETUP_STREAM(put_serial, NULL, _FDEV_SETUP_WRITE);
#endif

void check_begin(void) {
#ifdef __AVR__
  UBRR0 = F_CPU / 16 / 9600 - 1;
  UCSR0B = 1 << TXEN0;
  stdout = &serial;
#endif
}

void check_print(const char *line) {
  puts(line);
}

int check_end(void) {
#ifdef __AVR__
  cli();
  set_sleep_mode(SLEEP_MODE_PWR_DOWN);
  sleep_enable();
  sleep_cpu();
#endif
  return 0;
}
