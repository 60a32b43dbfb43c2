// preview: writes an SVG picture of the four vertex tables.
//
// Top: flat, cylinder, sphere and torus side by side as wireframes, each grid
// vertex joined to its row and column neighbours. Bottom: a strip of frames
// that blend matching vertices from flat to cylinder to sphere to torus; the
// blends stay clean surfaces because vertex n of every table is the same grid
// position.
//
//   preview OUTPUT.svg
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "view.h"

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

namespace {

constexpr int rows = 17;
constexpr int columns = 21;

struct shape_table {
  const char *name;
  const short *coordinates;
  const char *colour;
};

constexpr shape_table shapes[] = {{"flat", flat, "#3b6fb6"},
                                  {"cylinder", cylinder, "#2f9e6e"},
                                  {"sphere", sphere, "#c0512f"},
                                  {"torus", torus, "#8a4fbf"}};

// One drawn shape: the projected grid, row by row, and where it stands.
struct panel {
  std::vector<point2> grid;
  double centre_x, centre_y, size;
  const char *colour;
  std::string label;
};

// The projected grid of a blend t of the way from table a to table b.
std::vector<point2> projected_blend(const short *a, const short *b, double t) {
  std::vector<point2> grid;
  for (int n = 0; n < rows * columns; ++n) {
    const auto at = [&](int axis) {
      return a[3 * n + axis] + (b[3 * n + axis] - a[3 * n + axis]) * t;
    };
    grid.push_back(project({at(0), at(1), at(2)}));
  }
  return grid;
}

constexpr double width = 960;
constexpr double top_size = 240;   // a square cell for each of the four shapes
constexpr double strip_top = 300;  // where the strip of frames starts
constexpr int frames_per_step = 3; // frames from one shape up to the next
constexpr int frame_count = 3 * frames_per_step + 1;
constexpr double frame_size = width / frame_count;
constexpr double height = strip_top + frame_size + 30;

std::vector<panel> layout() {
  std::vector<panel> panels;
  for (int i = 0; i < 4; ++i) {
    const short *table = shapes[i].coordinates;
    panels.push_back({projected_blend(table, table, 0), top_size * (i + 0.5), top_size / 2,
                      top_size, shapes[i].colour, shapes[i].name});
  }
  for (int f = 0; f < frame_count; ++f) {
    const int step = std::min(f / frames_per_step, 2);
    const double t = (f - step * frames_per_step) / static_cast<double>(frames_per_step);
    const shape_table &from = shapes[step];
    const shape_table &to = shapes[step + 1];
    panels.push_back({projected_blend(from.coordinates, to.coordinates, t), frame_size * (f + 0.5),
                      strip_top + frame_size / 2, frame_size, t < 0.5 ? from.colour : to.colour,
                      ""});
  }
  return panels;
}

// Drawing units per projected unit for a panel of size 1. Every panel uses it
// in proportion to its size, so the shapes keep their relative sizes; the
// largest extent of any shape reaches 45% of its panel's size from the centre.
double common_scale(const std::vector<panel> &panels) {
  double extent = 0;
  for (const panel &p : panels) {
    for (const point2 &q : p.grid) {
      extent = std::max({extent, std::abs(q.x), std::abs(q.y)});
    }
  }
  return 0.45 / extent;
}

void write_polyline(std::FILE *out, const panel &p, double scale, int first, int stride, int count,
                    const char *opacity) {
  std::fprintf(out, "<polyline stroke=\"%s\" stroke-opacity=\"%s\" points=\"", p.colour, opacity);
  for (int k = 0; k < count; ++k) {
    const point2 &q = p.grid[first + k * stride];
    std::fprintf(out, "%s%.1f,%.1f", k == 0 ? "" : " ", p.centre_x + q.x * scale * p.size,
                 p.centre_y + q.y * scale * p.size);
  }
  std::fputs("\"/>\n", out);
}

void write_svg(std::FILE *out) {
  const std::vector<panel> panels = layout();
  const double scale = common_scale(panels);
  std::fprintf(out,
               "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %.0f %.0f\" "
               "width=\"%.0f\" height=\"%.0f\">\n",
               width, height, width, height);
  std::fprintf(out, "<rect x=\"0\" y=\"0\" width=\"%.0f\" height=\"%.0f\" fill=\"#ffffff\"/>\n",
               width, height);
  std::fputs("<g fill=\"none\" stroke-width=\"0.8\" stroke-linejoin=\"round\">\n", out);
  for (const panel &p : panels) {
    for (int row = 0; row < rows; ++row) {
      write_polyline(out, p, scale, row * columns, 1, columns, "0.9");
    }
    for (int column = 0; column < columns; ++column) {
      write_polyline(out, p, scale, column, columns, rows, "0.5");
    }
  }
  std::fputs("</g>\n", out);
  std::fputs("<g font-family=\"sans-serif\" font-size=\"15\" text-anchor=\"middle\" "
             "fill=\"#333333\">\n",
             out);
  for (const panel &p : panels) {
    if (!p.label.empty()) {
      std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%s</text>\n", p.centre_x, top_size + 25,
                   p.label.c_str());
    }
  }
  std::fprintf(out, "<text x=\"%.1f\" y=\"%.1f\">%s</text>\n", width / 2, height - 10,
               "flat &#8594; cylinder &#8594; sphere &#8594; torus, blending matching vertices");
  std::fputs("</g>\n</svg>\n", out);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fputs("usage: preview OUTPUT.svg\n", stderr);
    return 2;
  }
  const char *path = argv[1];
  std::FILE *out = std::fopen(path, "w");
  if (out == nullptr) {
    std::fprintf(stderr, "preview: %s: %s\n", path, std::strerror(errno));
    return 1;
  }
  write_svg(out);
  const bool written = std::ferror(out) == 0;
  if (std::fclose(out) != 0 || !written) {
    std::fprintf(stderr, "preview: %s: %s\n", path, std::strerror(errno != 0 ? errno : EIO));
    std::remove(path);
    return 1;
  }
  return 0;
}
