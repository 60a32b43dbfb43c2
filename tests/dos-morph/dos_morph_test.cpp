// MORPH.COM's frames. Its portable files, built natively, draw every frame of
// the loop on the screen with nothing left out; the frames it drew under
// DOSBox, read back from its PCX files, are pixel for pixel those files'
// frames; and every vertex of a frame has a drawn pixel within one pixel of
// where a computation in double puts it, from the numbers in the headers'
// text and the schedule and camera that docs/dos-morph.md states.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pcx_reader.h"
#include "test_support.h"

extern "C" {
#include "frame.h"
#include "sine.h"
}

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

namespace {

using test_support::read_bytes;

constexpr int width = 320;
constexpr int height = 200;
constexpr int vertices = 357;
constexpr double pi = 3.14159265358979323846;

// The frames drawn under DOSBox, as the build lists them.
constexpr unsigned int tested_frames[] = {DOS_MORPH_FRAMES};

// The program's own tables, and its sine table, for the native drawing.
const short *const tables[] = {flat, cylinder, sphere, torus};

const camera &camera_tables() {
  static const camera tables = [] {
    camera made{};
    camera_fill(&made);
    return made;
  }();
  return tables;
}

// Frame n as the portable files draw it natively: its picture and frame.
struct native_frame {
  frame made{};
  std::vector<unsigned char> picture = std::vector<unsigned char>(width * height, 0);
};

native_frame draw_natively(unsigned int n) {
  native_frame drawn;
  std::vector<unsigned int> pixels(LINES_MOST_PIXELS);
  frame_make(&drawn.made, pixels.data(), n, tables, &camera_tables());
  frame_paint(drawn.picture.data(), &drawn.made, pixels.data());
  return drawn;
}

// The table's entries are the nearest integers to 16384 times the sine, all
// but a few of them; none is farther than 0.6 from it.
TEST(DosMorphSine, EveryEntryIsWithinSixTenthsOfTheSine) {
  const int *table = camera_tables().sine;
  for (int k = 0; k < 512; ++k) {
    const double exact = 16384 * std::sin(2 * pi * k / 512);
    EXPECT_LT(std::abs(table[k] - exact), 0.6) << "entry " << k << " is " << table[k];
  }
}

// Every frame up to the one where the loop and the turn come round together:
// each vertex on the screen, and each line's every pixel in the list (a row
// or a column has one pixel for its first vertex and one for each step along
// the longer axis to the next), so none was left out for want of room.
TEST(DosMorphLoop, EveryFrameIsOnTheScreenWithNothingLeftOut) {
  std::vector<unsigned int> pixels(LINES_MOST_PIXELS);
  frame f{};
  int worst = 0;
  for (unsigned int n = 0; n < 50688; ++n) {
    frame_make(&f, pixels.data(), n, tables, &camera_tables());
    int expected = 21 + 17;
    const auto add_line = [&](const screen_point &a, const screen_point &b) {
      expected += std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
    };
    for (int v = 0; v < vertices; ++v) {
      const screen_point &p = f.grid[v];
      ASSERT_TRUE(p.x >= 0 && p.x < width && p.y >= 0 && p.y < height)
          << "frame " << n << ", vertex " << v << " at " << p.x << ", " << p.y;
      if (v % 21 != 20) {
        add_line(p, f.grid[v + 1]);
      }
      if (v + 21 < vertices) {
        add_line(p, f.grid[v + 21]);
      }
    }
    ASSERT_EQ(f.pixel_count, expected) << "frame " << n;
    worst = std::max(worst, expected);
  }
  RecordProperty("most_pixels", worst);
}

// The numbers of a header's array, read from its text.
std::vector<double> table_from_text(const char *name) {
  const std::string text = read_bytes(std::filesystem::path(TABLES_DIR) / name);
  std::string numbers = text.substr(text.find('{') + 1);
  numbers = numbers.substr(0, numbers.find('}'));
  std::replace(numbers.begin(), numbers.end(), ',', ' ');
  std::istringstream in(numbers);
  std::vector<double> values;
  for (double value; in >> value;) {
    values.push_back(value);
  }
  return values;
}

// Where each vertex of frame n falls on the screen, in double: the schedule
// (792 frames a loop, 198 a shape: held for 70, then blended 2/256 further
// each frame), one 512th of a turn a frame, a tilt of 28 512ths, and the
// projection from 1600 units with 360 pixels across and 300 down for each
// unit of size at unit depth.
std::vector<std::array<double, 2>> exact_places(unsigned int n) {
  static const std::vector<double> shapes[] = {
      table_from_text("flat.h"), table_from_text("cylinder.h"), table_from_text("sphere.h"),
      table_from_text("torus.h")};
  const unsigned int in_loop = n % 792;
  const unsigned int in_shape = in_loop % 198;
  const std::vector<double> &from = shapes[in_loop / 198];
  const std::vector<double> &to = shapes[(in_loop / 198 + (in_shape < 70 ? 0 : 1)) % 4];
  const double t = in_shape < 70 ? 0 : 2.0 * (in_shape - 70) / 256;
  const double yaw = 2 * pi * (n % 512) / 512;
  const double tilt = 2 * pi * 28 / 512;
  std::vector<std::array<double, 2>> places;
  for (int v = 0; v < vertices; ++v) {
    const auto at = [&](int axis) {
      return from[3 * v + axis] + (to[3 * v + axis] - from[3 * v + axis]) * t;
    };
    const double x = at(0), y = at(1), z = at(2);
    const double turned_x = x * std::cos(yaw) + z * std::sin(yaw);
    const double turned_z = z * std::cos(yaw) - x * std::sin(yaw);
    const double up = y * std::cos(tilt) - turned_z * std::sin(tilt);
    const double forward = y * std::sin(tilt) + turned_z * std::cos(tilt);
    places.push_back({160 + 360 * turned_x / (1600 - forward), 100 - 300 * up / (1600 - forward)});
  }
  return places;
}

// Each vertex's nearest pixel, or one of its eight neighbours, is drawn.
void expect_every_vertex_drawn(const std::vector<unsigned char> &picture, unsigned int n) {
  int missed = 0;
  const std::vector<std::array<double, 2>> places = exact_places(n);
  for (int v = 0; v < vertices; ++v) {
    const int px = static_cast<int>(std::lround(places[v][0]));
    const int py = static_cast<int>(std::lround(places[v][1]));
    ASSERT_TRUE(px >= 1 && px < width - 1 && py >= 1 && py < height - 1)
        << "vertex " << v << " falls at " << places[v][0] << ", " << places[v][1];
    bool drawn = false;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        drawn = drawn || picture[(py + dy) * width + px + dx] != 0;
      }
    }
    if (!drawn && ++missed <= 5) {
      ADD_FAILURE() << "frame " << n << ": nothing drawn within a pixel of vertex " << v << ", at "
                    << places[v][0] << ", " << places[v][1];
    }
  }
  EXPECT_EQ(missed, 0) << "vertices of frame " << n << " with no drawn pixel near";
}

