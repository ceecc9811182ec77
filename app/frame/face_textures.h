#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/block_upload.h"
#include "app/frame/sliced_upload.h"
#include "core/display_settings.h"
#include "core/face_set.h"
#include "core/texel_readout.h"
#include "image/texture_image.h"

namespace texcube {

// The GL texture objects on the cube: one object per distinct picture, and
// for each face the object it binds, sampled as the display settings say.
// The display list binds them by name, so it is compiled again whenever a
// face's object, the mapping or the settings change. Needs the window's
// context current for every call.
class FaceTextures {
 public:
  // Start-up: one new object, bound, for the record's picture (its size and
  // channels) on all six faces; the scene set-up uploads into it and sets
  // its parameters.
  void CreateFirst(int width, int height, int channels);
  // The object face k binds (k indexed by Face).
  GLuint ForFace(int face) const {
    return pictures_.empty() ? 0 : pictures_[slots_[face]].object;
  }
  FaceMapping mapping() const { return mapping_; }
  // Whether face k's picture is stored first row on top (GPU blocks as
  // their file keeps them), so the face turns its t coordinate over.
  bool UpsideDown(int face) const {
    return !pictures_.empty() && pictures_[slots_[face]].upside_down;
  }

  // Replaces the pictures: images[i] goes into object i (made when there is
  // none yet, sampled as the settings say), and face k shows
  // images[slots[k]]. mapping says how the pictures lie on the faces. GPU
  // blocks go up as they are, with their own mip levels; float values show
  // at the settings' exposure. A picture the GL would not take leaves
  // everything as it was and comes back as the reason. ListBuilt drops to 0
  // when a face's object, the mapping or a picture's row order changed; a
  // picture with alpha recompiles it too. An unfinished sliced upload is
  // dropped.
  std::optional<std::string> Replace(const std::vector<TextureImage>& images,
                                     const FaceSlots& slots, FaceMapping mapping,
                                     std::uint8_t& ListBuilt);
  // The same, but big 8-bit pictures go into objects of their own a slice
  // at a time (UploadSlice) while the faces keep what they show; their
  // texels are taken over.
  std::optional<std::string> ReplaceInSlices(std::vector<TextureImage>&& images,
                                             const FaceSlots& slots, FaceMapping mapping,
                                             std::uint8_t& ListBuilt);
  // The next slice of what ReplaceInSlices began; the faces switch
  // to them with the last one (ListBuilt drops to 0). Whether slices remain.
  bool UploadSlice(std::uint8_t& ListBuilt);
  // All the slices left at once, for a frame that must show the pictures
  // ReplaceInSlices was given.
  void FinishUpload(std::uint8_t& ListBuilt);
  bool uploading() const { return sliced_.active(); }
  // Deletes the objects kept for the next upload in slices: a cube at rest
  // gets its pictures in place.
  void DropSpares() { sliced_.DropSpares(); }
  // Frees what slices the GL has whole no longer need: for after a frame.
  void FreeSentTexels() { sliced_.FreeSent(); }

  // Samples every object as settings say: the filters and wrap, the mip
  // chain (the file's own, or built once for a picture the first time it is
  // asked for), the anisotropy, the channels through the texture swizzle;
  // float values shown again at a new exposure.
  void SetDisplay(const DisplaySettings& settings, std::uint8_t& ListBuilt);
  const DisplaySettings& display() const { return display_; }

  // Whether face k is drawn over what is behind it (its picture has alpha
  // and the settings show it so), and over what: the checkerboard, or the
  // background colour.
  bool Composited(int face) const;
  bool over_checker() const { return display_.alpha == AlphaView::Checkerboard; }
  GLuint checker() const { return checker_; }

  // The stored value of a texel of picture i, column from the left and row
  // from the bottom of the picture as decoded (a picture fitted to the GL's
  // size limit is read where the fit put that texel); R, G, B, A as the GL
  // holds them (BC4's one channel as the grey it shows), and a picture's
  // float values.
  std::optional<TexelValue> TexelAt(int picture, int column, int row) const;

  // What the GL takes of GPU blocks; read from its extensions the first
  // time it is needed unless set here first (tests: a GL that lacks some).
  void OfferBlockFormats(const BlockFormatsOffered& offered) { offered_ = offered; }

 private:
  struct Picture {
    GLuint object = 0;
    int width = 0;  // as decoded
    int height = 0;
    bool alpha = false;
    bool mipmapped = false;
    bool upside_down = false;  // rows stored first row on top
    bool own_levels = false;   // the file's mip chain, which the GL must not rebuild
    bool grey = false;         // one channel the GL holds as red (BC4), shown as grey
    // Float values, bottom row first as decoded, and the exposure the
    // object's texels show them at.
    std::shared_ptr<const std::vector<float>> floats;
    int float_channels = 0;
    int exposed = 0;
    // The sampling last set on the object; a new object has GL's defaults
    // until Sample sets them all.
    std::optional<DisplaySettings> sampled;
    std::optional<std::array<GLint, 4>> swizzle;  // none: not set by us yet
  };

  void Sample(Picture& picture);
  void MakeChecker();
  // The kinds of picture (see face_pictures.cpp): why the GL would not
  // take one, and one put into the object bound.
  std::optional<std::string> Refusal(const TextureImage& image, GLint max_side) const;
  std::optional<std::string> Refusals(const std::vector<TextureImage>& images,
                                      GLint max_side) const;
  bool Put(Picture& picture, const TextureImage& image, GLint max_side);
  bool PutBlocks(Picture& picture, const TextureImage& image, GLint max_side);
  bool PutFloatBlocks(Picture& picture, const TextureImage& image, GLint max_side);
  bool PutFloats(Picture& picture, const TextureImage& image, GLint max_side);
  void Expose(Picture& picture);
  static void FloatsAt(const Picture& picture, int column, int row, TexelValue& value);
  const BlockFormatsOffered& Offered() const;
  void SwitchTo(SlicedUpload::Finished done, std::uint8_t& ListBuilt);

  std::vector<Picture> pictures_;
  FaceSlots slots_{};
  FaceMapping mapping_ = FaceMapping::Repeated;
  DisplaySettings display_;
  GLuint checker_ = 0;
  mutable std::optional<BlockFormatsOffered> offered_;
  SlicedUpload sliced_;
};

// The texture parameters of every picture on the cube at the start:
// clamped at the edges and nearest-texel filtering, on the texture bound to
// GL_TEXTURE_2D.
void SetFixedTextureParameters();

}  // namespace texcube
