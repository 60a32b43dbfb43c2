#include "vdp.h"

__sfr __at 0x98 vdp_data;
__sfr __at 0x99 vdp_control;
__sfr __at 0x9A vdp_palette;
__sfr __at 0x9B vdp_indirect;

/* Register numbers and bits of the V9938's technical data book. */
#define R_PAGE 2
#define R_STATUS 15
#define R_PALETTE 16
#define R_INDIRECT 17
#define R_DX 36
#define STATUS_CE 0x01
#define STATUS_VR 0x40
#define CMD_HMMV 0xC0

/* A register write is two bytes to the control port, which the BIOS's
   interrupt handler would break by reading the status in between: every
   access runs with interrupts off. */
#define INTERRUPTS_OFF() __asm__("di")
#define INTERRUPTS_ON() __asm__("ei")

static void write_register(unsigned char r, unsigned char value) {
  vdp_control = value;
  vdp_control = 0x80 | r;
}

/* With interrupts off. */
static unsigned char read_status_2(void) {
  unsigned char status;

  write_register(R_STATUS, 2);
  status = vdp_control;
  /* The interrupt handler reads status register 0. */
  write_register(R_STATUS, 0);
  return status;
}

void vdp_wait(void) {
  unsigned char status;

  do {
    INTERRUPTS_OFF();
    status = read_status_2();
    INTERRUPTS_ON();
  } while (status & STATUS_CE);
}

void vdp_clear(unsigned char page, unsigned char left, unsigned char top, unsigned int width,
               unsigned char height) {
  vdp_wait();
  INTERRUPTS_OFF();
  write_register(R_INDIRECT, R_DX);
  vdp_indirect = left;
  vdp_indirect = 0;
  vdp_indirect = top;
  vdp_indirect = page;
  vdp_indirect = (unsigned char)width;
  vdp_indirect = (unsigned char)(width >> 8);
  vdp_indirect = height;
  vdp_indirect = 0;
  vdp_indirect = 0;
  vdp_indirect = 0;
  vdp_indirect = CMD_HMMV;
  INTERRUPTS_ON();
}

static void write_palette(unsigned char entry, const unsigned char *rgb) {
  write_register(R_PALETTE, entry);
  vdp_palette = (unsigned char)(rgb[0] << 4 | rgb[2]);
  vdp_palette = rgb[1];
}

void vdp_show(unsigned char page, unsigned char entry, const unsigned char *rgb) {
  unsigned char status;

  /* Out of the blank that the frame may have ended in, to the next one. */
  do {
    INTERRUPTS_OFF();
    status = read_status_2();
    INTERRUPTS_ON();
  } while (status & STATUS_VR);
  /* Interrupts off from the display's lines to the page written: the
     BIOS's interrupt handler, which the blank starts, may run on past the
     blank's end. Less than a frame, so that no blank's interrupt is lost. */
  INTERRUPTS_OFF();
  while (!(read_status_2() & STATUS_VR)) {
  }
  write_register(R_PAGE, (unsigned char)(page << 5 | 0x1F));
  write_palette(entry, rgb);
  INTERRUPTS_ON();
}

void vdp_screen5(void) {
  static const unsigned char black[3] = {0, 0, 0};
  unsigned char entry;

  INTERRUPTS_OFF();
  /* M3 and M4: screen 5. */
  write_register(0, 0x06);
  /* The display blanked while the pages are cleared; the vertical
     interrupt on. */
  write_register(1, 0x20);
  /* 64 KiB of VRAM, sprites off. */
  write_register(8, 0x0A);
  /* 212 lines. */
  write_register(9, 0x80);
  /* A black border. */
  write_register(7, 0x00);
  for (entry = 0; entry < 16; ++entry) {
    write_palette(entry, black);
  }
  INTERRUPTS_ON();
  vdp_clear(0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
  vdp_clear(1, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
  vdp_wait();
  INTERRUPTS_OFF();
  write_register(R_PAGE, 1 << 5 | 0x1F);
  write_register(1, 0x60);
  INTERRUPTS_ON();
}
