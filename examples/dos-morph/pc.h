/* The PC's ports, video memory and clock, in 8086 code for bcc (pc_8086.c). */
#ifndef PC_H
#define PC_H

#define VIDEO_SEGMENT 0xA000
#define DAC_WRITE_INDEX 0x3C8
#define INPUT_STATUS 0x3DA
#define IN_RETRACE 8

int port_in(unsigned int port);
void port_out(unsigned int port, int value);
/* Each listed offset of video memory: the entry's bits set, or cleared. */
void video_draw(const unsigned int *pixels, int count, int entry);
void video_erase(const unsigned int *pixels, int count, int entry);
/* count bytes of colours, 3 an entry, to the DAC's entries from first on. */
void dac_write(int first, const unsigned char *colours, int count);
/* The same at the start of the next vertical retrace: IN_RETRACE if the
   retrace was still on once they were written, else 0. */
int retrace_write(int first, const unsigned char *colours, int count);
/* The BIOS clock: a count at 0040:006C that grows 18.2065 times a second. */
unsigned int bios_ticks(void);

#endif
