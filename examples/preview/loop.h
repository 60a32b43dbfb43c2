// The loop the preview animates: each shape held still, then its vertices
// blended into the next shape's, flat -> cylinder -> sphere -> torus -> flat.
#pragma once

#include <vector>

constexpr int shape_count = 4;
constexpr double hold_seconds = 1.5;
constexpr double move_seconds = 1.5;
constexpr double loop_seconds = shape_count * (hold_seconds + move_seconds);

// Blended key frames within each move, between which the drawing moves every
// vertex in a straight line at an even pace. The view takes a straight path
// in space to a straight line on the page, so only the pace along it can be
// off. At the morph's drawn size, one in-between, the halfway blend, keeps
// every vertex within 3.3 pixels of where the true blend has it (most within
// half a pixel); none would leave 11, three 1. Each key frame adds about
// 9 kB to the picture.
constexpr int in_betweens = 1;

// At `time`, a fraction of the loop, the drawing shows the blend `t` of the
// way from shape `from` to shape `to`, as indices in loop order.
struct key_frame {
  double time;
  int from, to;
  double t;
};

// The loop's key frames in time order, from 0 to 1. A hold is two equal key
// frames, and the last key frame is the first, so the loop closes without a
// jump.
inline std::vector<key_frame> morph_key_frames() {
  std::vector<key_frame> frames;
  for (int shape = 0; shape < shape_count; ++shape) {
    const int next = (shape + 1) % shape_count;
    const double start = shape * (hold_seconds + move_seconds);
    frames.push_back({start / loop_seconds, shape, shape, 0});
    frames.push_back({(start + hold_seconds) / loop_seconds, shape, shape, 0});
    for (int k = 1; k <= in_betweens; ++k) {
      const double t = k / (in_betweens + 1.0);
      frames.push_back({(start + hold_seconds + t * move_seconds) / loop_seconds, shape, next, t});
    }
  }
  frames.push_back({1, 0, 0, 0});
  return frames;
}
