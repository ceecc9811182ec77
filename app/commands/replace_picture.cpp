#include "app/commands/replace_picture.h"

#include <GL/gl.h>

#include <algorithm>
#include <string>

#include "app/commands/open_picture.h"
#include "app/frame/scene_setup.h"
#include "app/overlay/message_line.h"
#include "app/window/main_window.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

// Asks the GL through the proxy target whether it would take a texture of
// this size, so that a refused one leaves the current image in place instead
// of an undefined one.
bool GlWouldTake(GLint width, GLint height) {
  glTexImage2D(GL_PROXY_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
  GLint taken = 0;
  glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &taken);
  return taken != 0;
}

std::optional<TextureError> DecodeAndUpload(const std::string& path, int& width, int& height) {
  TextureImage image;
  try {
    image = ReadTextureFile(path);
  } catch (const TextureError& error) {
    return error;
  }
  GLint max_side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &max_side);
  if (!GlWouldTake(std::min(image.width, max_side), std::min(image.height, max_side)) ||
      !UploadTextureImage(image.rgb, image.width, image.height, max_side)) {
    return TextureError(path, "OpenGL did not take its " + std::to_string(image.width) + " x " +
                                  std::to_string(image.height) + " texture");
  }
  width = image.width;
  height = image.height;
  return std::nullopt;  // the decoded copy goes here: the GL has its own
}

}  // namespace

std::optional<TextureError> ReplacePicture(MainWindow& w, const std::string& path) {
  ViewerState& s = w.state();
  if (s.QuitRequested || !w.MakeContextCurrent()) return TextureError(path, "the window is closing");
  int width = 0;
  int height = 0;
  if (auto error = DecodeAndUpload(path, width, height)) return error;
  s.TextureFileName = path;
  s.TextureWidth = static_cast<float>(width);
  s.TextureHeight = static_cast<float>(height);
  ClearMessageLine();
  ReloadOnRewrite(w);
  w.RefreshHelp();
  w.DrawFrame();
  return std::nullopt;
}

std::string CouldNotOpenLine(const TextureError& error) {
  return "Could not open \"" + error.file() + "\": " + error.reason();
}

}  // namespace texcube
