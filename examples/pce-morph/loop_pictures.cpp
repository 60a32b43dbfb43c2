// One loop of MORPH.PCE as mednafen shows it, for pce-morph-gif: runs the
// HuCard under mednafen, headless and unthrottled, from power-on, and writes
// each picture the machine showed from the loop's first frame to its last,
// with the machine's frames (59.83 a second) it stayed on the screen.
//
//   pce_loop_pictures <mednafen> <MORPH.PCE> <work folder> <seconds>
//
// writes <work folder>/frame<k>.ppm, the screen's 256 x 224 pixels in
// mednafen's colours, one for each of the machine's pixels, and
// <work folder>/shown.txt, a line "frame<k>.ppm <frames shown>" for each.
// Each picture must be the next frame of the loop drawn natively (frame.c
// and line.c), or this fails: the GIF shows nothing the tests do not.
// mednafen records raw, a 1024 x 232 x 3-byte frame after a 48-byte header,
// a machine's pixel 4 wide; the recording's frames already read are punched
// out of the file as it grows. mednafen runs with the work folder as its
// home and is ended however this ends.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "cylinder.h"
#include "flat.h"
#include "sphere.h"
#include "torus.h"

#include "frame.h"
#include "line.h"
#include "schedule.h"

namespace {

constexpr long header_bytes = 48;
constexpr long capture_width = 1024;
constexpr long capture_height = 232;
constexpr long frame_bytes = capture_width * capture_height * 3;
constexpr long pixel_width = capture_width / FRAME_WIDTH;
// The screen's first row in the recording.
constexpr long top = 7;

using picture = std::vector<unsigned char>;

pid_t emulator = 0;

void end_emulator() {
  if (emulator > 0) {
    kill(emulator, SIGTERM);
    waitpid(emulator, nullptr, 0);
    emulator = 0;
  }
}

void plot(void *screen, int x, int y) {
  auto &p = *static_cast<picture *>(screen);
  if (x >= 0 && x < FRAME_WIDTH && y >= 0 && y < FRAME_HEIGHT) {
    p[static_cast<std::size_t>(y * FRAME_WIDTH + x)] = 1;
  }
}

void line(void *screen, int x0, int y0, int x1, int y1) {
  line_draw(screen, x0, y0, x1, y1, plot);
}

picture native(unsigned int n) {
  static const short *const tables[SHAPE_COUNT] = {flat, cylinder, sphere, torus};
  static struct frame f;
  picture p(FRAME_WIDTH * FRAME_HEIGHT, 0);
  frame_project(&f, n % FRAME_PERIOD, tables);
  frame_draw(&f, &p, line);
  return p;
}

// The screen's pixels of a recorded frame, each the colour of its left
// quarter, and which are lit.
void screen_of(const std::vector<unsigned char> &frame, picture &colours, picture &lit) {
  colours.resize(FRAME_WIDTH * FRAME_HEIGHT * 3);
  lit.assign(FRAME_WIDTH * FRAME_HEIGHT, 0);
  for (long y = 0; y < FRAME_HEIGHT; ++y) {
    for (long x = 0; x < FRAME_WIDTH; ++x) {
      const unsigned char *at =
          &frame[static_cast<std::size_t>(((y + top) * capture_width + x * pixel_width) * 3)];
      const auto i = static_cast<std::size_t>(y * FRAME_WIDTH + x);
      for (std::size_t c = 0; c < 3; ++c) {
        colours[i * 3 + c] = at[c];
      }
      lit[i] = (at[0] | at[1] | at[2]) != 0;
    }
  }
}

bool write_ppm(const std::string &path, const picture &colours) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << FRAME_WIDTH << " " << FRAME_HEIGHT << "\n255\n";
  out.write(reinterpret_cast<const char *>(colours.data()),
            static_cast<std::streamsize>(colours.size()));
  return static_cast<bool>(out);
}

