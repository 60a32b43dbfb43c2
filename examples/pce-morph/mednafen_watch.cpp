#include "mednafen_watch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr long header_bytes = 48;
constexpr long frame_bytes = mednafen_frame_width * mednafen_frame_height * 3;

pid_t emulator = 0;

void end_emulator() {
  if (emulator > 0) {
    kill(emulator, SIGTERM);
    waitpid(emulator, nullptr, 0);
    emulator = 0;
  }
}

} // namespace

unsigned int mednafen_colour(const unsigned char *rgb) {
  auto channel = [](unsigned char c) { return static_cast<unsigned int>((c + 18) / 36); };
  return channel(rgb[1]) << 6 | channel(rgb[0]) << 3 | channel(rgb[2]);
}

std::optional<std::vector<long>> mednafen_watch(const std::string &mednafen,
                                                const std::string &hucard, const std::string &work,
                                                int seconds, const mednafen_reading &read) {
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
  mednafen_frame frame(frame_bytes);
  long punched = header_bytes;
  std::optional<std::vector<long>> last_reading;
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
    std::optional<std::vector<long>> reading;
    if (read_whole) {
      reading = read(frame);
    }
    if (reading && reading == last_reading) {
      end_emulator();
      std::remove(recording.c_str());
      return reading;
    }
    last_reading = reading;
  }
  end_emulator();
  std::remove(recording.c_str());
  return std::nullopt;
}
