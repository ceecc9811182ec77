#pragma once

#include <functional>

#include "core/viewer_window.h"

namespace texcube::test {

// A window of a given client size that counts the frames it is asked to draw
// and the times it is let answer its events, running `events` (what the user
// did meanwhile) each time.
class FakeWindow : public ViewerWindow {
 public:
  FakeWindow(float width, float height) : width_(width), height_(height) {}

  float ClientWidth() const override { return width_; }
  float ClientHeight() const override { return height_; }
  void DrawFrame() override { ++frames; }
  void AnswerEvents() override {
    ++answered;
    if (events) events();
  }

  void Resize(float width, float height) {
    width_ = width;
    height_ = height;
  }

  int frames = 0;
  int answered = 0;
  std::function<void()> events;

 private:
  float width_;
  float height_;
};

}  // namespace texcube::test
