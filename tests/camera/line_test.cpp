// wireframe/line.c's rule held against the rule worked out here in double:
// every line between two points of a box of 11 x 11 pixels, each way,
// lights one pixel a step along its longer axis, in order from its start,
// each the nearest to the true line across it, halves towards the start;
// and the Uno's pages lines light the pixels of the rule drawn from the
// line's left end, or its top one where it is steeper than 45 degrees.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include "line.h"
#include "pages.h"
}

namespace {

using pixels = std::vector<std::pair<int, int>>;

void plot(void *screen, int x, int y) {
  static_cast<pixels *>(screen)->push_back({x, y});
}

pixels stated_line(int x0, int y0, int x1, int y1) {
  const int along = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  const auto nearest = [&](int start, int change, int i) {
    if (along == 0) {
      return start;
    }
    const double offset = std::abs(change) * static_cast<double>(i) / along;
    const int steps = static_cast<int>(std::ceil(offset - 0.5));
    return start + (change < 0 ? -steps : steps);
  };
  pixels line;
  for (int i = 0; i <= along; ++i) {
    line.push_back({nearest(x0, x1 - x0, i), nearest(y0, y1 - y0, i)});
  }
  return line;
}

constexpr int box = 11;
// Where the box sits on the Uno's picture: across a page's boundary.
constexpr int left = 40;
constexpr int top = 3;

TEST(LineRule, EveryLineInABoxIsTheStatedRuleInOrder) {
  for (int a = 0; a < box * box; ++a) {
    for (int b = 0; b < box * box; ++b) {
      const int x0 = a % box, y0 = a / box, x1 = b % box, y1 = b / box;
      pixels drawn;
      line_draw(&drawn, x0, y0, x1, y1, plot);
      ASSERT_EQ(drawn, stated_line(x0, y0, x1, y1))
          << "line " << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
  }
}

TEST(LineRule, ALongLineIsTheStatedRule) {
  pixels drawn;
  line_draw(&drawn, 319, 0, 0, 199, plot);
  EXPECT_EQ(drawn, stated_line(319, 0, 0, 199));
}

TEST(LineRule, ThePagesLinesAreTheRuleFromTheLeftOrTheTop) {
  for (int a = 0; a < box * box; ++a) {
    for (int b = 0; b < box * box; ++b) {
      const int x0 = left + a % box, y0 = top + a / box, x1 = left + b % box, y1 = top + b / box;
      std::vector<unsigned char> pages(PAGES_BYTES, 0);
      pages_line(pages.data(), static_cast<unsigned char>(x0), static_cast<unsigned char>(y0),
                 static_cast<unsigned char>(x1), static_cast<unsigned char>(y1));
      std::set<std::pair<int, int>> lit;
      for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < PAGES_WIDTH; ++x) {
          if (pages[static_cast<std::size_t>(y / 8 * PAGES_WIDTH + x)] >> (y % 8) & 1) {
            lit.insert({x, y});
          }
        }
      }
      const bool along_x = std::abs(x1 - x0) >= std::abs(y1 - y0);
      const bool turned = along_x ? x1 < x0 : y1 < y0;
      pixels drawn;
      if (turned) {
        line_draw(&drawn, x1, y1, x0, y0, plot);
      } else {
        line_draw(&drawn, x0, y0, x1, y1, plot);
      }
      const std::set<std::pair<int, int>> rule(drawn.begin(), drawn.end());
      ASSERT_EQ(lit, rule) << "line " << x0 << "," << y0 << " to " << x1 << "," << y1;
    }
  }
}

} // namespace