class DosMorphFrame : public testing::TestWithParam<unsigned int> {};

// The frame as MORPH.COM drew it under DOSBox, or a skip where it could not.
pcx_picture dos_picture(unsigned int n) {
  std::string name = "F";
  name += std::to_string(n);
  name += ".PCX";
  const std::filesystem::path file = std::filesystem::path(DOS_FRAMES_DIR) / name;
  if (!std::filesystem::exists(file)) {
    return {};
  }
  return read_pcx(read_bytes(file));
}

#define SKIP_WITHOUT_DOS(picture)                                                                  \
  if ((picture).pixels.empty()) {                                                                  \
    GTEST_SKIP() << "no frames from DOSBox: they need bcc, bin86, elks-libc and dosbox";           \
  }

TEST_P(DosMorphFrame, DrawnUnderDosIsTheNativeDrawingPixelForPixel) {
  const pcx_picture dos = dos_picture(GetParam());
  SKIP_WITHOUT_DOS(dos);
  const native_frame native = draw_natively(GetParam());
  ASSERT_EQ(dos.width, width);
  ASSERT_EQ(dos.height, height);
  int differing = 0;
  for (int i = 0; i < width * height; ++i) {
    if (dos.pixels[i] != native.picture[i] && ++differing <= 5) {
      ADD_FAILURE() << "pixel " << i % width << ", " << i / width << ": DOS drew "
                    << int(dos.pixels[i]) << ", native " << int(native.picture[i]);
    }
  }
  EXPECT_EQ(differing, 0) << "pixels that differ";
  // The screen's palette, in VGA's 6 bits: the two wire entries in the
  // frame's colour, every other one black.
  for (int entry = 0; entry < 256; ++entry) {
    for (int channel = 0; channel < 3; ++channel) {
      const int expected = entry == 1 || entry == 2 ? native.made.colour[channel] : 0;
      EXPECT_EQ(dos.palette[3 * entry + channel] >> 2, expected)
          << "entry " << entry << ", channel " << channel;
    }
  }
}

TEST_P(DosMorphFrame, DrawnUnderDosHasEveryVertexWhereDoubleHasIt) {
  const pcx_picture dos = dos_picture(GetParam());
  SKIP_WITHOUT_DOS(dos);
  expect_every_vertex_drawn(dos.pixels, GetParam());
}

TEST_P(DosMorphFrame, DrawnNativelyHasEveryVertexWhereDoubleHasIt) {
  expect_every_vertex_drawn(draw_natively(GetParam()).picture, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Frames, DosMorphFrame, testing::ValuesIn(tested_frames));

} // namespace
