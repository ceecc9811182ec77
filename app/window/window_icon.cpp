#include "app/window/window_icon.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <cstddef>

#include "program/app_title.h"
#include "texture/png_decoder.h"
#include "texture/texture_error.h"
#include "window_icon_png.h"

namespace texcube {

std::unique_ptr<Fl_RGB_Image> window_icon() {
  const TextureImage icon = DecodePng(kWindowIconPng, sizeof kWindowIconPng, "texcube.png");
  // Fl_RGB_Image keeps the pointer it is given and frees it (with delete[])
  // only when alloc_array is set: the image owns a copy, so that it may
  // outlive the decoded pixels. FLTK's rows run top first, the texture's
  // bottom first.
  const std::size_t row = static_cast<std::size_t>(icon.channels) * static_cast<std::size_t>(icon.width);
  auto pixels = std::make_unique<uchar[]>(icon.texels.size());
  for (std::size_t y = 0; y < static_cast<std::size_t>(icon.height); ++y) {
    const auto from = icon.texels.begin() + static_cast<std::ptrdiff_t>((icon.height - 1 - y) * row);
    std::copy(from, from + static_cast<std::ptrdiff_t>(row), pixels.get() + y * row);
  }
  auto image = std::make_unique<Fl_RGB_Image>(pixels.get(), icon.width, icon.height, icon.channels);
  pixels.release();
  image->alloc_array = 1;
  return image;
}

void use_window_icon() {
  // FLTK copies default icons, so the decoded picture need not outlive this.
  // A broken icon would be a fault of the build, which the window icon test
  // reports; the program then goes on without one.
  try {
    Fl_Window::default_icon(window_icon().get());
  } catch (const TextureError&) {
  }
  Fl_Window::default_xclass(kWindowClass);
}

}  // namespace texcube
