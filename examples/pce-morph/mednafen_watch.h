// A HuCard run under mednafen, headless and unthrottled, until what its
// screen shows is read twice alike: its recording's newest frame read five
// times a second, the frames already read punched out of the file as it
// grows, which keeps its size (the frames counted) and frees their room.
// mednafen runs with the work folder as its home and is ended however this
// ends.
#ifndef MEDNAFEN_WATCH_H
#define MEDNAFEN_WATCH_H

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A frame as mednafen records it raw: 1024 x 232 pixels of 3 bytes (red,
// green, blue), the screen's 224 rows from row 7 on, a machine's pixel 4
// wide.
constexpr long mednafen_frame_width = 1024;
constexpr long mednafen_frame_height = 232;
constexpr long mednafen_screen_top = 7;
using mednafen_frame = std::vector<unsigned char>;

// What a frame shows, or nothing yet.
using mednafen_reading = std::function<std::optional<std::vector<long>>(const mednafen_frame &)>;

// What read found in two frames a fifth of a second apart, or nothing in
// seconds.
std::optional<std::vector<long>> mednafen_watch(const std::string &mednafen,
                                                const std::string &hucard, const std::string &work,
                                                int seconds, const mednafen_reading &read);

// A pixel's colour back in the colour encoder's 9 bits, green, red and blue
// from the top: mednafen shows each 3-bit channel as 36 times its value.
unsigned int mednafen_colour(const unsigned char *rgb);

#endif