// Follows the recording as it grows: the frames read one after another.
class recording_reader {
public:
  explicit recording_reader(std::string path) : path_(std::move(path)) {}

  // The next frame into frame, false while mednafen has not yet written it.
  bool next(std::vector<unsigned char> &frame) {
    struct stat about {};
    const long at = header_bytes + read_ * frame_bytes;
    if (stat(path_.c_str(), &about) != 0 || about.st_size < at + frame_bytes) {
      return false;
    }
    const int fd = open(path_.c_str(), O_RDWR);
    if (fd < 0) {
      return false;
    }
    const bool whole =
        pread(fd, frame.data(), frame.size(), at) == static_cast<ssize_t>(frame_bytes);
    if (whole && at > punched_) {
      fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, punched_, at - punched_);
      punched_ = at;
    }
    close(fd);
    read_ += whole;
    return whole;
  }

  long read() const { return read_; }

private:
  std::string path_;
  long read_ = 0;
  long punched_ = header_bytes;
};

void start_emulator(const std::string &mednafen, const std::string &hucard, const std::string &work,
                    const std::string &recording) {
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
}

int fail(const std::string &recording, const std::string &why) {
  end_emulator();
  std::remove(recording.c_str());
  std::cerr << why << "\n";
  return 1;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 5) {
    std::cerr << "usage: pce_loop_pictures <mednafen> <MORPH.PCE> <work folder> <seconds>\n";
    return 2;
  }
  const std::string mednafen = argv[1];
  const std::string hucard = argv[2];
  const std::string work = argv[3];
  const int seconds = std::atoi(argv[4]);
  const std::string recording = work + "/loop.mov";
  std::remove(recording.c_str());
  std::atexit(end_emulator);
  start_emulator(mednafen, hucard, work, recording);

  recording_reader reader(recording);
  std::vector<unsigned char> frame(frame_bytes);
  picture colours;
  picture lit;
  picture shown;
  const picture dark(FRAME_WIDTH * FRAME_HEIGHT, 0);
  // The loop's frame shown and the one to come; -1 before its first.
  long n = -1;
  picture expected = native(0);
  long run = 0;
  int pictures = 0;
  std::ofstream list(work + "/shown.txt");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (!reader.next(frame)) {
      usleep(10000);
      continue;
    }
    screen_of(frame, colours, lit);
    if (n >= 0 && lit == shown) {
      ++run;
      continue;
    }
    if (n < 0 && lit != expected) {
      // The power-on and the dark screen before the loop's first frame.
      if (reader.read() > 1 && lit != dark) {
        return fail(recording, hucard + ": recorded frame " + std::to_string(reader.read() - 1) +
                                   " is neither dark nor the loop's first frame");
      }
      continue;
    }
    if (n >= 0) {
      list << "frame" << pictures - 1 << ".ppm " << run << "\n";
      // The next frame of the loop that looks any different.
      do {
        ++n;
        expected = native(static_cast<unsigned int>(n));
      } while (expected == shown);
      if (n >= LOOP_FRAMES) {
        end_emulator();
        std::remove(recording.c_str());
        list.close();
        if (!list) {
          std::cerr << work << "/shown.txt: cannot be written\n";
          return 1;
        }
        std::cout << hucard << ": " << pictures << " pictures of the loop's " << LOOP_FRAMES
                  << " frames\n";
        return 0;
      }
    } else {
      n = 0;
    }
    if (lit != expected) {
      return fail(recording, hucard + ": recorded frame " + std::to_string(reader.read() - 1) +
                                 " is not the loop's frame " + std::to_string(n));
    }
    const std::string name = work + "/frame" + std::to_string(pictures) + ".ppm";
    if (!write_ppm(name, colours)) {
      return fail(recording, name + ": cannot be written");
    }
    shown = lit;
    run = 1;
    ++pictures;
  }
  return fail(recording, hucard + ": no whole loop recorded in " + std::to_string(seconds) + " s");
}
