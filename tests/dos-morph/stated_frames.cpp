#include "stated_frames.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "test_support.h"

extern "C" {
#include "schedule.h"
#include "sine.h"
}

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

namespace dos_morph {

const short *const program_tables[SHAPE_COUNT] = {SHAPE_TABLES};

namespace {

// The numbers of a header's array, read from its text.
std::vector<double> table_from_text(const char *name) {
  const std::string text = test_support::read_bytes(std::filesystem::path(TABLES_DIR) / name);
  std::string numbers = text.substr(text.find('{') + 1);
  numbers = numbers.substr(0, numbers.find('}'));
  std::replace(numbers.begin(), numbers.end(), ',', ' ');
  std::istringstream in(numbers);
  std::vector<double> values;
  for (double value; in >> value;) {
    values.push_back(value);
  }
  return values;
}

// The shapes' colours as docs/dos-morph.md gives them: blue, green, orange,
// violet.
constexpr int shape_colours[4][3] = {{20, 38, 63}, {16, 63, 44}, {63, 29, 16}, {46, 27, 63}};

double blended(double from, double to, int t, blend_rounding rounding) {
  const double change = (to - from) * t / 256;
  return from + (rounding == blend_rounding::none ? change : std::trunc(change));
}

} // namespace

native_frame draw_natively(unsigned int n) {
  native_frame drawn;
  frame_make(&drawn.made, drawn.pixels.data(), n, program_tables);
  frame_paint(drawn.picture.data(), &drawn.made, drawn.pixels.data());
  return drawn;
}

stated_moment stated_schedule(unsigned int n) {
  const unsigned int in_loop = n % 792;
  const int in_shape = static_cast<int>(in_loop % 198);
  const int shape = static_cast<int>(in_loop / 198);
  const bool held = in_shape < 70;
  return {shape, held ? shape : (shape + 1) % 4, held ? 0 : 2 * (in_shape - 70),
          static_cast<int>(n % 512)};
}

const std::vector<double> &stated_shape(int s) {
  static const std::vector<double> shapes[] = {
      table_from_text("flat.h"), table_from_text("cylinder.h"), table_from_text("sphere.h"),
      table_from_text("torus.h")};
  return shapes[s];
}

std::vector<std::array<double, 2>> stated_places(unsigned int n, blend_rounding rounding) {
  const stated_moment m = stated_schedule(n);
  const std::vector<double> &from = stated_shape(m.from);
  const std::vector<double> &to = stated_shape(m.to);
  const double yaw = 2 * pi * m.yaw / 512;
  const double tilt = 2 * pi * 28 / 512;
  std::vector<std::array<double, 2>> places;
  for (int v = 0; v < vertices; ++v) {
    const auto at = [&](int axis) {
      return blended(from[3 * v + axis], to[3 * v + axis], m.t, rounding);
    };
    const double x = at(0), y = at(1), z = at(2);
    const double turned_x = x * std::cos(yaw) + z * std::sin(yaw);
    const double turned_z = z * std::cos(yaw) - x * std::sin(yaw);
    const double up = y * std::cos(tilt) - turned_z * std::sin(tilt);
    const double forward = y * std::sin(tilt) + turned_z * std::cos(tilt);
    places.push_back({160 + 360 * turned_x / (1600 - forward), 100 - 300 * up / (1600 - forward)});
  }
  return places;
}

std::array<int, 3> stated_colour(unsigned int n) {
  const stated_moment m = stated_schedule(n);
  std::array<int, 3> colour{};
  for (int channel = 0; channel < 3; ++channel) {
    colour[channel] =
        static_cast<int>(blended(shape_colours[m.from][channel], shape_colours[m.to][channel], m.t,
                                 blend_rounding::toward_zero));
  }
  return colour;
}

int widened(int six_bits) {
  return 4 * six_bits + six_bits / 16;
}

} // namespace dos_morph
