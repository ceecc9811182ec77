#include "app/frame/face_textures.h"

#include "app/frame/texture_upload.h"
#include "image/size_text.h"

namespace texcube {

void SetFixedTextureParameters() {
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

void FaceTextures::CreateFirst() {
  objects_.assign(1, 0);
  glGenTextures(1, objects_.data());
  glBindTexture(GL_TEXTURE_2D, objects_[0]);
  slots_ = {};
  mapping_ = FaceMapping::Repeated;
}

std::optional<std::string> FaceTextures::Replace(const std::vector<TextureImage>& images,
                                                 const FaceSlots& slots, FaceMapping mapping,
                                                 std::uint8_t& ListBuilt) {
  const GLint max_side = MaxTextureSide();
  for (const TextureImage& image : images) {
    if (!GlWouldTake(image.width, image.height, max_side)) {
      return "OpenGL did not take its " + SizeText(image.width, image.height) + " texture";
    }
  }
  const std::vector<GLuint> before = objects_;
  while (objects_.size() < images.size()) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    SetFixedTextureParameters();
    objects_.push_back(name);
  }
  for (std::size_t i = 0; i < images.size(); ++i) {
    glBindTexture(GL_TEXTURE_2D, objects_[i]);
    const TextureImage& image = images[i];
    if (!UploadTextureImage(image.texels, image.width, image.height, max_side)) {
      return "OpenGL did not take its " + SizeText(image.width, image.height) + " texture";
    }
  }
  if (objects_.size() > images.size()) {
    glDeleteTextures(static_cast<GLsizei>(objects_.size() - images.size()),
                     objects_.data() + images.size());
    objects_.resize(images.size());
  }
  if (objects_ != before || slots != slots_ || mapping != mapping_) ListBuilt = 0;
  slots_ = slots;
  mapping_ = mapping;
  return std::nullopt;
}

}  // namespace texcube
