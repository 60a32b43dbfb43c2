// The display's pictures against the camera in double: every lit pixel near
// some model edge, every model edge near some lit pixel, and each picture
// nearer its own frame's edges than the frames' either side.
#include "model_frames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

extern "C" {
#include "morph.h"
#include "schedule.h"
}

#include "camera_model.h"

namespace {

// The Uno's screen: 128 x 64, its centre 3 rows above the middle, 122
// pixels a unit of depth across and down, so that the loop's tallest frame
// takes about 60 of the 64 rows.
constexpr camera_model::screen uno{64, 29, 122, 122};
constexpr int width = 128;
constexpr int height = 64;
constexpr int rows = 17;
constexpr int columns = 21;
// A vertex is within a pixel of the real numbers on each axis and a line's
// pixel within half a pixel of the line between its ends, so a lit pixel's
// centre lies within 1.5 pixels of a model edge, and a model edge's point
// within 1.5 of a lit pixel's centre.
constexpr double tolerance = 1.5;
// Distances beyond it are counted as this far, enough to fail and to fit.
constexpr double far = 4;

struct point {
  double x;
  double y;
};

struct segment {
  point a;
  point b;
};

double distance(const point &p, const segment &s) {
  const double dx = s.b.x - s.a.x;
  const double dy = s.b.y - s.a.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 == 0 ? 0 : ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

// Frame n's grid edges where the real numbers put them.
std::vector<segment> model_edges(unsigned int n, const short *const tables[4]) {
  moment m{};
  schedule_moment(&m, n % FRAME_PERIOD);
  std::vector<point> places;
  for (int v = 0; v < rows * columns; ++v) {
    double xyz[3];
    for (int i = 0; i < 3; ++i) {
      xyz[i] = morph_blend(tables[m.from][3 * v + i], tables[m.to][3 * v + i], m.t);
    }
    const camera_model::place p = camera_model::project(uno, xyz[0], xyz[1], xyz[2], m.yaw);
    places.push_back({p.x, p.y});
  }
  std::vector<segment> edges;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int v = r * columns + c;
      if (c + 1 < columns) {
        edges.push_back({places[v], places[v + 1]});
      }
      if (r + 1 < rows) {
        edges.push_back({places[v], places[v + columns]});
      }
    }
  }
  return edges;
}

// Each pixel's distance from the nearest edge, up to far.
std::vector<double> distances(const std::vector<segment> &edges) {
  std::vector<double> field(width * height, far);
  for (const segment &s : edges) {
    const int reach = static_cast<int>(far) + 1;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(s.a.x, s.b.x))) - reach);
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max(s.a.x, s.b.x))) + reach);
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(s.a.y, s.b.y))) - reach);
    const int y1 =
        std::min(height - 1, static_cast<int>(std::ceil(std::max(s.a.y, s.b.y))) + reach);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        double &d = field[y * width + x];
        d = std::min(d, distance({double(x), double(y)}, s));
      }
    }
  }
  return field;
}

bool lit(const unsigned char *pages, int x, int y) {
  return x >= 0 && x < width && y >= 0 && y < height && (pages[(y / 8) * width + x] >> (y % 8) & 1);
}

// The farthest that a point of an edge, taken every quarter pixel, lies
// from a lit pixel's centre, up to far.
double farthest_unlit(const unsigned char *pages, const std::vector<segment> &edges) {
  double worst = 0;
  for (const segment &s : edges) {
    const double length = std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
    const int samples = static_cast<int>(std::ceil(length * 4)) + 1;
    for (int k = 0; k <= samples; ++k) {
      const double t = double(k) / samples;
      const point q{s.a.x + t * (s.b.x - s.a.x), s.a.y + t * (s.b.y - s.a.y)};
      double nearest = far;
      const int qx = static_cast<int>(std::lround(q.x));
      const int qy = static_cast<int>(std::lround(q.y));
      for (int y = qy - 4; y <= qy + 4; ++y) {
        for (int x = qx - 4; x <= qx + 4; ++x) {
          if (lit(pages, x, y)) {
            nearest = std::min(nearest, std::hypot(q.x - x, q.y - y));
          }
        }
      }
      worst = std::max(worst, nearest);
    }
  }
  return worst;
}

} // namespace

extern "C" void model_frames_hold(struct model_frames *held, const unsigned char *pages,
                                  unsigned int n, const short *const tables[4]) {
  bool off = false;
  for (int k = 0; k < 3; ++k) {
    const std::vector<segment> edges = model_edges(n + FRAME_PERIOD - 1 + k, tables);
    const std::vector<double> field = distances(edges);
    double worst_pixel = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (lit(pages, x, y)) {
          const double d = field[y * width + x];
          held->fit[k] += d * d;
          worst_pixel = std::max(worst_pixel, d);
        }
      }
    }
    if (k == 1) {
      const double worst_edge = farthest_unlit(pages, edges);
      held->worst_pixel = std::max(held->worst_pixel, worst_pixel);
      held->worst_edge = std::max(held->worst_edge, worst_edge);
      off = worst_pixel > tolerance || worst_edge > tolerance;
    }
  }
  if (off && held->failed++ == 0) {
    held->first_failed = n;
  }
  ++held->frames;
}

extern "C" int model_frames_pass(const struct model_frames *held) {
  if (held->failed > 0) {
    std::fprintf(stderr,
                 "display_harness: %u of %u frames off the camera in double, the first frame %u: "
                 "a lit pixel up to %.2f and an edge up to %.2f pixels off\n",
                 held->failed, held->frames, held->first_failed, held->worst_pixel,
                 held->worst_edge);
    return 0;
  }
  if (!(held->fit[1] < held->fit[0] && held->fit[1] < held->fit[2])) {
    std::fprintf(stderr,
                 "display_harness: the pictures fit the camera in double's frames before, at and "
                 "after each by %.0f, %.0f and %.0f: not each its own frame\n",
                 held->fit[0], held->fit[1], held->fit[2]);
    return 0;
  }
  return 1;
}
