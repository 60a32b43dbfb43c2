// The four shapes morphing into each other on a 128 x 64 OLED display with
// an SSD1306 controller, turning in perspective as a wireframe: flat grid to
// cylinder to sphere to torus and back, over 30 frames a second.
//
// Wiring, the display's pins to the Uno's: GND to GND, VCC to 5V (or 3.3V,
// as the module asks), SDA to A4, SCL to A5. The display's I2C address must
// be 0x3C, as most modules' are.
//
// Each frame is blended a vertex at a time from the tables in flash,
// turned and projected by the library's camera, whose tables sit in flash
// too, and drawn into a 1 KiB picture in the display's own page layout, and
// only the columns of each page where the last frame or this one has a
// pixel cross the bus. A sketch with a display library of its
// own can hand that library the picture instead: see vertex_tables/wireframe.h.
#include <VertexTables.h>

#include "oled.h"

static const short *const shapes[] = {vertexTablesFlat, vertexTablesCylinder, vertexTablesSphere,
                                      vertexTablesTorus};

static unsigned char pages[PAGES_BYTES];
static struct oled_shown shown;
static unsigned int frame;

static void blendVertex(int from, int to, int n, int t, short *xyz) {
  vertexTablesMorph(shapes[from], shapes[to], n, t, &xyz[0], &xyz[1], &xyz[2]);
}

void setup() {
  oled_begin(&shown);
}

void loop() {
  pages_frame_draw(pages, frame, blendVertex);
  oled_show(pages, &shown);
  frame = (frame + 1) % FRAME_PERIOD;
}
