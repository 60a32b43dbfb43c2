// The preview picture, written by the preview program before this test runs
// (xmllint checks separately that it is well-formed XML): everything it draws,
// in every key frame of its animation, lies inside its viewBox, and its
// animation is one a browser plays as a single grid in a seamless loop.
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using test_support::read_bytes;

// A start tag: the element's name, its attributes as written, and the index
// of the tag of the element that holds it (none for the root).
struct tag {
  std::string name;
  std::string attributes;
  std::optional<std::size_t> parent;
};

// The document's start tags in order. The picture has no comments, CDATA or
// '>' inside attribute values, which well-formed XML would allow.
std::vector<tag> start_tags(const std::string &svg) {
  std::vector<tag> tags;
  std::vector<std::size_t> open;
  for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    const std::size_t end = svg.find('>', at);
    std::string inside = svg.substr(at + 1, end - at - 1);
    if (inside.empty() || inside[0] == '?' || inside[0] == '!') {
      continue;
    }
    if (inside[0] == '/') {
      open.pop_back();
      continue;
    }
    const bool empty = inside.back() == '/';
    if (empty) {
      inside.pop_back();
    }
    const std::size_t name_end = std::min(inside.find_first_of(" \t\r\n"), inside.size());
    tags.push_back({inside.substr(0, name_end), inside.substr(name_end),
                    open.empty() ? std::nullopt : std::optional(open.back())});
    if (!empty) {
      open.push_back(tags.size() - 1);
    }
  }
  return tags;
}

std::optional<std::string> attribute(const tag &t, const std::string &name) {
  const std::string key = " " + name + "=\"";
  const std::size_t at = t.attributes.find(key);
  if (at == std::string::npos) {
    return std::nullopt;
  }
  const std::size_t start = at + key.size();
  return t.attributes.substr(start, t.attributes.find('"', start) - start);
}

std::vector<std::string> split(const std::string &text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) {
    parts.push_back(part);
  }
  return parts;
}

struct drawn_point {
  double x, y;
};

std::vector<drawn_point> parse_points(const std::string &text) {
  std::vector<drawn_point> points;
  std::istringstream in(text);
  double x = 0, y = 0;
  char comma = 0;
  while (in >> x >> comma >> y) {
    EXPECT_EQ(comma, ',') << "in points \"" << text.substr(0, 40) << "...\"";
    points.push_back({x, y});
  }
  return points;
}

bool is_points_animation(const tag &t) {
  return t.name == "animate" && attribute(t, "attributeName") == "points";
}

struct picture {
  std::string svg = read_bytes(PREVIEW_SVG);
  std::vector<tag> tags = start_tags(svg);
};

TEST(Preview, DrawsEverythingInsideItsViewBoxInEveryKeyFrame) {
  const picture p;
  ASSERT_FALSE(p.tags.empty());
  ASSERT_EQ(p.tags[0].name, "svg");
  const std::vector<std::string> box = split(attribute(p.tags[0], "viewBox").value_or(""), ' ');
  ASSERT_EQ(box.size(), 4u);
  const double x0 = std::stod(box[0]), y0 = std::stod(box[1]);
  const double x1 = x0 + std::stod(box[2]), y1 = y0 + std::stod(box[3]);
  ASSERT_GT(x1, x0);
  ASSERT_GT(y1, y0);

  std::vector<drawn_point> points;
  std::size_t key_frame_points = 0;
  for (const tag &t : p.tags) {
    if (t.name == "polyline") {
      for (const drawn_point &q : parse_points(attribute(t, "points").value_or(""))) {
        points.push_back(q);
      }
    } else if (is_points_animation(t)) {
      for (const std::string &frame : split(attribute(t, "values").value_or(""), ';')) {
        for (const drawn_point &q : parse_points(frame)) {
          points.push_back(q);
          ++key_frame_points;
        }
      }
    } else if (t.name == "text") {
      points.push_back({std::stod(attribute(t, "x").value_or("nan")),
                        std::stod(attribute(t, "y").value_or("nan"))});
    }
  }
  // Four shapes, each a full grid of 357 vertices drawn twice (as rows and as
  // columns), and the morph through at least those four.
  ASSERT_GE(points.size(), 4u * 2 * 357);
  ASSERT_GE(key_frame_points, 4u * 2 * 357);
  for (const drawn_point &q : points) {
    EXPECT_TRUE(q.x >= x0 && q.x <= x1 && q.y >= y0 && q.y <= y1)
        << "(" << q.x << ", " << q.y << ") lies outside the viewBox";
  }
}

