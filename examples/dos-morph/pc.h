/* The PC's ports, video memory and clock, in 8086 code for bcc (pc_8086.c). */
#ifndef PC_H
#define PC_H

#define VIDEO_SEGMENT 0xA000

int port_in(unsigned int port);
void port_out(unsigned int port, int value);
/* Each listed offset of video memory: the entry's bits set, or cleared. */
void video_draw(const unsigned int *pixels, int count, int entry);
void video_erase(const unsigned int *pixels, int count, int entry);
/* The BIOS clock: a count at 0040:006C that grows 18.2065 times a second. */
unsigned int bios_ticks(void);

#endif
