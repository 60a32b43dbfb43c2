// Where the time of a frame of MORPH.PCE's loop goes: runs PROFILE.PCE
// (pce.c built with PROFILE) under mednafen (mednafen_watch.h) until it
// shows its parts' totals as lit tiles (profile_report in profile.h), and
// prints each part's cycles and milliseconds a frame of the 7.16 MHz CPU.
//
//   pce_profile <mednafen> <PROFILE.PCE> <work folder> <seconds> [<figures>]
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "mednafen_watch.h"
#include "schedule.h"

namespace {

// The CPU's clock: the 21.48 MHz crystal over 3.
constexpr double cycles_a_ms = 21477.27 / 3;
constexpr long cycles_a_tick = 1024;
constexpr int bits = 32;

struct part {
  const char *name;
  const char *what;
};

// In profile.h's order.
constexpr std::array<part, 6> parts{{
    {"blend", "the moment and the blend (morph_table)"},
    {"camera", "the camera's 357 vertices"},
    {"clear", "the bitmap's clear"},
    {"lines", "the 676 lines into the bitmap"},
    {"wait", "the wait for the last frame to show"},
    {"copy", "the bitmap's copy into video memory"},
}};

bool lit(const mednafen_frame &frame, long x, long y) {
  const unsigned char *at = &frame[static_cast<std::size_t>(
      ((mednafen_screen_top + y) * mednafen_frame_width + x * 4) * 3)];
  return at[0] != 0 || at[1] != 0 || at[2] != 0;
}

// The totals a frame shows, or nothing before: the border white, part k's
// bits in tile row 2k + 1, the top bit leftmost, a bit a tile read at its
// middle.
std::optional<std::vector<long>> totals_shown(const mednafen_frame &frame) {
  if (mednafen_colour(frame.data()) != 0x1FF) {
    return std::nullopt;
  }
  std::vector<long> totals;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    long total = 0;
    for (int bit = 0; bit < bits; ++bit) {
      total = total << 1 | (lit(frame, bit * 8 + 4, static_cast<long>(2 * k + 1) * 8 + 4) ? 1 : 0);
    }
    totals.push_back(total);
  }
  return totals;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 5 && argc != 6) {
    std::cerr << "usage: pce_profile <mednafen> <PROFILE.PCE> <work folder> <seconds> "
                 "[<figures>]\n";
    return 2;
  }
  const std::string hucard = argv[2];
  const int seconds = std::atoi(argv[4]);
  const auto shown = mednafen_watch(argv[1], hucard, argv[3], seconds, totals_shown);
  if (!shown) {
    std::cerr << hucard << ": no totals shown in " << seconds << " s\n";
    return 1;
  }
  std::ofstream figures;
  if (argc == 6) {
    figures.open(argv[5]);
  }
  std::printf("MORPH.PCE on a 7.16 MHz PC Engine (mednafen), a frame of the loop's %d:\n",
              LOOP_FRAMES);
  long all = 0;
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const long cycles = (*shown)[k] * cycles_a_tick / LOOP_FRAMES;
    all += cycles;
    std::printf("  %s: %ld cycles, %.1f ms\n", parts[k].what, cycles, cycles / cycles_a_ms);
    figures << "pce-morph-profile." << parts[k].name << " " << cycles << "\n";
  }
  std::printf("  the whole frame: %ld cycles, %.1f ms\n", all, all / cycles_a_ms);
  figures << "pce-morph-profile.frame " << all << "\n";
  if (argc == 6 && !figures.flush()) {
    std::cerr << argv[5] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
