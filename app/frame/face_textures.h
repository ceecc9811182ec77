#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/face_set.h"
#include "image/texture_image.h"

namespace texcube {

// The GL texture objects on the cube: one object per distinct picture, and
// for each face the object it binds. The display list binds them by name,
// so it is compiled again whenever a face's object changes. Needs the
// window's context current for every call.
class FaceTextures {
 public:
  // Start-up: one new object, bound, for the record's picture on all six
  // faces; the scene set-up uploads into it and sets its parameters.
  void CreateFirst();
  // The object face k binds (k indexed by Face).
  GLuint ForFace(int face) const { return objects_.empty() ? 0 : objects_[slots_[face]]; }
  FaceMapping mapping() const { return mapping_; }

  // Replaces the pictures: images[i] goes into object i (made when there is
  // none yet, with the fixed parameters), and face k shows images[slots[k]].
  // mapping says how the pictures lie on the faces. A picture the GL would
  // not take leaves everything as it was and comes back as the reason.
  // ListBuilt drops to 0 when a face's object or the mapping changed.
  std::optional<std::string> Replace(const std::vector<TextureImage>& images,
                                     const FaceSlots& slots, FaceMapping mapping,
                                     std::uint8_t& ListBuilt);

 private:
  std::vector<GLuint> objects_;
  FaceSlots slots_{};
  FaceMapping mapping_ = FaceMapping::Repeated;
};

// The texture parameters of every picture on the cube: clamped at the edges
// and nearest-texel filtering, on the texture bound to GL_TEXTURE_2D.
void SetFixedTextureParameters();

}  // namespace texcube
