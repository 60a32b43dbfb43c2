// The preview picture, written by the preview program before this test runs
// (xmllint checks separately that it is well-formed XML): everything it draws
// lies inside its viewBox.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using test_support::read_bytes;

struct box {
  double x, y, width, height;
};

box view_box(const std::string &svg) {
  const std::regex pattern(R"re(viewBox="([-0-9.]+) ([-0-9.]+) ([-0-9.]+) ([-0-9.]+)")re");
  std::smatch m;
  if (!std::regex_search(svg, m, pattern)) {
    ADD_FAILURE() << "no viewBox";
    return {0, 0, 0, 0};
  }
  return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])};
}

struct drawn_point {
  double x, y;
};

// Every point of every polyline, and the anchor of every text.
std::vector<drawn_point> drawn_points(const std::string &svg) {
  std::vector<drawn_point> points;
  const std::regex polyline(R"re(<polyline[^>]* points="([^"]*)")re");
  for (std::sregex_iterator it(svg.begin(), svg.end(), polyline), end; it != end; ++it) {
    std::istringstream in((*it)[1].str());
    double x = 0, y = 0;
    char comma = 0;
    while (in >> x >> comma >> y) {
      EXPECT_EQ(comma, ',');
      points.push_back({x, y});
    }
  }
  const std::regex text(R"re(<text x="([-0-9.]+)" y="([-0-9.]+)")re");
  for (std::sregex_iterator it(svg.begin(), svg.end(), text), end; it != end; ++it) {
    points.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
  }
  return points;
}

TEST(Preview, DrawsEverythingInsideItsViewBox) {
  const std::string svg = read_bytes(PREVIEW_SVG);
  const box b = view_box(svg);
  ASSERT_GT(b.width, 0);
  ASSERT_GT(b.height, 0);
  const std::vector<drawn_point> points = drawn_points(svg);
  // Four shapes and the frames between them, each a full grid drawn twice.
  ASSERT_GE(points.size(), 4u * 2 * 357);
  for (const drawn_point &p : points) {
    EXPECT_TRUE(p.x >= b.x && p.x <= b.x + b.width && p.y >= b.y && p.y <= b.y + b.height)
        << "(" << p.x << ", " << p.y << ") lies outside the viewBox";
  }
}

} // namespace
