/* One frame of the loop on a screen of 128 x 64 pixels of one bit, in the
   page layout of pages.h: the blend that the schedule gives, seen by the
   camera (camera.h) of that screen, drawn as the wireframe of edges.h. The
   vertices come one at a time from a function of the caller's, so that the
   tables may sit wherever the machine keeps them, and only two rows of the
   grid's screen points are held at once. Built with the camera and its
   tables for the screen (vertex_tables_camera_tables()). C89. */
#ifndef PAGES_FRAME_H
#define PAGES_FRAME_H

#ifdef __cplusplus
extern "C" {
#endif

/* Vertex n of shape from blended at step t towards shape to (shapes in loop
   order: 0 flat, 1 cylinder, 2 sphere, 3 torus), into xyz[0..2]. */
typedef void (*pages_frame_vertex)(int from, int to, int n, int t, short *xyz);

/* Frame n of the loop ORed into pages, which the caller clears. */
void pages_frame_draw(unsigned char *pages, unsigned int n, pages_frame_vertex vertex);

#ifdef __cplusplus
}
#endif

#endif
