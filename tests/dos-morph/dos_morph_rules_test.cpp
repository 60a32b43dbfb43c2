// The rules docs/dos-morph.md states for MORPH.COM's frames, each computed
// here in double from the rule alone and held against the portable files
// that draw them: the schedule, the depth reciprocals, where each vertex
// falls, Bresenham's lines, the colours and the PCX file's palette.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pcx_reader.h"
#include "stated_frames.h"

extern "C" {
#include "pcx.h"
#include "schedule.h"
}

namespace {

using namespace dos_morph;

enum shape { flat_grid, cylinder_shape, sphere_shape, torus_shape };

struct boundary {
  unsigned int frame;
  int from;
  int to;
  int t;
  int yaw;
};

// Each side of each boundary, worked out by hand from the rule: a shape is
// held for frames 0 to 69 of its 198, blended by 2 (frame - 70) at 70 to
// 197; the loop ends at 792 and the turn, a step a frame, at 512; both
// start again together at 50,688, and 50,688 + 17 is the flat grid turned
// 17 steps, as frame 17 is, where frame 792 + 17 has turned 297.
constexpr boundary boundaries[] = {
    {0, flat_grid, flat_grid, 0, 0},
    {17, flat_grid, flat_grid, 0, 17},
    {69, flat_grid, flat_grid, 0, 69},
    {70, flat_grid, cylinder_shape, 0, 70},
    {71, flat_grid, cylinder_shape, 2, 71},
    {134, flat_grid, cylinder_shape, 128, 134},
    {197, flat_grid, cylinder_shape, 254, 197},
    {198, cylinder_shape, cylinder_shape, 0, 198},
    {267, cylinder_shape, cylinder_shape, 0, 267},
    {268, cylinder_shape, sphere_shape, 0, 268},
    {395, cylinder_shape, sphere_shape, 254, 395},
    {396, sphere_shape, sphere_shape, 0, 396},
    {511, sphere_shape, torus_shape, 90, 511},
    {512, sphere_shape, torus_shape, 92, 0},
    {593, sphere_shape, torus_shape, 254, 81},
    {594, torus_shape, torus_shape, 0, 82},
    {664, torus_shape, flat_grid, 0, 152},
    {791, torus_shape, flat_grid, 254, 279},
    {792, flat_grid, flat_grid, 0, 280},
    {809, flat_grid, flat_grid, 0, 297},
    {50687, torus_shape, flat_grid, 254, 511},
    {50688, flat_grid, flat_grid, 0, 0},
    {50705, flat_grid, flat_grid, 0, 17},
    {65535, sphere_shape, torus_shape, 2 * (591 - 396 - 70), 511},
};

// A blend at t = 0 is its first shape, whichever comes next.
void expect_moment(const moment &m, const boundary &b) {
  EXPECT_EQ(m.from, b.from) << "frame " << b.frame;
  EXPECT_EQ(m.t, b.t) << "frame " << b.frame;
  if (b.t != 0) {
    EXPECT_EQ(m.to, b.to) << "frame " << b.frame;
  }
  EXPECT_EQ(m.yaw, b.yaw) << "frame " << b.frame;
}

TEST(DosMorphSchedule, EachBoundaryIsWhereTheRuleSetsIt) {
  for (const boundary &b : boundaries) {
    moment m{};
    schedule_moment(&m, b.frame);
    expect_moment(m, b);
  }
}

TEST(DosMorphSchedule, EveryFrameNumberFollowsTheRule) {
  for (unsigned int n = 0; n <= 65535; ++n) {
    const stated_moment stated = stated_schedule(n);
    moment m{};
    schedule_moment(&m, n);
    expect_moment(m, {n, stated.from, stated.to, stated.t, stated.yaw});
    if (HasFailure()) {
      return;
    }
  }
}

// The projection divides by no depth: each depth's reciprocal, 2^24 / depth
// rounded, is in a table made at build time.
TEST(DosMorphCamera, EachDepthsReciprocalIsTwoToThe24OverItRounded) {
  for (int depth = 1116; depth <= 2084; ++depth) {
    EXPECT_EQ(camera_reciprocal[depth - 1116], std::lround(16777216.0 / depth))
        << "depth " << depth;
  }
}

// Every vertex of every frame of the loop, and of each turn, lies within
// half a pixel, the last rounding, plus the 0.29 of a pixel that the
// integers' other roundings may add, of where double puts the blend's
// coordinates (those the blend's rule rounds toward zero).
TEST(DosMorphCamera, EveryVertexIsWithinTheStatedErrorOfDouble) {
  constexpr double bound = 0.5 + 0.29;
  double worst = 0;
  for (unsigned int n = 0; n < 50688; ++n) {
    const native_frame drawn = draw_natively(n);
    const std::vector<std::array<double, 2>> places = stated_places(n, blend_rounding::toward_zero);
    for (int v = 0; v < vertices; ++v) {
      const double across = std::abs(drawn.made.grid[v].x - places[v][0]);
      const double down = std::abs(drawn.made.grid[v].y - places[v][1]);
      worst = std::max({worst, across, down});
      ASSERT_TRUE(across <= bound && down <= bound)
          << "frame " << n << ", vertex " << v << ": at " << drawn.made.grid[v].x << ", "
          << drawn.made.grid[v].y << ", double puts it at " << places[v][0] << ", " << places[v][1];
    }
  }
  RecordProperty("worst_error_in_thousandths", static_cast<int>(worst * 1000));
}

// Bresenham's rule: a line lights one pixel for each step along its longer
// axis, both ends included, each the pixel nearest the true line across
// it; where the line passes halfway between two, the one nearer its start.
void paint_stated_line(std::vector<unsigned char> &picture, const camera_point &a,
                       const camera_point &b) {
  const int dx = b.x - a.x;
  const int dy = b.y - a.y;
  const int along = std::max(std::abs(dx), std::abs(dy));
  for (int i = 0; i <= along; ++i) {
    const auto nearest = [&](int start, int change) {
      if (along == 0) {
        return start;
      }
      const double offset = std::abs(change) * static_cast<double>(i) / along;
      const int pixels = static_cast<int>(std::ceil(offset - 0.5));
      return start + (change < 0 ? -pixels : pixels);
    };
    picture[nearest(a.y, dy) * width + nearest(a.x, dx)] = 1;
  }
}

TEST(DosMorphLines, EveryLineIsBresenhamsBetweenItsEnds) {
  for (unsigned int n = 0; n < 792 + 512; ++n) {
    const native_frame drawn = draw_natively(n);
    std::vector<unsigned char> stated(width * height, 0);
    for (int v = 0; v < vertices; ++v) {
      if (v % 21 != 20) {
        paint_stated_line(stated, drawn.made.grid[v], drawn.made.grid[v + 1]);
      }
      if (v + 21 < vertices) {
        paint_stated_line(stated, drawn.made.grid[v], drawn.made.grid[v + 21]);
      }
    }
    int differing = 0;
    for (int i = 0; i < width * height; ++i) {
      differing += (drawn.picture[i] != 0) != (stated[i] != 0);
    }
    ASSERT_EQ(differing, 0) << "frame " << n << ": pixels lit otherwise than Bresenham's rule";
  }
}

// The colours docs/dos-morph.md gives, in VGA's 6 bits a channel, each held
// shape's own.
TEST(DosMorphColour, EachShapeHeldHasItsStatedColour) {
  const struct {
    unsigned int frame;
    std::array<int, 3> colour;
  } held[] = {{0, {20, 38, 63}}, {198, {16, 63, 44}}, {396, {63, 29, 16}}, {594, {46, 27, 63}}};
  for (const auto &shape : held) {
    for (unsigned int n = shape.frame; n < shape.frame + 70; ++n) {
      const frame made = draw_natively(n).made;
      for (int channel = 0; channel < 3; ++channel) {
        EXPECT_EQ(made.colour[channel], shape.colour[channel])
            << "frame " << n << ", channel " << channel;
      }
    }
  }
}

// Through each blend the colour flows as the vertices do.
TEST(DosMorphColour, EveryFrameOfTheLoopHasItsStatedColour) {
  for (unsigned int n = 0; n < 792; ++n) {
    const frame made = draw_natively(n).made;
    const std::array<int, 3> colour = stated_colour(n);
    for (int channel = 0; channel < 3; ++channel) {
      ASSERT_EQ(made.colour[channel], colour[channel]) << "frame " << n << ", channel " << channel;
    }
  }
}

// A PCX file from the writer, read back by the tests' own reader: a frame's
// picture, and a palette of every 6-bit value in the file's 8 bits, 4v +
// v / 16, so that 0 is 0 and 63 is 255.
TEST(DosMorphPcx, APictureAndItsPaletteReadBackAsStated) {
  const native_frame drawn = draw_natively(134);
  std::array<unsigned char, 768> palette{};
  for (int i = 0; i < 768; ++i) {
    palette[i] = static_cast<unsigned char>(i % 64);
  }
  const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::tmpfile(), std::fclose);
  ASSERT_NE(file, nullptr);
  pcx_write_header(file.get());
  for (int y = 0; y < height; ++y) {
    pcx_write_row(file.get(), &drawn.picture[y * width]);
  }
  pcx_write_palette(file.get(), palette.data());
  std::string bytes(static_cast<std::size_t>(std::ftell(file.get())), '\0');
  std::rewind(file.get());
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
  const pcx_picture read = read_pcx(bytes);
  EXPECT_EQ(read.width, width);
  EXPECT_EQ(read.height, height);
  EXPECT_EQ(read.pixels, drawn.picture);
  for (int i = 0; i < 768; ++i) {
    EXPECT_EQ(read.palette[i],
              static_cast<int>(std::lround(4 * (i % 64) + std::floor((i % 64) / 16.0))))
        << "a channel of " << i % 64;
  }
  EXPECT_EQ(read.palette[63], 255);
}

} // namespace
