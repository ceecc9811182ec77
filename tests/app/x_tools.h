#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Driving windows of the real program from outside, as a user would: xdotool
// for finding windows, the pointer and the keyboard, ImageMagick's import for
// screenshots, Xlib for the window manager's close message (xdotool has no
// command for it). Every function takes the X display name; empty means the
// test's own DISPLAY.
namespace texcube::test {

using WindowId = unsigned long;

// Runs xdotool with the arguments; retries while the server refuses the
// connection (a server without -noreset does while it resets after its last
// client left). Returns whether xdotool succeeded and its output.
bool Xdotool(const std::string& args, std::string* output = nullptr, const std::string& display = "");

// The first visible window of process pid whose name matches the extended
// regular expression, polled until timeout.
std::optional<WindowId> WaitForWindow(pid_t pid, const std::string& name_regex,
                                      std::chrono::milliseconds timeout,
                                      const std::string& display = "");
bool WaitForNoWindow(pid_t pid, const std::string& name_regex, std::chrono::milliseconds timeout,
                     const std::string& display = "");

// Gives the window the keyboard (there is no window manager to do it) and
// types text, or presses keys such as "Return".
void TypeInto(WindowId window, const std::string& text, const std::string& display = "");
void PressKeys(WindowId window, const std::string& keys, const std::string& display = "");

// The text of the PRIMARY selection (what a program last selected), empty
// when no one owns it or the owner does not answer within timeout.
std::string PrimarySelection(std::chrono::milliseconds timeout = std::chrono::seconds(2),
                             const std::string& display = "");

// WM_DELETE_WINDOW, as a window manager's close button sends it.
void SendDeleteWindow(WindowId window, const std::string& display = "");

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  bool operator==(const Image& other) const {
    return width == other.width && height == other.height && rgb == other.rgb;
  }
  bool operator!=(const Image& other) const { return !(*this == other); }
};

Image Screenshot(WindowId window, const std::string& display = "");
// Screenshots until done(image) holds or the timeout passes; returns the last
// image either way, so assertions report the final state.
Image ScreenshotUntil(WindowId window, const std::function<bool(const Image&)>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Pixels brighter than the black background: the cube's area on screen.
int LitPixels(const Image& image);

struct Box {
  int left = 0, top = 0, right = -1, bottom = -1;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};
Box LitBox(const Image& image);

}  // namespace texcube::test
