/*
 * Drives X windows from a test by running command-line clients through the shell and, for
 * selections and close messages, by speaking to the server over an Xlib connection opened for that
 * one call. xdotool commands pass from Xdotool through XClient, which repeats refused connections,
 * to Shell; Screenshot calls Shell directly because its output is binary. Waiting is done by
 * polling against a steady-clock deadline. Nothing is kept between calls, and the functions that
 * look for lit pixels work on an Image alone.
 */
#include "tests/app/x_tools.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace texcube::test {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(20);

// Single quotes stop the shell from expanding anything inside. A quote in the text closes the
// string, adds an escaped quote and opens the string again, so it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// Going through env sets the variable for this one command and leaves the test's own environment
// alone.
std::string WithDisplay(const std::string& display, const std::string& command) {
  return display.empty() ? command : "env DISPLAY=" + Quote(display) + " " + command;
}

// Runs a shell command; returns its exit status and what it printed on
// stdout, and on stderr too when merge_stderr.
int Shell(const std::string& command, std::string* output, bool merge_stderr = true) {
  FILE* pipe = popen((command + (merge_stderr ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("popen failed");
  std::string text;
  char buffer[4096];
  // Appending by the count read, not as a C string, keeps the zero bytes that a binary picture
  // contains.
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
  // pclose gives a wait status, in which an exit code of 1 appears as 256 on Linux, so callers
  // compare it only with 0.
  const int status = pclose(pipe);
  if (output != nullptr) *output = text;
  return status;
}

bool RefusedConnection(const std::string& output) {
  return output.find("Can't open display") != std::string::npos ||
         output.find("unable to open X server") != std::string::npos;
}

// Runs an X client, again while the server refuses the connection.
int XClient(const std::string& command, std::string* output) {
  std::string text;
  int status = 0;
  for (int attempt = 0; attempt < 50; ++attempt) {
    status = Shell(command, &text);
    // Other failures end the loop at once. A search that matches no window also exits non-zero,
    // and repeating it here would hold up the callers' own polling.
    if (status == 0 || !RefusedConnection(text)) break;
    std::this_thread::sleep_for(kPoll);
  }
  if (output != nullptr) *output = text;
  return status;
}

std::optional<WindowId> FindWindow(pid_t pid, const std::string& name_regex,
                                   const std::string& display) {
  std::string output;
  // With --all a window must match both the pid and the name; xdotool otherwise accepts a match on
  // either.
  const std::string args =
      "search --all --onlyvisible --pid " + std::to_string(pid) + " --name " + Quote(name_regex);
  if (!Xdotool(args, &output, display)) return std::nullopt;
  unsigned long id = 0;
  // xdotool prints one id per line and only the first is read: "4194311\n4194320\n" gives 4194311.
  if (std::sscanf(output.c_str(), "%lu", &id) != 1) return std::nullopt;
  return id;
}

// --sync returns only once the focus has changed, so keys sent by the next xdotool process don't
// reach the window that had it before.
void Focus(WindowId window, const std::string& display) {
  if (!Xdotool("windowfocus --sync " + std::to_string(window), nullptr, display)) {
    throw std::runtime_error("cannot focus window " + std::to_string(window));
  }
}

}  // namespace

// The shell splits and expands args, so callers must pass free text through Quote first.
bool Xdotool(const std::string& args, std::string* output, const std::string& display) {
  return XClient(WithDisplay(display, "xdotool " + args), output) == 0;
}

std::optional<WindowId> WaitForWindow(pid_t pid, const std::string& name_regex,
                                      std::chrono::milliseconds timeout,
                                      const std::string& display) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // The search comes before the deadline check, so even a zero timeout looks once.
    if (auto window = FindWindow(pid, name_regex, display)) return window;
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPoll);
  }
}

