// The vertical blanks a frame of MORPH.PCE's loop: runs BLANKS.PCE (pce.c
// built with LOOP_BLANKS) under mednafen (mednafen_watch.h) until it shows
// its count in its colours (video_report), and prints it.
//
//   pce_loop_blanks <mednafen> <BLANKS.PCE> <work folder> <seconds> [<figures>]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "mednafen_watch.h"
#include "schedule.h"

namespace {

// A pixel inside the screen and one of the border above it.
constexpr long screen_pixel = (mednafen_screen_top + 112) * mednafen_frame_width + 512;
constexpr long border_pixel = 0;

// The count a frame shows, or nothing while the loop is still drawn: the
// whole screen of one colour, and it or the border not black.
std::optional<std::vector<long>> count_shown(const mednafen_frame &frame) {
  const unsigned char *screen = &frame[static_cast<std::size_t>(screen_pixel * 3)];
  for (long y = mednafen_screen_top; y < mednafen_screen_top + 224; ++y) {
    for (long x = 0; x < mednafen_frame_width; ++x) {
      const unsigned char *at =
          &frame[static_cast<std::size_t>((y * mednafen_frame_width + x) * 3)];
      if (at[0] != screen[0] || at[1] != screen[1] || at[2] != screen[2]) {
        return std::nullopt;
      }
    }
  }
  const long low = mednafen_colour(screen);
  const long high = mednafen_colour(&frame[static_cast<std::size_t>(border_pixel * 3)]);
  if (low == 0 && high == 0) {
    return std::nullopt;
  }
  return std::vector<long>{high << 9 | low};
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 5 && argc != 6) {
    std::cerr << "usage: pce_loop_blanks <mednafen> <BLANKS.PCE> <work folder> <seconds> "
                 "[<figures>]\n";
    return 2;
  }
  const std::string hucard = argv[2];
  const int seconds = std::atoi(argv[4]);
  const auto shown = mednafen_watch(argv[1], hucard, argv[3], seconds, count_shown);
  if (!shown) {
    std::cerr << hucard << ": no count shown in " << seconds << " s\n";
    return 1;
  }
  const long count = shown->front();
  const double a_frame = static_cast<double>(count) / LOOP_FRAMES;
  std::printf("MORPH.PCE: %ld vertical blanks for the loop's %d frames, %.1f a frame\n", count,
              LOOP_FRAMES, a_frame);
  if (argc == 6) {
    std::ofstream figures(argv[5]);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", a_frame);
    figures << "pce-morph-speed.blanks " << count << "\n"
            << "pce-morph-speed.blanks_a_frame " << text << "\n";
    if (!figures.flush()) {
      std::cerr << argv[5] << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}
