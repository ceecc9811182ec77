// Random mouse traffic through the viewer core for a set time: whatever the
// pointer, the buttons and the client size do, the rotation, the increment
// and the scale must stay finite and the orientation a unit quaternion.
//
// TEXCUBE_SOAK_SECONDS sets the duration (5 s when unset); TEXCUBE_SOAK_SEED
// replays a run (a failure prints the seed and the events before it).
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
#include <string>

#include "core/mouse_interaction.h"
#include "tests/core/fake_window.h"

namespace texcube {
namespace {

double SoakSeconds() {
  const char* text = std::getenv("TEXCUBE_SOAK_SECONDS");
  return text != nullptr ? std::strtod(text, nullptr) : 5.0;
}

std::uint32_t SoakSeed() {
  if (const char* text = std::getenv("TEXCUBE_SOAK_SEED")) {
    return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
  }
  return std::random_device{}();
}

enum class Kind { Press, Move, Release, Spin, Resize, Restart };

struct Event {
  Kind kind;
  std::int16_t button;
  std::int16_t shift;
  float x;
  float y;
};

std::string Describe(const Event& e) {
  static const char* const kNames[] = {"press", "move", "release", "spin", "resize", "restart"};
  std::ostringstream out;
  out.precision(9);
  out << kNames[static_cast<int>(e.kind)] << " button=" << e.button << " shift=" << e.shift
      << " x=" << e.x << " y=" << e.y;
  return out.str();
}

// Draws events the way a user, a confused window system and a hostile test
// would mix them: mostly drags inside the window, sometimes far outside it,
// sometimes exactly on the 16-bit rounding boundaries.
class RandomMouse {
 public:
  explicit RandomMouse(std::uint32_t seed) : rng_(seed) {}

  Event Next() {
    // Out of 10,000: a restart is rare so that long sessions reach the far
    // scales (an overflowing factor, zero, negative) before the state resets.
    const int pick = Uniform(0, 9999);
    if (pick < 800) return {Kind::Press, PressButton(), ShiftMask(), Coordinate(), Coordinate()};
    if (pick < 7000) return {Kind::Move, 1, 0, Coordinate(), Coordinate()};
    if (pick < 7800) return {Kind::Release, PressButton(), 0, Coordinate(), Coordinate()};
    if (pick < 9700) return {Kind::Spin, 0, 0, 0, 0};
    if (pick < 9998) return {Kind::Resize, 0, 0, ClientSize(), ClientSize()};
    return {Kind::Restart, 0, 0, 0, 0};
  }

 private:
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

  std::int16_t PressButton() {
    static constexpr std::array<std::int16_t, 4> kButtons{kLeftButton, kLeftButton, kRightButton,
                                                          kMiddleButton};
    return kButtons[Uniform(0, 3)];
  }

  // Shift alone scales; every other mix (Shift with Ctrl or Alt) rotates.
  std::int16_t ShiftMask() { return static_cast<std::int16_t>(Uniform(0, 7)); }

  float Coordinate() {
    const int pick = Uniform(0, 9);
    if (pick < 6) return Real(-50.0f, 700.0f);
    if (pick < 8) return Real(-40000.0f, 40000.0f);
    static constexpr std::array<float, 8> kEdges{-32768.5f, -32768.0f, 32767.0f, 32767.5f,
                                                 32766.5f, -16384.0f, 16384.0f, 0.5f};
    return kEdges[Uniform(0, 7)];
  }

  float ClientSize() {
    static constexpr std::array<float, 10> kSizes{0.0f,     0.4f,     1.0f,  2.0f,  325.0f,
                                                  306.0f,   32767.0f, 32768.0f, 40000.0f, 1e9f};
    return Uniform(0, 2) == 0 ? Real(0.0f, 2000.0f) : kSizes[Uniform(0, 9)];
  }

  std::mt19937 rng_;
};

// What the run met, for the log: it tells whether the random mix reached
// the corners it is meant to reach.
struct Tally {
  long events = 0;
  long restarts = 0;
  long zero_scale_events = 0;
  long negative_scale_events = 0;
  float largest_scale = 0.0f;
};

class CoreSoak : public ::testing::Test {
 protected:
  CoreSoak() : window(325, 306) { StartInteraction(state, window); }

  void Apply(const Event& e) {
    switch (e.kind) {
      case Kind::Press: Form_MouseDown(state, e.button, e.shift, e.x, e.y); break;
      case Kind::Move: Form_MouseMove(state, window, e.button, e.shift, e.x, e.y); break;
      case Kind::Release: Form_MouseUp(state, e.button, e.shift, e.x, e.y); break;
      case Kind::Spin: if (state.Spinning) SpinStep(state, window); break;
      case Kind::Resize: window.Resize(e.x, e.y); break;
      case Kind::Restart:
        state = ViewerState{};
        StartInteraction(state, window);
        ++tally.restarts;
        break;
    }
  }

  // Empty when the state is sound, otherwise what is wrong with it.
  std::string Fault() const {
    for (int i = 0; i < 4; ++i) {
      if (!std::isfinite(state.Orientation[i])) return "Orientation not finite";
      if (!std::isfinite(state.LastIncrement[i])) return "LastIncrement not finite";
    }
    if (!std::isfinite(state.ScaleFactor)) return "ScaleFactor not finite";
    const Float4& q = state.Orientation;
    const double length = std::sqrt(double{q[0]} * q[0] + double{q[1]} * q[1] +
                                    double{q[2]} * q[2] + double{q[3]} * q[3]);
    if (std::abs(length - 1.0) > 1e-5) return "Orientation length " + std::to_string(length);
    return {};
  }

  void Count() {
    ++tally.events;
    if (state.ScaleFactor == 0.0f) ++tally.zero_scale_events;
    if (state.ScaleFactor < 0.0f) ++tally.negative_scale_events;
    tally.largest_scale = std::max(tally.largest_scale, std::abs(state.ScaleFactor));
  }

  std::string History(std::uint32_t seed) const {
    std::ostringstream out;
    out << "seed " << seed << " (replay: TEXCUBE_SOAK_SEED=" << seed << "), event "
        << tally.events << "; client " << window.ClientWidth() << " x " << window.ClientHeight()
        << "; last events:\n";
    for (const Event& e : recent) out << "  " << Describe(e) << "\n";
    return out.str();
  }

  ViewerState state;
  test::FakeWindow window;
  Tally tally;
  std::deque<Event> recent;
};

TEST_F(CoreSoak, RandomMouseTrafficKeepsTheStateFiniteAndTheRotationUnit) {
  const std::uint32_t seed = SoakSeed();
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration<double>(SoakSeconds());
  RandomMouse mouse(seed);
  for (;;) {
    // The clock is read once per block: it costs more than an event.
    if (tally.events % 4096 == 0 && std::chrono::steady_clock::now() >= deadline) break;
    const Event e = mouse.Next();
    recent.push_back(e);
    if (recent.size() > 12) recent.pop_front();
    Apply(e);
    const std::string fault = Fault();
    ASSERT_TRUE(fault.empty()) << fault << "\n" << History(seed);
    Count();
  }
  std::cout << "soak: " << tally.events << " events, " << tally.restarts << " restarts, "
            << window.frames << " frames, scale 0 after " << tally.zero_scale_events
            << " events, negative after " << tally.negative_scale_events
            << ", largest |scale| " << tally.largest_scale << ", seed " << seed << "\n";
}

}  // namespace
}  // namespace texcube
