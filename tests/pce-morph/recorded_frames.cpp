// MORPH.PCE's frames as mednafen recorded them against the same frames drawn
// natively by examples/pce-morph's portable files and wireframe/line.c's
// line rule, every pixel in the box frame.h gives: the loop's frames from
// first on, each shown whole, in order, one after another, every pixel lit
// where and only where the native frame's are.
//
//   pce_recorded_frames <frames.gray> <count> <first> <at least>
//
// reads count recorded frames of 1024 x 232 bytes of grey, a machine's pixel
// 4 wide, the 224 rows of the screen from row top on; the first frames, up to
// one all dark, are the machine's power-on before MORPH.PCE sets its screen.
// At least <at least> of the loop's frames must be shown. Says what differs on
// stderr and exits 1.
#include <algorithm>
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
// The screen's first row in the recording, where the video chip's vertical
// display start puts it.
constexpr int top = 7;

using picture = std::vector<unsigned char>;

void plot(void *screen, int x, int y) {
  auto &p = *static_cast<picture *>(screen);
  if (x < DRAWN_LEFT || x >= DRAWN_LEFT + DRAWN_WIDTH || y < DRAWN_TOP ||
      y >= DRAWN_TOP + DRAWN_HEIGHT) {
    std::cerr << "a pixel outside the box the HuCard draws at " << x << ", " << y << "\n";
    std::exit(1);
  }
  p[static_cast<std::size_t>(y * FRAME_WIDTH + x)] = 1;
}

void line(void *screen, int x0, int y0, int x1, int y1) {
  line_draw(screen, x0, y0, x1, y1, plot);
}

picture native(unsigned int n) {
  static const short *const tables[SHAPE_COUNT] = {flat, cylinder, sphere, torus};
  static struct frame f;
  picture p(FRAME_WIDTH * FRAME_HEIGHT, 0);
  frame_project(&f, n % FRAME_PERIOD, tables);
  frame_draw(&f, &p, line);
  return p;
}

// The screen of a recorded frame, or why it is none: a machine's pixel not
// of one value across, or a lit pixel outside the screen.
bool screen_of(const std::vector<unsigned char> &capture, picture &p, std::string &why) {
  p.assign(FRAME_WIDTH * FRAME_HEIGHT, 0);
  for (int y = 0; y < capture_height; ++y) {
    for (int x = 0; x < FRAME_WIDTH; ++x) {
      const unsigned char *at =
          &capture[static_cast<std::size_t>(y * capture_width + x * pixel_width)];
      const bool lit = at[0] != 0;
      for (int i = 1; i < pixel_width; ++i) {
        if ((at[i] != 0) != lit) {
          why = "pixel " + std::to_string(x) + " of row " + std::to_string(y) + " is split";
          return false;
        }
      }
      const int row = y - top;
      if (row < 0 || row >= FRAME_HEIGHT) {
        if (lit) {
          why = "row " + std::to_string(y) + ", outside the screen, is lit";
          return false;
        }
      } else if (lit) {
        p[static_cast<std::size_t>(row * FRAME_WIDTH + x)] = 1;
      }
    }
  }
  return true;
}

int differences(const picture &a, const picture &b) {
  int count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    count += a[i] != b[i];
  }
  return count;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 5) {
    std::cerr << "usage: pce_recorded_frames <frames.gray> <count> <first> <at least>\n";
    return 2;
  }
  const std::string path = argv[1];
  const int count = std::atoi(argv[2]);
  const unsigned int first = static_cast<unsigned int>(std::atoi(argv[3]));
  const int at_least = std::atoi(argv[4]);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot be read\n";
    return 1;
  }
  std::vector<unsigned char> capture(capture_width * capture_height);
  const picture dark(FRAME_WIDTH * FRAME_HEIGHT, 0);
  picture shown;
  picture expected = native(first);
  unsigned int n = first;
  int shown_frames = 0;
  bool started = false;
  for (int k = 0; k < count; ++k) {
    if (!in.read(reinterpret_cast<char *>(capture.data()),
                 static_cast<std::streamsize>(capture.size()))) {
      std::cerr << path << ": ends before frame " << k << "\n";
      return 1;
    }
    picture p;
    std::string why;
    const bool whole = screen_of(capture, p, why);
    if (!started) {
      started = whole && p == dark;
      continue;
    }
    if (!whole) {
      std::cerr << path << ": recorded frame " << k << ": " << why << "\n";
      return 1;
    }
    if (p == (shown_frames == 0 ? dark : shown)) {
      continue;
    }
    if (shown_frames > 0) {
      // The next frame that looks any different from the one shown.
      picture next;
      do {
        ++n;
        next = native(n);
      } while (next == shown);
      expected = next;
    }
    if (p != expected) {
      std::cerr << path << ": recorded frame " << k << " is not the loop's frame " << n << ": "
                << differences(p, expected) << " of " << FRAME_WIDTH * FRAME_HEIGHT
                << " pixels differ\n";
      return 1;
    }
    shown = p;
    ++shown_frames;
  }
  if (!started || shown_frames < at_least) {
    std::cerr << path << ": " << shown_frames << " of the loop's frames shown in " << count
              << " recorded, not " << at_least << "\n";
    return 1;
  }
  std::cout << shown_frames << " frames from " << first << " as drawn natively\n";
  return 0;
}
