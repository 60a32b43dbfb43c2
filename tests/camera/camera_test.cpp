// The camera of one screen at one precision, both given by the build,
// against the camera in double (camera_model.h): every vertex of every
// frame of the loop, and of each shape at every step of the turn, within one
// pixel of the real numbers, and on the screen.
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include "camera.h"
#include "morph.h"
#include "schedule.h"
#include "vertex_tables.h"
}

#include "camera_model.h"
#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

namespace {

// The screen as the build gave it to the camera's tables, read apart from
// what they made.
constexpr camera_model::screen screen{SCREEN_CENTRE_X, SCREEN_CENTRE_Y, SCREEN_FOCAL_X,
                                      SCREEN_FOCAL_Y};
constexpr int vertices = VERTEX_TABLES_VERTICES;

struct frame {
  std::vector<short> shape;
  int yaw;
};

// The loop's frames, then each shape held at every step of the turn.
std::vector<frame> frames() {
  const short *const tables[SHAPE_COUNT] = {flat, cylinder, sphere, torus};
  std::vector<frame> all;
  for (unsigned int n = 0; n < LOOP_FRAMES; ++n) {
    moment m{};
    schedule_moment(&m, n);
    frame f{std::vector<short>(VERTEX_TABLES_LENGTH), m.yaw};
    morph_table(f.shape.data(), tables[m.from], tables[m.to], VERTEX_TABLES_LENGTH, m.t);
    all.push_back(std::move(f));
  }
  for (const short *table : tables) {
    for (int yaw = 0; yaw < camera_model::steps; ++yaw) {
      all.push_back({std::vector<short>(table, table + VERTEX_TABLES_LENGTH), yaw});
    }
  }
  return all;
}

std::vector<camera_point> projected(const frame &f) {
  std::vector<camera_point> points(vertices);
  camera_project(points.data(), f.shape.data(), vertices, static_cast<unsigned int>(f.yaw));
  return points;
}

TEST(Camera, EveryVertexWithinOnePixelOfTheRealNumbers) {
  double worst = 0;
  int misses = 0;
  for (const frame &f : frames()) {
    const std::vector<camera_point> points = projected(f);
    for (int n = 0; n < vertices; ++n) {
      const auto *xyz = &f.shape[static_cast<std::size_t>(3 * n)];
      const camera_model::place real = camera_model::project(screen, xyz[0], xyz[1], xyz[2], f.yaw);
      const double off = std::max(std::abs(points[static_cast<std::size_t>(n)].x - real.x),
                                  std::abs(points[static_cast<std::size_t>(n)].y - real.y));
      worst = std::max(worst, off);
      if (off > 1.0 && ++misses <= 5) {
        ADD_FAILURE() << "vertex " << n << " at yaw " << f.yaw << ": ("
                      << +points[static_cast<std::size_t>(n)].x << ", "
                      << +points[static_cast<std::size_t>(n)].y << ") for (" << real.x << ", "
                      << real.y << ")";
      }
    }
  }
  EXPECT_EQ(misses, 0);
  RecordProperty("worst_pixels", std::to_string(worst));
}

TEST(Camera, EveryVertexOnTheScreen) {
  int tallest = 0;
  for (const frame &f : frames()) {
    int top = SCREEN_HEIGHT;
    int bottom = -1;
    for (const camera_point &p : projected(f)) {
      ASSERT_LT(+p.x, SCREEN_WIDTH);
      ASSERT_LT(+p.y, SCREEN_HEIGHT);
      ASSERT_GE(+p.x, 0);
      ASSERT_GE(+p.y, 0);
      top = std::min(top, +p.y);
      bottom = std::max(bottom, +p.y);
    }
    tallest = std::max(tallest, bottom - top + 1);
  }
  // Where the build asks for it, the loop's tallest frame takes that many
  // rows or more.
  EXPECT_GE(tallest, SCREEN_TALLEST_AT_LEAST);
}

// One vertex at a time and the whole shape in one call give the same places.
TEST(Camera, OneVertexAtATimeAsAWholeShape) {
  for (const frame &f : frames()) {
    const std::vector<camera_point> points = projected(f);
    camera_yaw turn{};
    camera_turn(&turn, static_cast<unsigned int>(f.yaw + camera_model::steps));
    for (int n = 0; n < vertices; ++n) {
      const auto *xyz = &f.shape[static_cast<std::size_t>(3 * n)];
      camera_point p{};
      camera_vertex(&p, xyz[0], xyz[1], xyz[2], &turn);
      ASSERT_EQ(+p.x, +points[static_cast<std::size_t>(n)].x) << "vertex " << n;
      ASSERT_EQ(+p.y, +points[static_cast<std::size_t>(n)].y) << "vertex " << n;
    }
  }
}

} // namespace
