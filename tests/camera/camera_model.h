// The camera in double, apart from the integers of wireframe/camera.c: the
// vertex turned about the vertical axis, tilted towards the viewer and seen
// in perspective from 1600 units, as wireframe/camera.h says in real
// numbers.
#ifndef CAMERA_MODEL_H
#define CAMERA_MODEL_H

#include <cmath>

namespace camera_model {

constexpr double pi = 3.14159265358979323846;
constexpr int steps = 512;
constexpr int tilt_steps = 28;
constexpr double distance = 1600.0;

struct screen {
  double centre_x;
  double centre_y;
  double focal_x;
  double focal_y;
};

struct place {
  double x;
  double y;
};

inline place project(const screen &s, double x, double y, double z, int yaw) {
  const double a = 2.0 * pi * yaw / steps;
  const double t = 2.0 * pi * tilt_steps / steps;
  const double turned_x = x * std::cos(a) + z * std::sin(a);
  const double turned_z = z * std::cos(a) - x * std::sin(a);
  const double up = y * std::cos(t) - turned_z * std::sin(t);
  const double forward = y * std::sin(t) + turned_z * std::cos(t);
  const double depth = distance - forward;
  return {s.centre_x + s.focal_x * turned_x / depth, s.centre_y - s.focal_y * up / depth};
}

} // namespace camera_model

#endif
