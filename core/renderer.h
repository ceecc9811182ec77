#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/display_settings.h"
#include "core/face_set.h"
#include "core/texel_pick.h"
#include "core/texel_readout.h"
#include "image/texture_image.h"

namespace texcube {

// The GL side of the viewer, as the Viewer sees it. The shell implements it
// over its context; tests keep the pictures in memory.
class Renderer {
 public:
  virtual ~Renderer() = default;
  // Puts images on the faces the slots name (slot k shows images[slots[k]]),
  // replacing what they showed. Nothing on success; otherwise the reason, and
  // the faces show what they showed before. The renderer may take images
  // over (a big picture may go on reaching the GL over the next frames);
  // what it leaves is the caller's to free, after the frame that shows them.
  virtual std::optional<std::string> Upload(std::vector<TextureImage>&& images,
                                            const FaceSlots& slots, FaceMapping mapping) = 0;
  // From outside the cube (the start) or from its centre, looking along -z
  // with a vertical field of view of fov_degrees; the next frame shows it.
  virtual void SetInside(bool inside, float fov_degrees) = 0;
  // Samples the pictures as settings say (see core/display_settings.h); the
  // next frame shows it.
  virtual void SetDisplay(const DisplaySettings& settings) = 0;
  // The stored value (R, G, B, A, and the float values of a picture that
  // has them) of the texel of picture i at column and row, counted from its
  // bottom-left corner as decoded; nothing when there is no such texel.
  virtual std::optional<TexelValue> TexelAt(int picture, int column, int row) = 0;
  // Where the frame's projection puts the eye, for the texel pick.
  virtual PickEye Eye() const = 0;
  // Draws the frame on screen once more and gives back its pixels (RGB,
  // bottom row first); nothing when they could not be read.
  virtual std::optional<TextureImage> ReadFrame() = 0;
};

}  // namespace texcube
