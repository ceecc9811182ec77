#pragma once

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/frame/texture_upload.h"
#include "core/face_set.h"
#include "image/texture_image.h"

namespace texcube {

// How the slices reach the GL: through one pixel buffer a slice big, or
// straight from the texels where the GL has no pixel buffers.
enum class SliceRoute { PixelBuffer, Direct };

// The route the current context offers.
SliceRoute RouteOffered();

// Big 8-bit pictures going to the GL a slice of rows at a time, each into a
// texture object of its own, so that no frame waits for the whole upload;
// the faces go on showing the old objects until the last slice is in. The
// upload keeps the pictures' texels (fitted to the GL's size limit) until
// each is in. Needs the context current for every call; the objects die
// with the context, so the destructor calls no GL.
class SlicedUpload {
 public:
  // Of the picture's own texels: 1 to 2 ms of widening and glTexSubImage2D
  // on llvmpipe, 7 at most (bench/slice_bench.cpp). A picture within one
  // slice goes up whole: it costs no longer.
  static constexpr std::size_t kSliceBytes = std::size_t{3} << 20;

  // What the faces switch to once every slice is in.
  struct Picture {
    GLuint object = 0;
    int width = 0;  // as decoded, before any fit
    int height = 0;
    bool alpha = false;
  };
  struct Finished {
    std::vector<Picture> pictures;
    FaceSlots slots{};
    FaceMapping mapping = FaceMapping::Repeated;
  };

  // Whether images are 8-bit texels alone and, fitted to max_side, more
  // than one slice together.
  static bool Worth(const std::vector<TextureImage>& images, GLint max_side);

  // Drops any unfinished upload, then takes a spare or makes an object with
  // its storage for each of images; false when the GL refuses one, and
  // nothing is left. Making storage is a frame's work of its own on
  // llvmpipe (45 ms for 4096 x 4096, in one call), so the first Step after
  // it sends nothing.
  bool Begin(std::vector<TextureImage> images, const FaceSlots& slots, FaceMapping mapping,
             GLint max_side, SliceRoute route);
  bool active() const { return !pending_.empty(); }
  // Uploads the next slice, leaving its object bound; true once the last
  // is in (then Take hands the objects over).
  bool Step();
  Finished Take();
  // Drops an unfinished upload; its objects are kept as spares.
  void Cancel();
  // Frees the texels of the pictures the GL has whole, which Step keeps for
  // a call after the frame.
  void FreeSent();

  // Storage an upload slices into instead of making its own: objects the
  // faces no longer show, kept while the cube turns, so that a change after
  // the first costs no frame of its own. KeepSpare takes over object,
  // which is kept when it holds an 8-bit picture (and deleted otherwise);
  // DropSpares deletes the spares Begin has not taken.
  void KeepSpare(GLuint object);
  void DropSpares();

 private:
  struct Pending {
    Picture picture;
    int fit_width = 0;
    int fit_height = 0;
    int channels = 3;
    std::vector<std::uint8_t> texels;  // fit_width x fit_height, bottom row first
    int next_row = 0;
  };

  struct Spare {
    GLuint object = 0;
    StoredLevel storage;
  };

  GLuint TakeSpare(GLint width, GLint height, GLint format);
  void Send(const Pending& p, int first_row, int rows);
  bool Buffered(const Pending& p, const std::uint8_t* from, int rows);
  void FreeStaging();  // the pixel buffer and the band

  std::vector<Pending> pending_;
  std::size_t current_ = 0;
  bool storage_made_ = false;  // and no slice sent since
  std::vector<Spare> spares_;
  std::vector<std::vector<std::uint8_t>> sent_;  // texels the GL has whole
  Finished finished_;
  SliceRoute route_ = SliceRoute::Direct;
  GLuint buffer_ = 0;
  std::vector<std::uint8_t> band_;  // RGB rows widened, where there is no pixel buffer
};

}  // namespace texcube
