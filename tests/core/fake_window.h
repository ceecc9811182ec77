#pragma once

#include "core/viewer_window.h"

namespace texcube::test {

// A window of a given client size that counts the frames it is asked to draw.
class FakeWindow : public ViewerWindow {
 public:
  FakeWindow(float width, float height) : width_(width), height_(height) {}

  float ClientWidth() const override { return width_; }
  float ClientHeight() const override { return height_; }
  void DrawFrame() override { ++frames; }

  void Resize(float width, float height) {
    width_ = width;
    height_ = height;
  }

  int frames = 0;

 private:
  float width_;
  float height_;
};

}  // namespace texcube::test
