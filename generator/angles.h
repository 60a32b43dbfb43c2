// The sines and cosines of the angles the revolved shapes turn through, each
// taken once for the whole run instead of once for every vertex.
//
// The angles are formed as the shapes define them, so every value is the
// double that std::sin and std::cos give for that angle.
#pragma once

#include <cstdint>

struct sine_cosine {
  double sine;
  double cosine;
};

// Of theta = column * column_step, the angle about the y axis.
sine_cosine column_angle(std::int16_t column);

// Of alpha = row * row_step, the angle around the torus's tube.
sine_cosine row_angle(std::int16_t row);

// Of phi = (row * row_step) * 0.5, the sphere's angle from its -y pole.
sine_cosine half_row_angle(std::int16_t row);