// Each row and each column of the morph's grid is a polyline that keeps its
// number of points in every key frame (a browser drops an animation whose
// lists differ in length), all of them on the same key times so that the grid
// holds together; the still picture is the loop's first key frame, and the
// last is the same again.
TEST(Preview, AnimatesTheWholeGridInOneSeamlessLoop) {
  const picture p;
  std::size_t polylines = 0, grid_points = 0;
  std::optional<std::string> shared_key_times;
  for (const tag &t : p.tags) {
    if (!is_points_animation(t)) {
      continue;
    }
    ++polylines;
    ASSERT_TRUE(t.parent.has_value());
    const tag &line = p.tags[*t.parent];
    ASSERT_EQ(line.name, "polyline");
    const std::string still = attribute(line, "points").value_or("");
    const std::size_t count = parse_points(still).size();
    grid_points += count;
    const std::vector<std::string> frames = split(attribute(t, "values").value_or(""), ';');
    ASSERT_GE(frames.size(), 2u);
    for (std::size_t k = 0; k < frames.size(); ++k) {
      EXPECT_EQ(parse_points(frames[k]).size(), count)
          << "key frame " << k << " of polyline " << polylines;
    }
    EXPECT_EQ(frames.front(), still) << "polyline " << polylines;
    EXPECT_EQ(frames.back(), frames.front()) << "polyline " << polylines;
    const std::string key_times = attribute(t, "keyTimes").value_or("");
    if (!shared_key_times) {
      shared_key_times = key_times;
    }
    EXPECT_EQ(key_times, *shared_key_times) << "polyline " << polylines;
  }
  // 17 rows and 21 columns: every vertex of the grid twice.
  EXPECT_EQ(polylines, 17u + 21u);
  EXPECT_EQ(grid_points, 2u * 357);
}

// Every animation repeats forever over the same duration, so that they all
// stay in step, and has one key time for each value, from 0 to 1 in order:
// otherwise a browser does not play it.
TEST(Preview, EveryAnimationLoopsOnItsKeyTimes) {
  const picture p;
  std::optional<std::string> shared_duration;
  std::size_t animations = 0;
  for (const tag &t : p.tags) {
    if (t.name != "animate") {
      continue;
    }
    ++animations;
    const std::string what = attribute(t, "attributeName").value_or("?");
    EXPECT_EQ(attribute(t, "repeatCount"), "indefinite") << what;
    EXPECT_EQ(attribute(t, "calcMode"), "linear") << what;
    EXPECT_FALSE(attribute(t, "begin").has_value()) << what;
    const std::string duration = attribute(t, "dur").value_or("");
    if (!shared_duration) {
      shared_duration = duration;
    }
    EXPECT_EQ(duration, *shared_duration) << what;

    const std::vector<std::string> key_times = split(attribute(t, "keyTimes").value_or(""), ';');
    const std::vector<std::string> values = split(attribute(t, "values").value_or(""), ';');
    ASSERT_GE(key_times.size(), 2u) << what;
    EXPECT_EQ(key_times.size(), values.size()) << what;
    EXPECT_EQ(std::stod(key_times.front()), 0) << what;
    EXPECT_EQ(std::stod(key_times.back()), 1) << what;
    for (std::size_t k = 1; k < key_times.size(); ++k) {
      EXPECT_LT(std::stod(key_times[k - 1]), std::stod(key_times[k])) << what << " key time " << k;
    }
  }
  // The grid's 38 polylines and the colour they share.
  EXPECT_GE(animations, 38u);
  ASSERT_TRUE(shared_duration.has_value());
  EXPECT_GT(std::stod(*shared_duration), 0) << "dur=\"" << *shared_duration << "\"";
}

} // namespace
