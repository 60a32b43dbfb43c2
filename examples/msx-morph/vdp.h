/* The MSX2's video chip, the V9938, through its ports: screen 5, its two
   pages, the palette and the LINE and HMMV commands. SDCC for the Z80. */
#ifndef VDP_H
#define VDP_H

#include "camera.h"

/* Screen 5, the camera's screen (CMakeLists.txt). */
#define SCREEN_WIDTH 256
#define SCREEN_HEIGHT 212

/* Screen 5 with the display on, sprites off and every palette entry black,
   both pages cleared and page 1 shown. */
void vdp_screen5(void);

/* Fills the box of page from (left, top), width by height, with colour 0:
   left and width even, as screen 5 keeps two pixels a byte. */
void vdp_clear(unsigned char page, unsigned char left, unsigned char top, unsigned int width,
               unsigned char height);

/* The lines of each vertex of grid to its right and lower neighbours, by
   the chip's LINE command, on page (the high byte of page_colour) in colour
   (its low byte), made ready to be sent: grid is read as they are, and must
   stay until vdp_pump_all returns. In Z80 code, wireframe_z80.s. */
void vdp_pump_start(const struct camera_point *grid, unsigned int page_colour) __sdcccall(0);

/* Sends the next line where the chip is free and lines remain, else
   returns at once. The camera's Z80 code calls it before each vertex
   (CAMERA_Z80_BETWEEN). From vdp_pump_start to the last line, interrupts
   are off but for a moment every few calls. */
void vdp_pump(void);

/* Sends every line left. */
void vdp_pump_all(void);

/* The vertical blank's interrupt counted in JIFFY by a handler of the
   program's own, the BIOS's left out. In Z80 code, blanks_z80.s. */
void blanks_own(void) __sdcccall(0);

/* Waits for the chip's last command to end. */
void vdp_wait(void);

/* At the next vertical blank, page shown and palette entry set to red,
   green and blue (3 bits each). */
void vdp_show(unsigned char page, unsigned char entry, const unsigned char *rgb);

#endif
