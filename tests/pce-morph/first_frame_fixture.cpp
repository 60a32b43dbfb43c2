// A recording for pce_first_frame's own test, laid out as pce_record.cmake
// writes one (1024 x 232 bytes of grey a frame, a machine's pixel 4 wide,
// the screen from row 7): a power-on frame of noise, dark frames, then from
// frame <at> on ten frames of a picture.
//
//   pce_first_frame_fixture <frames.gray> <at> first|later|lower|split
//
// first is the loop's first frame as drawn natively; later its frame 100;
// lower the first frame a row further down; split the first frame with
// one of its machine pixels lit in half its width.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "frame.h"
#include "line.h"
#include "schedule.h"

namespace {

constexpr int capture_width = 1024;
constexpr int capture_height = 232;
constexpr int pixel_width = capture_width / FRAME_WIDTH;
constexpr int top = 7;
constexpr unsigned char light = 200;

using picture = std::vector<unsigned char>;

void plot(void *screen, int x, int y) {
  auto &p = *static_cast<picture *>(screen);
  if (x >= 0 && x < FRAME_WIDTH && y >= 0 && y < FRAME_HEIGHT) {
    p[static_cast<std::size_t>(y * FRAME_WIDTH + x)] = 1;
  }
}

void line(void *screen, int x0, int y0, int x1, int y1) {
  line_draw(screen, x0, y0, x1, y1, plot);
}

picture native(unsigned int n) {
  static const short *const tables[SHAPE_COUNT] = {flat, cylinder, sphere, torus};
  static struct frame f;
  picture p(FRAME_WIDTH * FRAME_HEIGHT, 0);
  frame_project(&f, n, tables);
  frame_draw(&f, &p, line);
  return p;
}

std::vector<unsigned char> capture_of(const picture &p, int first_row) {
  std::vector<unsigned char> capture(capture_width * capture_height, 0);
  for (int y = 0; y < FRAME_HEIGHT; ++y) {
    for (int x = 0; x < capture_width; ++x) {
      if (p[static_cast<std::size_t>(y * FRAME_WIDTH + x / pixel_width)] != 0) {
        capture[static_cast<std::size_t>((y + first_row) * capture_width + x)] = light;
      }
    }
  }
  return capture;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::cerr << "usage: pce_first_frame_fixture <frames.gray> <at> first|later|lower|split\n";
    return 2;
  }
  const int at = std::atoi(argv[2]);
  const std::string kind = argv[3];
  std::vector<unsigned char> shown;
  if (kind == "first" || kind == "split") {
    shown = capture_of(native(0), top);
  } else if (kind == "later") {
    shown = capture_of(native(100), top);
  } else if (kind == "lower") {
    shown = capture_of(native(0), top + 1);
  } else {
    std::cerr << argv[3] << ": not first, later, lower or split\n";
    return 2;
  }
  if (kind == "split") {
    // The first lit machine pixel, its right half dark.
    std::size_t i = 0;
    while (shown[i] == 0) {
      ++i;
    }
    shown[i + 2] = shown[i + 3] = 0;
  }
  std::vector<unsigned char> noise(capture_width * capture_height);
  for (std::size_t i = 0; i < noise.size(); ++i) {
    noise[i] = static_cast<unsigned char>(i * 37 % 251);
  }
  const std::vector<unsigned char> dark(capture_width * capture_height, 0);
  std::ofstream out(argv[1], std::ios::binary);
  auto write = [&out](const std::vector<unsigned char> &frame) {
    out.write(reinterpret_cast<const char *>(frame.data()),
              static_cast<std::streamsize>(frame.size()));
  };
  write(noise);
  for (int k = 1; k < at; ++k) {
    write(dark);
  }
  for (int k = 0; k < 10; ++k) {
    write(shown);
  }
  if (!out) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
