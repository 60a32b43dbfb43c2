// MORPH.ROM's frames, as its portable files and the camera make them for the
// cartridge, against what docs/msx-morph.md says they show, computed here
// apart from them: the loop's pace (each shape held 8 frames, then blended
// into the next in 32 frames of 8 steps, the turn 8 of 512 steps a frame),
// the shapes' colours blended by morph/'s documented rule, and each
// vertex's place by the camera in double (tests/camera/camera_model.h) on
// screen 5: centre 128, 106, focal lengths 256 across and 290 down. The
// frames the cartridge shows are held to these, pixel for pixel, by the
// msx_morph.frame tests.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

extern "C" {
#include "frame.h"
}

#include "camera_model.h"
#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

namespace {

constexpr camera_model::screen screen5{128, 106, 256, 290};
constexpr int hold_frames = 8;
constexpr int blend_frames = 32;
constexpr int blend_step = 8;
constexpr int yaw_step = 8;
constexpr int shapes = 4;
constexpr unsigned int period = 320;
// Blue, green, orange and violet, in the V9938's 3 bits a channel.
constexpr std::array<std::array<int, 3>, shapes> colours{
    {{2, 4, 7}, {2, 7, 5}, {7, 3, 2}, {5, 3, 7}}};
const std::array<const short *, shapes> tables{flat, cylinder, sphere, torus};

struct moment {
  int from;
  int to;
  int t;
  int yaw;
};

moment documented(unsigned int n) {
  const int in_loop = static_cast<int>(n % (shapes * (hold_frames + blend_frames)));
  const int shape = in_loop / (hold_frames + blend_frames);
  const int in_shape = in_loop % (hold_frames + blend_frames);
  const int yaw = static_cast<int>(n * yaw_step % 512);
  if (in_shape < hold_frames) {
    return {shape, shape, 0, yaw};
  }
  return {shape, (shape + 1) % shapes, (in_shape - hold_frames) * blend_step, yaw};
}

// morph/'s rule: from + (to - from) t / 256, the quotient toward zero.
int blended(int from, int to, int t) {
  return from + (to - from) * t / 256;
}

TEST(MsxMorphModel, EveryFramesColourIsTheShapesColoursBlended) {
  for (unsigned int n = 0; n < period; ++n) {
    const moment m = documented(n);
    static frame f;
    frame_make(&f, n, tables.data());
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_EQ(
          +f.colour[channel],
          blended(colours[static_cast<std::size_t>(m.from)][static_cast<std::size_t>(channel)],
                  colours[static_cast<std::size_t>(m.to)][static_cast<std::size_t>(channel)], m.t))
          << "frame " << n << ", channel " << channel;
    }
  }
}

TEST(MsxMorphModel, EveryVertexWithinOnePixelOfTheCameraInDouble) {
  double worst = 0;
  int misses = 0;
  for (unsigned int n = 0; n < period; ++n) {
    const moment m = documented(n);
    static frame f;
    frame_make(&f, n, tables.data());
    const short *from = tables[static_cast<std::size_t>(m.from)];
    const short *to = tables[static_cast<std::size_t>(m.to)];
    for (int v = 0; v < VERTEX_TABLES_VERTICES; ++v) {
      std::array<double, 3> xyz{};
      for (int axis = 0; axis < 3; ++axis) {
        xyz[static_cast<std::size_t>(axis)] = blended(from[3 * v + axis], to[3 * v + axis], m.t);
      }
      const camera_model::place real =
          camera_model::project(screen5, xyz[0], xyz[1], xyz[2], m.yaw);
      const camera_point &p = f.grid[v];
      const double off = std::max(std::abs(p.x - real.x), std::abs(p.y - real.y));
      worst = std::max(worst, off);
      if (off > 1.0 && ++misses <= 5) {
        ADD_FAILURE() << "frame " << n << ", vertex " << v << ": (" << +p.x << ", " << +p.y
                      << ") for (" << real.x << ", " << real.y << ")";
      }
    }
  }
  EXPECT_EQ(misses, 0);
  RecordProperty("worst_pixels", std::to_string(worst));
}

// The cartridge makes its frames in order by the walk: twice round, so that
// each blend's walk is started again after the wrap, every blended
// coordinate is morph/'s rule at the documented t, and every frame's places
// are those of the frame made on its own.
TEST(MsxMorphModel, FramesWalkedInOrderAreTheDocumentedBlends) {
  static frame walked;
  static frame alone;
  static long rooms[FRAME_WALK_PARTS][FRAME_WALK_LONGS];
  int misses = 0;
  for (unsigned int k = 0; k < 2 * period; ++k) {
    const unsigned int n = k % period;
    const moment m = documented(n);
    frame_walk(&walked, rooms, n, tables.data());
    frame_make(&alone, n, tables.data());
    const short *from = tables[static_cast<std::size_t>(m.from)];
    const short *to = tables[static_cast<std::size_t>(m.to)];
    for (int i = 0; m.from != m.to && i < VERTEX_TABLES_LENGTH; ++i) {
      const int expected = blended(from[i], to[i], m.t);
      if (walked.blend[i] != expected && ++misses <= 5) {
        ADD_FAILURE() << "frame " << n << ", coordinate " << i << ": " << walked.blend[i] << " for "
                      << expected;
      }
    }
    for (int v = 0; v < VERTEX_TABLES_VERTICES; ++v) {
      if ((walked.grid[v].x != alone.grid[v].x || walked.grid[v].y != alone.grid[v].y) &&
          ++misses <= 5) {
        ADD_FAILURE() << "frame " << n << ", vertex " << v << " placed apart from its frame alone";
      }
    }
    for (int channel = 0; channel < 3; ++channel) {
      EXPECT_EQ(walked.colour[channel], alone.colour[channel]) << "frame " << n;
    }
  }
  EXPECT_EQ(misses, 0);
}

} // namespace
