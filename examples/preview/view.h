// The one fixed 3-D view the preview draws every shape under: turned 35
// degrees about the y axis, tilted 20 degrees toward the viewer, and seen in
// perspective from 1600 units away, so the near side of a ring draws wider
// than the far side and the depth of each shape reads.
#pragma once

#include <cmath>

struct point3 {
  double x, y, z;
};

// A projected point in drawing units, y growing downward as in SVG.
struct point2 {
  double x, y;
};

inline point2 project(point3 p) {
  constexpr double yaw = 35.0 * 3.14159265358979323846 / 180.0;
  constexpr double pitch = 20.0 * 3.14159265358979323846 / 180.0;
  constexpr double camera_distance = 1600.0;
  const double x1 = p.x * std::cos(yaw) + p.z * std::sin(yaw);
  const double z1 = -p.x * std::sin(yaw) + p.z * std::cos(yaw);
  const double y2 = p.y * std::cos(pitch) - z1 * std::sin(pitch);
  const double z2 = p.y * std::sin(pitch) + z1 * std::cos(pitch);
  const double f = camera_distance / (camera_distance - z2);
  return {x1 * f, -y2 * f};
}