bool WaitForNoWindow(pid_t pid, const std::string& name_regex, std::chrono::milliseconds timeout,
                     const std::string& display) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // FindWindow sees only visible windows, so an unmapped window counts as gone although it may
  // still exist.
  while (FindWindow(pid, name_regex, display)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

void TypeInto(WindowId window, const std::string& text, const std::string& display) {
  Focus(window, display);
  if (!Xdotool("type --delay 5 " + Quote(text), nullptr, display)) {
    throw std::runtime_error("xdotool type failed");
  }
}

void PressKeys(WindowId window, const std::string& keys, const std::string& display) {
  Focus(window, display);
  // The keys are left unquoted, so "Tab Return" reaches xdotool as two arguments and presses one
  // after the other.
  if (!Xdotool("key " + keys, nullptr, display)) throw std::runtime_error("xdotool key failed");
}

std::string PrimarySelection(std::chrono::milliseconds timeout, const std::string& display) {
  Display* x = XOpenDisplay(display.empty() ? nullptr : display.c_str());
  if (x == nullptr) throw std::runtime_error("cannot open the X display");
  // The owner answers by writing the text into a property of a window of ours.
  const Window requestor = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
  const Atom utf8 = XInternAtom(x, "UTF8_STRING", False);
  const Atom property = XInternAtom(x, "TEXCUBE_TEST_SELECTION", False);
  XConvertSelection(x, XA_PRIMARY, utf8, property, requestor, CurrentTime);
  XFlush(x);
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    XEvent event;
    // SelectionNotify is delivered without being selected by an event mask, which is why the
    // window never calls XSelectInput.
    if (!XCheckTypedWindowEvent(x, requestor, SelectionNotify, &event)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    // No property means that nobody owns the selection or that the owner can't give it as
    // UTF8_STRING; both end with empty text, without waiting for the deadline.
    if (event.xselection.property == None) break;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // The length is in 32-bit units, so 1 << 16 reads up to 262144 bytes. True deletes the
    // property once it has been read to its end.
    if (XGetWindowProperty(x, requestor, property, 0, 1 << 16, True, AnyPropertyType, &type,
                           &format, &items, &after, &data) == Success &&
        data != nullptr) {
      text.assign(reinterpret_cast<const char*>(data), items);
      XFree(data);
    }
    break;
  }
  XDestroyWindow(x, requestor);
  XCloseDisplay(x);
  return text;
}

void SendDeleteWindow(WindowId window, const std::string& display) {
  Display* x = nullptr;
  // Xlib meets the same refusals as the xdotool runs, so opening is tried up to 50 times, 20 ms
  // apart.
  for (int attempt = 0; attempt < 50 && x == nullptr; ++attempt) {
    x = XOpenDisplay(display.empty() ? nullptr : display.c_str());
    if (x == nullptr) std::this_thread::sleep_for(kPoll);
  }
  if (x == nullptr) throw std::runtime_error("cannot open the X display");
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the message to the client that created the
  // window, whatever events that client selected.
  XSendEvent(x, window, False, NoEventMask, &event);
  XSync(x, False);
  XCloseDisplay(x);
}

Image Screenshot(WindowId window, const std::string& display) {
  // "import -window 0" does not fail: it waits for someone to click a window.
  if (window == 0) throw std::runtime_error("no window to take a screenshot of");
  // Binary output: stderr stays apart, so a refused connection shows only as
  // a failure, retried like any other.
  const std::string command =
      WithDisplay(display, "import -silent -window " + std::to_string(window) + " -depth 8 ppm:-");
  std::string ppm;
  int status = 0;
  for (int attempt = 0; attempt < 50; ++attempt) {
    status = Shell(command, &ppm, false);
    if (status == 0) break;
    std::this_thread::sleep_for(kPoll);
  }
  if (status != 0) throw std::runtime_error("import failed for window " + std::to_string(window));
  Image image;
  int max_value = 0;
  int header_length = 0;
  // %n stores how many characters were consumed and isn't counted in the result, so a full match
  // returns 3. A maximum of 255 means one byte per channel.
  if (std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &image.width, &image.height, &max_value,
                  &header_length) != 3 ||
      max_value != 255) {
    throw std::runtime_error("import gave no 8-bit PPM");
  }
  const std::size_t size = 3 * static_cast<std::size_t>(image.width) * image.height;
  // One whitespace byte separates the header from the pixels. For "P6\n640 480\n255\n" the scan
  // stops at 14, so the pixels start at 15 and take 3 * 640 * 480 = 921600 bytes.
  const std::size_t start = static_cast<std::size_t>(header_length) + 1;
  if (ppm.size() < start + size) throw std::runtime_error("short PPM from import");
  image.rgb.assign(ppm.begin() + static_cast<long>(start),
                   ppm.begin() + static_cast<long>(start + size));
  return image;
}

// There is no display argument, so the pictures come from the test's own DISPLAY. The deadline is
// checked between pictures, and a slow one can run past it.
Image ScreenshotUntil(WindowId window, const std::function<bool(const Image&)>& done,
                      std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  Image image = Screenshot(window);
  while (!done(image) && std::chrono::steady_clock::now() < deadline) image = Screenshot(window);
  return image;
}

namespace {
// Rows follow each other without padding: in an image 640 wide, pixel (2, 1) starts at byte 3 *
// (640 + 2) = 1926. The sum of the channels must exceed 48, so 16, 16, 16 is dark and 17, 16, 16
// is lit. x and y must lie inside the image.
bool Lit(const Image& image, int x, int y) {
  const std::uint8_t* p = &image.rgb[3 * (static_cast<std::size_t>(y) * image.width + x)];
  return p[0] + p[1] + p[2] > 48;
}
}  // namespace

int LitPixels(const Image& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) count += Lit(image, x, y) ? 1 : 0;
  }
  return count;
}

Box LitBox(const Image& image) {
  // The box starts inside out, so the first lit pixel sets all four edges. They are inclusive:
  // columns 10 to 19 give a width of 10. With nothing lit, right and bottom stay -1, and width()
  // is -640 for an image 640 wide.
  Box box{image.width, image.height, -1, -1};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!Lit(image, x, y)) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

}  // namespace texcube::test
