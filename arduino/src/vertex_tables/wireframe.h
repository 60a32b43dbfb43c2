/* The wireframe of the blended tables for a screen of 128 x 64 one-bit
   pixels, drawn through the camera into a 1 KiB buffer in the page layout
   of an SSD1306 display controller (the layout most such displays'
   libraries take):

     unsigned char pages[PAGES_BYTES];      cleared before each frame
     pages_frame_draw(pages, n, vertex);    frame n of the loop

   vertex gives vertex n of a blend; vertexTablesMorph makes one from the
   tables in flash (see the MorphDisplay example). The camera's tables for
   that screen were made when the library was, and sit in flash. */
#ifndef VERTEX_TABLES_ARDUINO_WIREFRAME_H
#define VERTEX_TABLES_ARDUINO_WIREFRAME_H

#include "pages.h"
#include "pages_frame.h"
#include "schedule.h"

#endif
