// How long after power-on MORPH.PCE shows its first frame, read from a
// recording of its screen: the machine's frames, 59.83 a second, counted
// up to the first recorded frame that is the loop's first frame, whole,
// pixel for pixel as drawn natively (frame.c and line.c).
//
//   pce_first_frame <frames.gray> <count> <limit in seconds>
//
// reads count recorded frames as pce_record.cmake writes them (1024 x 232
// bytes of grey, a machine's pixel 4 wide, the screen from row 7), the first
// of them the machine's power-on. Prints the time on stdout and exits 0 when
// it is within the limit; says what it found on stderr and exits 1 when the
// frame shows later or not in the recording.
#include <cstdio>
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
// The machine's frames a second: 7.16 MHz / (455 x 263).
constexpr double frames_a_second = 59.83;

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

picture first_frame() {
  static const short *const tables[SHAPE_COUNT] = {flat, cylinder, sphere, torus};
  static struct frame f;
  picture p(FRAME_WIDTH * FRAME_HEIGHT, 0);
  frame_project(&f, 0, tables);
  frame_draw(&f, &p, line);
  return p;
}

// Whether a recorded frame is the picture: each machine pixel lit across
// all of its width where and only where the picture's is, nothing lit
// outside the screen.
bool shows(const std::vector<unsigned char> &capture, const picture &p) {
  for (int y = 0; y < capture_height; ++y) {
    const int row = y - top;
    for (int x = 0; x < capture_width; ++x) {
      const bool lit = capture[static_cast<std::size_t>(y * capture_width + x)] != 0;
      const bool wanted = row >= 0 && row < FRAME_HEIGHT &&
                          p[static_cast<std::size_t>(row * FRAME_WIDTH + x / pixel_width)] != 0;
      if (lit != wanted) {
        return false;
      }
    }
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::cerr << "usage: pce_first_frame <frames.gray> <count> <limit in seconds>\n";
    return 2;
  }
  const std::string path = argv[1];
  const int count = std::atoi(argv[2]);
  const double limit = std::atof(argv[3]);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot be read\n";
    return 1;
  }
  const picture wanted = first_frame();
  std::vector<unsigned char> capture(capture_width * capture_height);
  for (int k = 0; k < count; ++k) {
    if (!in.read(reinterpret_cast<char *>(capture.data()),
                 static_cast<std::streamsize>(capture.size()))) {
      std::cerr << path << ": ends before frame " << k << "\n";
      return 1;
    }
    if (!shows(capture, wanted)) {
      continue;
    }
    const double seconds = k / frames_a_second;
    char said[160];
    std::snprintf(said, sizeof said,
                  "the first frame shows %.2f s after power-on (frame %d at %.2f a second)",
                  seconds, k, frames_a_second);
    if (seconds > limit) {
      std::cerr << path << ": " << said << ", past " << limit << " s\n";
      return 1;
    }
    std::cout << said << ", within " << limit << " s\n";
    return 0;
  }
  std::fprintf(stderr, "%s: the first frame does not show in %d frames (%.2f s), past %g s\n",
               path.c_str(), count, count / frames_a_second, limit);
  return 1;
}
