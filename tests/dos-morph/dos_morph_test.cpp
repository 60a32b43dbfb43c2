// MORPH.COM's frames. Its portable files, built natively, draw every frame of
// the loop on the screen with nothing left out; the frames and the runs of
// its loop it drew under DOSBox, read back from its PCX files, are pixel for
// pixel those files' frames, in the stated colours; and every vertex of a
// frame has a drawn pixel within one pixel of where a computation in double
// puts it, from the numbers in the headers' text and the schedule and camera
// that docs/dos-morph.md states.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pcx_reader.h"
#include "stated_frames.h"
#include "test_support.h"

namespace {

using namespace dos_morph;
using test_support::read_bytes;

// The frames drawn under DOSBox, and the runs of the loop (first frame,
// frames), as the build lists them.
constexpr unsigned int tested_frames[] = {DOS_MORPH_FRAMES};
struct loop_run {
  unsigned int start;
  unsigned int frames;
};
constexpr loop_run tested_runs[] = {DOS_MORPH_RUNS};

// The table's entries are the nearest integers to 16384 times the sine, all
// but a few of them; none is farther than 0.6 from it.
TEST(DosMorphSine, EveryEntryIsWithinSixTenthsOfTheSine) {
  const int *table = camera_sine;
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
    frame_make(&f, pixels.data(), n, program_tables);
    int expected = 21 + 17;
    const auto add_line = [&](const camera_point &a, const camera_point &b) {
      expected += std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
    };
    for (int v = 0; v < vertices; ++v) {
      const camera_point &p = f.grid[v];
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

// Each vertex's nearest pixel, or one of its eight neighbours, is drawn.
void expect_every_vertex_drawn(const std::vector<unsigned char> &picture, unsigned int n) {
  int missed = 0;
  const std::vector<std::array<double, 2>> places = stated_places(n, blend_rounding::none);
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

// A picture MORPH.COM saved under DOSBox, or a skip where it could not.
pcx_picture dos_picture(const std::string &name) {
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

// The screen is frame n as the portable files draw it natively, pixel for
// pixel, and its palette's two wire entries, in VGA's 6 bits, have the
// native frame's colour, every other one black.
void expect_native_drawing(const pcx_picture &dos, unsigned int n) {
  const native_frame native = draw_natively(n);
  ASSERT_EQ(dos.width, width);
  ASSERT_EQ(dos.height, height);
  int differing = 0;
  for (int i = 0; i < width * height; ++i) {
    if (dos.pixels[i] != native.picture[i] && ++differing <= 5) {
      ADD_FAILURE() << "frame " << n << ", pixel " << i % width << ", " << i / width
                    << ": DOS drew " << int(dos.pixels[i]) << ", native " << int(native.picture[i]);
    }
  }
  EXPECT_EQ(differing, 0) << "pixels that differ";
  for (int entry = 0; entry < 256; ++entry) {
    for (int channel = 0; channel < 3; ++channel) {
      const int expected = entry == 1 || entry == 2 ? native.made.colour[channel] : 0;
      EXPECT_EQ(dos.palette[3 * entry + channel] >> 2, expected)
          << "entry " << entry << ", channel " << channel;
    }
  }
}

// The file's palette, all 8 bits of each byte: the wire entries in frame n's
// stated colour widened to 8 bits, every other entry 0.
void expect_stated_palette(const pcx_picture &dos, unsigned int n) {
  const std::array<int, 3> colour = stated_colour(n);
  for (int entry = 0; entry < 256; ++entry) {
    for (int channel = 0; channel < 3; ++channel) {
      const int expected = entry == 1 || entry == 2 ? widened(colour[channel]) : 0;
      EXPECT_EQ(dos.palette[3 * entry + channel], expected)
          << "frame " << n << ", entry " << entry << ", channel " << channel;
    }
  }
}

class DosMorphFrame : public testing::TestWithParam<unsigned int> {};

// F<n>.PCX for frame n, L<i>.PCX for the i-th run.
std::string saved_file(char kind, unsigned int n) {
  std::string name(1, kind);
  name += std::to_string(n);
  name += ".PCX";
  return name;
}

TEST_P(DosMorphFrame, DrawnUnderDosIsTheNativeDrawingPixelForPixel) {
  const pcx_picture dos = dos_picture(saved_file('F', GetParam()));
  SKIP_WITHOUT_DOS(dos);
  expect_native_drawing(dos, GetParam());
}

TEST_P(DosMorphFrame, DrawnUnderDosHasTheStatedColourInAllEightBits) {
  const pcx_picture dos = dos_picture(saved_file('F', GetParam()));
  SKIP_WITHOUT_DOS(dos);
  expect_stated_palette(dos, GetParam());
}

TEST_P(DosMorphFrame, DrawnUnderDosHasEveryVertexWhereDoubleHasIt) {
  const pcx_picture dos = dos_picture(saved_file('F', GetParam()));
  SKIP_WITHOUT_DOS(dos);
  expect_every_vertex_drawn(dos.pixels, GetParam());
}

TEST_P(DosMorphFrame, DrawnNativelyHasEveryVertexWhereDoubleHasIt) {
  expect_every_vertex_drawn(draw_natively(GetParam()).picture, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Frames, DosMorphFrame, testing::ValuesIn(tested_frames));

// "MORPH n k": the loop run from frame n for k frames, drawing each and
// erasing the last as on screen, leaves on the screen the last frame alone,
// as the portable files draw it, in its stated colour. The runs go through
// each shape's hold and each blend's ends, and round the frame counter's
// wrap; run i left L<i>.PCX.
class DosMorphLoopRun : public testing::TestWithParam<int> {};

TEST_P(DosMorphLoopRun, LeavesTheNativeDrawingOfItsLastFrame) {
  const loop_run run = tested_runs[GetParam()];
  const pcx_picture dos = dos_picture(saved_file('L', static_cast<unsigned int>(GetParam())));
  SKIP_WITHOUT_DOS(dos);
  const unsigned int last = run.start + run.frames - 1;
  SCOPED_TRACE(testing::Message() << "MORPH " << run.start << " " << run.frames);
  expect_native_drawing(dos, last);
  expect_stated_palette(dos, last);
}

INSTANTIATE_TEST_SUITE_P(Runs, DosMorphLoopRun,
                         testing::Range(0, static_cast<int>(std::size(tested_runs))));

} // namespace
