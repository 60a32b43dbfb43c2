// The frames examples/own-screen drew, read from its pictures, against the
// same frames computed apart from the program: the blend of the loop's
// schedule, from + (to - from) * t / 256 toward zero, seen by the camera in
// double (camera_model.h), and the grid's edges, each vertex to its right
// and lower neighbours.
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include "schedule.h"
}

#include "camera_model.h"
#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

namespace {

constexpr camera_model::screen screen{SCREEN_CENTRE_X, SCREEN_CENTRE_Y, SCREEN_FOCAL_X,
                                      SCREEN_FOCAL_Y};
constexpr int width = SCREEN_WIDTH;
constexpr int height = SCREEN_HEIGHT;
constexpr int rows = 17;
constexpr int columns = 21;
// A vertex drawn within one pixel of its real place lights its pixel; a
// line's pixels lie within half a pixel of the line between the drawn ends,
// so within two of the real edge across and along it.
constexpr double near_edge = 2.0;

struct picture {
  bool read = false;
  std::vector<unsigned char> pixels;
  bool lit(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height &&
           pixels[static_cast<std::size_t>(y * width + x)] != 0;
  }
};

picture read_picture(unsigned int frame) {
  std::ifstream in(std::string(FRAMES_DIR) + "/frame_" + std::to_string(frame) + ".pgm",
                   std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string header =
      "P5\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
  picture p;
  if (bytes.size() != header.size() + width * height || bytes.compare(0, header.size(), header)) {
    return p;
  }
  p.read = true;
  p.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(header.size()), bytes.end());
  return p;
}

// Each vertex's real place in frame n of the loop.
std::vector<camera_model::place> real_places(unsigned int frame) {
  const std::array<const short *, 4> tables{flat, cylinder, sphere, torus};
  moment m{};
  schedule_moment(&m, frame);
  std::vector<camera_model::place> places;
  for (int n = 0; n < rows * columns; ++n) {
    std::array<int, 3> xyz{};
    for (int i = 0; i < 3; ++i) {
      const int from = tables[static_cast<std::size_t>(m.from)][3 * n + i];
      const int to = tables[static_cast<std::size_t>(m.to)][3 * n + i];
      xyz[static_cast<std::size_t>(i)] = from + (to - from) * m.t / 256;
    }
    places.push_back(camera_model::project(screen, xyz[0], xyz[1], xyz[2], m.yaw));
  }
  return places;
}

struct edge {
  int from;
  int to;
};

std::vector<edge> grid_edges() {
  std::vector<edge> edges;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const int n = row * columns + column;
      if (column + 1 < columns) {
        edges.push_back({n, n + 1});
      }
      if (row + 1 < rows) {
        edges.push_back({n, n + columns});
      }
    }
  }
  return edges;
}

double distance_to(const camera_model::place &a, const camera_model::place &b, double x, double y) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  const double f =
      length == 0 ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length, 0.0, 1.0);
  return std::hypot(a.x + f * dx - x, a.y + f * dy - y);
}

bool lit_within(const picture &p, double x, double y, double reach) {
  for (int py = static_cast<int>(std::ceil(y - reach)); py <= std::floor(y + reach); ++py) {
    for (int px = static_cast<int>(std::ceil(x - reach)); px <= std::floor(x + reach); ++px) {
      if (p.lit(px, py)) {
        return true;
      }
    }
  }
  return false;
}

class DrawnFrame : public testing::TestWithParam<unsigned int> {};

TEST_P(DrawnFrame, AsTheCameraInDoubleSeesIt) {
  const unsigned int frame = GetParam();
  const picture p = read_picture(frame);
  ASSERT_TRUE(p.read) << "frame " << frame << ": no PGM of " << width << " x " << height;
  const std::vector<camera_model::place> places = real_places(frame);
  const std::vector<edge> edges = grid_edges();
  int misses = 0;

  // Every vertex on a lit pixel within one pixel of its real place.
  for (std::size_t n = 0; n < places.size(); ++n) {
    if (!lit_within(p, places[n].x, places[n].y, 1.0) && ++misses <= 5) {
      ADD_FAILURE() << "vertex " << n << ": nothing lit within a pixel of (" << places[n].x << ", "
                    << places[n].y << ")";
    }
  }
  // Every edge drawn along its whole length, a point for each pixel of it.
  for (const edge &e : edges) {
    const camera_model::place &a = places[static_cast<std::size_t>(e.from)];
    const camera_model::place &b = places[static_cast<std::size_t>(e.to)];
    const int points = 1 + static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y)));
    for (int i = 0; i <= points; ++i) {
      const double f = static_cast<double>(i) / points;
      const double x = a.x + f * (b.x - a.x);
      const double y = a.y + f * (b.y - a.y);
      if (!lit_within(p, x, y, near_edge) && ++misses <= 5) {
        ADD_FAILURE() << "edge " << e.from << "-" << e.to << ": nothing lit near (" << x << ", "
                      << y << ")";
      }
    }
  }
  // And nothing lit away from the edges.
  int lit = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!p.lit(x, y)) {
        continue;
      }
      ++lit;
      const bool on_an_edge = std::any_of(edges.begin(), edges.end(), [&](const edge &e) {
        return distance_to(places[static_cast<std::size_t>(e.from)],
                           places[static_cast<std::size_t>(e.to)], x, y) <= near_edge;
      });
      if (!on_an_edge && ++misses <= 5) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") lit on no edge";
      }
    }
  }
  EXPECT_GT(lit, 0);
  EXPECT_EQ(misses, 0);
}

INSTANTIATE_TEST_SUITE_P(Frames, DrawnFrame, testing::Values(FRAMES));

} // namespace
