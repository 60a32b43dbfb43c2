// What the DOS program's tests share: its frames as its portable files draw
// them natively, and the frames as docs/dos-morph.md states them, computed
// in double from the numbers in the headers' text, apart from the program.
#pragma once

#include <array>
#include <vector>

extern "C" {
#include "frame.h"
}

namespace dos_morph {

constexpr int width = 320;
constexpr int height = 200;
constexpr int vertices = 357;
constexpr double pi = 3.14159265358979323846;

// The program's own tables (flat, cylinder, sphere, torus).
extern const short *const program_tables[4];

// Frame n as the portable files draw it natively: its picture and frame.
struct native_frame {
  frame made{};
  std::vector<unsigned int> pixels = std::vector<unsigned int>(LINES_MOST_PIXELS);
  std::vector<unsigned char> picture = std::vector<unsigned char>(width * height, 0);
};
native_frame draw_natively(unsigned int n);

// The schedule's rule: 792 frames a loop, 198 a shape (0 flat, 1 cylinder,
// 2 sphere, 3 torus), held for 70 and then blended into the next by
// t = 2 (frame - 70) of 256; one 512th of a turn a frame.
struct stated_moment {
  int from;
  int to; // the next shape while blending, else from
  int t;
  int yaw;
};
stated_moment stated_schedule(unsigned int n);

// Shape s's coordinates, read from its header's text.
const std::vector<double> &stated_shape(int s);

// The shape frame n shows: blended exactly, or as the blend's rule rounds,
// the quotient (to - from) t / 256 toward zero.
enum class blend_rounding { none, toward_zero };

// Where each vertex of frame n falls on the screen, in double: the
// schedule, the turn, a tilt of 28 512ths, and the projection from 1600
// units with 360 pixels across and 300 down for each unit at unit depth.
std::vector<std::array<double, 2>> stated_places(unsigned int n, blend_rounding rounding);

// Frame n's colour in VGA's 6 bits a channel: the shapes' stated colours,
// blended as the vertices are.
std::array<int, 3> stated_colour(unsigned int n);

// A 6-bit channel as the PCX file's 8 bits: 4v + v / 16, its top two bits
// repeated below it.
int widened(int six_bits);

} // namespace dos_morph
