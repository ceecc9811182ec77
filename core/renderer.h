#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/face_set.h"
#include "image/texture_image.h"

namespace texcube {

// The GL side of the viewer, as the Viewer sees it. The shell implements it
// over its context; tests keep the pictures in memory.
class Renderer {
 public:
  virtual ~Renderer() = default;
  // Puts images on the faces the slots name (slot k shows images[slots[k]]),
  // replacing what they showed. Nothing on success; otherwise the reason, and
  // the faces show what they showed before.
  virtual std::optional<std::string> Upload(const std::vector<TextureImage>& images,
                                            const FaceSlots& slots, FaceMapping mapping) = 0;
  // From outside the cube (the start) or from its centre, looking along -z
  // with a vertical field of view of fov_degrees; the next frame shows it.
  virtual void SetInside(bool inside, float fov_degrees) = 0;
  // Draws the frame on screen once more and gives back its pixels (RGB,
  // bottom row first); nothing when they could not be read.
  virtual std::optional<TextureImage> ReadFrame() = 0;
};

}  // namespace texcube
