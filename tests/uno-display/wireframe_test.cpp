// wireframe/'s drawing held against its rules, each worked out here apart
// from the code: the edges of the grid, the sine and Bresenham's lines into
// the page layout (the camera's are tests/camera's).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include "edges.h"
#include "pages.h"
#include "sine.h"
}

namespace {

constexpr double pi = 3.14159265358979323846;

TEST(WireframeEdges, ChainsJoinEachVertexToItsRightAndLowerNeighbours) {
  std::set<std::pair<int, int>> rule;
  for (int row = 0; row < 17; ++row) {
    for (int column = 0; column < 21; ++column) {
      const int n = 21 * row + column;
      if (column < 20) {
        rule.insert({n, n + 1});
      }
      if (row < 16) {
        rule.insert({n, n + 21});
      }
    }
  }
  std::multiset<std::pair<int, int>> drawn;
  for (const wireframe_chain_kind &kind : wireframe_chains) {
    for (int chain = 0; chain < kind.chains; ++chain) {
      for (int link = 0; link < kind.links; ++link) {
        const int n = chain * kind.chain_step + link * kind.link_step;
        drawn.insert({n, n + kind.link_step});
      }
    }
  }
  EXPECT_EQ(rule.size(), 676u);
  EXPECT_EQ(drawn.size(), rule.size());
  const std::set<std::pair<int, int>> distinct(drawn.begin(), drawn.end());
  EXPECT_EQ(distinct, rule);
  EXPECT_EQ(WIREFRAME_EDGES, 676);
}

TEST(WireframeSine, EachStepWithinSixTenthsOfAUnitOfTheTrueSine) {
  for (unsigned int k = 0; k < 2 * SINE_STEPS; ++k) {
    EXPECT_NEAR(sine_at(k), 16384.0 * std::sin(2 * pi * k / 512), 0.6) << "step " << k;
  }
}

// The pixels set in a picture, as (x, y).
std::set<std::pair<int, int>> pixels_of(const unsigned char *pages) {
  std::set<std::pair<int, int>> set;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 128; ++x) {
      if (pages[(y / 8) * 128 + x] >> (y % 8) & 1) {
        set.insert({x, y});
      }
    }
  }
  return set;
}

struct line_case {
  int x0, y0, x1, y1;
};

// Every octant, both ways along each, the axes, a point, lines across page
// boundaries and the picture's corners.
constexpr line_case lines[] = {
    {10, 10, 10, 10},   {0, 0, 127, 0},   {127, 63, 0, 63}, {5, 0, 5, 63},   {6, 63, 6, 0},
    {0, 0, 127, 63},    {127, 63, 0, 0},  {0, 63, 127, 0},  {127, 0, 0, 63}, {20, 5, 60, 17},
    {60, 17, 20, 5},    {20, 17, 60, 5},  {60, 5, 20, 17},  {30, 2, 41, 60}, {41, 60, 30, 2},
    {41, 2, 30, 60},    {30, 60, 41, 2},  {64, 7, 65, 8},   {64, 8, 65, 7},  {3, 15, 9, 16},
    {100, 31, 101, 40}, {50, 40, 50, 41}, {77, 23, 78, 23}};

TEST(WireframePages, EachLineIsOnePixelAStepNearestTheTrueLineBothEndsIncluded) {
  for (const line_case &l : lines) {
    unsigned char pages[PAGES_BYTES] = {};
    pages_line(pages, static_cast<unsigned char>(l.x0), static_cast<unsigned char>(l.y0),
               static_cast<unsigned char>(l.x1), static_cast<unsigned char>(l.y1));
    const auto set = pixels_of(pages);
    const int dx = std::abs(l.x1 - l.x0);
    const int dy = std::abs(l.y1 - l.y0);
    const bool along_x = dx >= dy;
    const int steps = std::max(dx, dy);
    const auto where = "line " + std::to_string(l.x0) + "," + std::to_string(l.y0) + " to " +
                       std::to_string(l.x1) + "," + std::to_string(l.y1);
    EXPECT_EQ(set.size(), static_cast<size_t>(steps + 1)) << where;
    EXPECT_TRUE(set.count({l.x0, l.y0})) << where;
    EXPECT_TRUE(set.count({l.x1, l.y1})) << where;
    std::set<int> along;
    for (const auto &[x, y] : set) {
      const int major = along_x ? x : y;
      const int minor = along_x ? y : x;
      const double t = steps == 0 ? 0
                                  : double(major - (along_x ? l.x0 : l.y0)) /
                                        ((along_x ? l.x1 : l.y1) - (along_x ? l.x0 : l.y0));
      const double ideal =
          (along_x ? l.y0 : l.x0) + t * ((along_x ? l.y1 : l.x1) - (along_x ? l.y0 : l.x0));
      EXPECT_LE(std::abs(minor - ideal), 0.5) << where << ": pixel " << x << "," << y;
      along.insert(major);
    }
    EXPECT_EQ(along.size(), set.size()) << where << ": two pixels on one step";
  }
}

TEST(WireframePages, ExtentsAreEachPagesFirstAndLastColumnDrawn) {
  unsigned char pages[PAGES_BYTES] = {};
  pages_line(pages, 10, 3, 40, 3);
  pages_line(pages, 127, 8, 127, 20);
  pages_line(pages, 0, 63, 0, 63);
  unsigned char first[PAGES_COUNT];
  unsigned char last[PAGES_COUNT];
  pages_extents(pages, first, last);
  const int want_first[PAGES_COUNT] = {10, 127, 127, 128, 128, 128, 128, 0};
  const int want_last[PAGES_COUNT] = {40, 127, 127, 0, 0, 0, 0, 0};
  for (int p = 0; p < PAGES_COUNT; ++p) {
    EXPECT_EQ(first[p], want_first[p]) << "page " << p;
    EXPECT_EQ(last[p], want_last[p]) << "page " << p;
  }
}

} // namespace
