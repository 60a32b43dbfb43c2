#include "revolved.h"

#include <cmath>

#include "grid.h"

namespace {

// Drops the fraction: 15.99 gives 15, -0.5 gives 0. Never rounds to nearest.
std::int16_t truncate(double value) {
  return static_cast<std::int16_t>(value);
}

} // namespace

vertex cylinder_vertex(std::int16_t row, std::int16_t column) {
  const double theta = column * column_step;
  const std::int16_t x = truncate(std::sin(theta) * -360.0);
  const std::int16_t y = grid_y(row);
  const std::int16_t z = truncate(std::cos(theta) * 360.0);
  return {x, y, z};
}

vertex sphere_vertex(std::int16_t row, std::int16_t column) {
  const double theta = column * column_step;
  const double s = std::sin(theta);
  const double phi = (row * row_step) * 0.5;
  const double p = std::sin(phi);
  const std::int16_t x = truncate(((s * -360.0) * p) - (s * 16.0));
  const std::int16_t y = truncate(std::cos(phi) * -360.0);
  const double c = std::cos(theta);
  const std::int16_t z = truncate(((c * 360.0) * p) + (c * 16.0));
  return {x, y, z};
}

vertex torus_vertex(std::int16_t row, std::int16_t column) {
  const double alpha = row * row_step;
  const double k = std::cos(alpha) * 120.0;
  const double theta = column * column_step;
  const double s = std::sin(theta);
  const std::int16_t x = truncate((k * s) + (s * -360.0));
  const std::int16_t y = truncate(std::sin(alpha) * -120.0);
  const double c = std::cos(theta);
  const std::int16_t z = truncate((c * 360.0) - (k * c));
  return {x, y, z};
}
