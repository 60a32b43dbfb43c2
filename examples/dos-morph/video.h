/* The machine's ports and video memory, in 8086 code for bcc (video_8086.c). */
#ifndef VIDEO_H
#define VIDEO_H

#define VIDEO_SEGMENT 0xA000

int port_in(unsigned int port);
void port_out(unsigned int port, int value);
/* Each listed offset of video memory: the entry's bits set, or cleared. */
void video_draw(const unsigned int *pixels, int count, int entry);
void video_erase(const unsigned int *pixels, int count, int entry);

#endif
