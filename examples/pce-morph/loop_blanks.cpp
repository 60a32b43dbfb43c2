// The vertical blanks a frame of MORPH.PCE's loop: runs BLANKS.PCE (pce.c
// built with LOOP_BLANKS) under mednafen, headless and unthrottled, until it
// shows its count in its colours (video_report), and prints it.
//
//   pce_loop_blanks <mednafen> <BLANKS.PCE> <work folder> <seconds> [<figures>]
//
// mednafen records its screen raw, a 1024 x 232 x 3-byte frame after a
// 48-byte header; the loop takes some 100,000 frames, so the recording's
// frames already read are punched out of the file as it grows, which keeps
// its size (the frames counted) and frees their room. mednafen runs with
// the work folder as its home and is ended however this ends.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "schedule.h"

namespace {

constexpr long header_bytes = 48;
constexpr long frame_bytes = 1024L * 232 * 3;
// A pixel inside the screen and one of the border above it.
constexpr long screen_pixel = (7L + 112) * 1024 + 512;
constexpr long border_pixel = 0;

pid_t emulator = 0;

void end_emulator() {
  if (emulator > 0) {
    kill(emulator, SIGTERM);
    waitpid(emulator, nullptr, 0);
    emulator = 0;
  }
}

// A pixel's colour back in the colour encoder's 9 bits: mednafen shows each
// 3-bit channel as 36 times its value.
unsigned int colour_of(const unsigned char *rgb) {
  auto channel = [](unsigned char c) { return static_cast<unsigned int>((c + 18) / 36); };
  return channel(rgb[1]) << 6 | channel(rgb[0]) << 3 | channel(rgb[2]);
}

// The count a frame shows, or -1 while the loop is still drawn: the whole
// screen of one colour, and it or the border not black.
long count_shown(const std::vector<unsigned char> &frame) {
  const unsigned char *screen = &frame[static_cast<std::size_t>(screen_pixel * 3)];
  for (long y = 7; y < 7 + 224; ++y) {
    for (long x = 0; x < 1024; ++x) {
      const unsigned char *at = &frame[static_cast<std::size_t>((y * 1024 + x) * 3)];
      if (at[0] != screen[0] || at[1] != screen[1] || at[2] != screen[2]) {
        return -1;
      }
    }
  }
  const long low = colour_of(screen);
  const long high = colour_of(&frame[static_cast<std::size_t>(border_pixel * 3)]);
  return low == 0 && high == 0 ? -1 : high << 9 | low;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 5 && argc != 6) {
    std::cerr << "usage: pce_loop_blanks <mednafen> <BLANKS.PCE> <work folder> <seconds> "
                 "[<figures>]\n";
    return 2;
  }
  const std::string mednafen = argv[1];
  const std::string hucard = argv[2];
  const std::string work = argv[3];
  const int seconds = std::atoi(argv[4]);
  const std::string recording = work + "/loop.mov";
  std::remove(recording.c_str());
  std::atexit(end_emulator);
  emulator = fork();
  if (emulator == 0) {
    setenv("HOME", work.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const int quiet = open((work + "/mednafen.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(quiet, 1);
    dup2(quiet, 2);
    execl(mednafen.c_str(), mednafen.c_str(), "-force_module", "pce", "-sound", "0", "-nothrottle",
          "1", "-video.frameskip", "0", "-qtrecord", recording.c_str(), "-qtrecord.vcodec", "raw",
          "-qtrecord.w_double_threshold", "0", "-qtrecord.h_double_threshold", "0", hucard.c_str(),
          static_cast<char *>(nullptr));
    _exit(127);
  }
  std::vector<unsigned char> frame(frame_bytes);
  long punched = header_bytes;
  long last_count = -1;
  for (int tick = 0; tick < seconds * 5; ++tick) {
    usleep(200000);
    struct stat about {};
    if (stat(recording.c_str(), &about) != 0) {
      continue;
    }
    const long frames = (about.st_size - header_bytes) / frame_bytes;
    if (frames < 2) {
      continue;
    }
    const int fd = open(recording.c_str(), O_RDWR);
    if (fd < 0) {
      continue;
    }
    const long last = header_bytes + (frames - 1) * frame_bytes;
    const bool read_whole =
        pread(fd, frame.data(), frame.size(), last) == static_cast<ssize_t>(frame.size());
    if (last > punched) {
      fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, punched, last - punched);
      punched = last;
    }
    close(fd);
    const long count = read_whole ? count_shown(frame) : -1;
    if (count >= 0 && count == last_count) {
      end_emulator();
      std::remove(recording.c_str());
      const double a_frame = static_cast<double>(count) / LOOP_FRAMES;
      std::printf("MORPH.PCE: %ld vertical blanks for the loop's %d frames, %.1f a frame\n", count,
                  LOOP_FRAMES, a_frame);
      if (argc == 6) {
        std::ofstream figures(argv[5]);
        figures << "pce-morph-speed.blanks " << count << "\n";
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", a_frame);
        figures << "pce-morph-speed.blanks_a_frame " << text << "\n";
      }
      return 0;
    }
    last_count = count;
  }
  end_emulator();
  std::remove(recording.c_str());
  std::cerr << hucard << ": no count shown in " << seconds << " s\n";
  return 1;
}
