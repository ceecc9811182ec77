// What we rely on from the GL, to re-check on an upgrade:
// - glBufferData with no data orphans the buffer: the GL keeps the old store
//   for a slice it has not read yet, so the next map never waits for it.
// - While a buffer is bound to GL_PIXEL_UNPACK_BUFFER every upload reads from
//   it, so it is bound around our own glTexSubImage2D alone.
// - Unpack alignment 1, as the scene set-up leaves it: rows without padding.
#include "app/frame/sliced_upload.h"

#include <GL/glext.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "app/frame/gl_errors.h"
#include "app/frame/rgb_upload.h"
#include "app/frame/texture_upload.h"
#include "image/box_scale.h"

namespace texcube {
namespace {

// An RGB picture goes up widened to RGBA whatever its storage
// (rgb_upload.h).
GLint StorageOf(int channels, GLint width, GLint height) {
  return channels == 4 ? GL_RGBA8 : RgbStorage(width, height);
}


bool EightBitAlone(const TextureImage& image) {
  return !image.is_hdr() && image.blocks == nullptr && image.cube_faces.empty() &&
         (image.channels == 3 || image.channels == 4) && image.width > 0 && image.height > 0 &&
         image.texels.size() == image.texel_bytes();
}

std::size_t FittedBytes(const TextureImage& image, GLint max_side) {
  return static_cast<std::size_t>(image.channels) *
         static_cast<std::size_t>(std::min(image.width, max_side)) *
         static_cast<std::size_t>(std::min(image.height, max_side));
}

}  // namespace

// Pixel buffers came with 2.1 and glMapBufferRange with 3.0; a compatibility
// context names its version first ("4.5 (Compatibility Profile) Mesa ...").
SliceRoute RouteOffered() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0, minor = 0;
  if (version == nullptr || std::sscanf(version, "%d.%d", &major, &minor) != 2) {
    return SliceRoute::Direct;
  }
  return major >= 3 ? SliceRoute::PixelBuffer : SliceRoute::Direct;
}

bool SlicedUpload::Worth(const std::vector<TextureImage>& images, GLint max_side) {
  std::size_t bytes = 0;
  for (const TextureImage& image : images) {
    if (!EightBitAlone(image)) return false;
    bytes += FittedBytes(image, max_side);
  }
  return bytes > kSliceBytes;
}

bool SlicedUpload::Begin(std::vector<TextureImage> images, const FaceSlots& slots,
                         FaceMapping mapping, GLint max_side, SliceRoute route) {
  Cancel();
  route_ = route;
  finished_ = {{}, slots, mapping};
  DiscardGlErrors();
  storage_made_ = false;
  for (TextureImage& image : images) {
    Pending p;
    p.picture = {0, image.width, image.height, image.has_alpha()};
    p.fit_width = std::min(image.width, max_side);
    p.fit_height = std::min(image.height, max_side);
    p.channels = image.channels;
    p.texels = p.fit_width == image.width && p.fit_height == image.height
                   ? std::move(image.texels)
                   : BoxScaled(image.texels.data(), image.width, image.height, p.fit_width,
                               p.fit_height, image.channels);
    const GLint storage = StorageOf(p.channels, p.fit_width, p.fit_height);
    p.picture.object = TakeSpare(p.fit_width, p.fit_height, storage);
    if (p.picture.object == 0) {
      glGenTextures(1, &p.picture.object);
      glBindTexture(GL_TEXTURE_2D, p.picture.object);
      glTexImage2D(GL_TEXTURE_2D, 0, storage, p.fit_width, p.fit_height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, nullptr);
      storage_made_ = true;
    }
    pending_.push_back(std::move(p));
    if (glGetError() != GL_NO_ERROR) {
      Cancel();
      return false;
    }
  }
  current_ = 0;
  if (route_ == SliceRoute::PixelBuffer) glGenBuffers(1, &buffer_);
  return true;
}

bool SlicedUpload::Step() {
  if (current_ == pending_.size()) return active();
  if (std::exchange(storage_made_, false)) return false;
  Pending& p = pending_[current_];
  const std::size_t row_bytes = static_cast<std::size_t>(p.channels) * p.fit_width;
  const int rows = std::min(p.fit_height - p.next_row,
                            std::max(1, static_cast<int>(kSliceBytes / row_bytes)));
  glBindTexture(GL_TEXTURE_2D, p.picture.object);
  Send(p, p.next_row, rows);
  p.next_row += rows;
  if (p.next_row < p.fit_height) return false;
  // A picture's copy goes once the GL has all of it, after the frame
  // (FreeSent): freeing 48 MiB takes milliseconds.
  sent_.push_back(std::move(p.texels));
  return ++current_ == pending_.size();
}

void SlicedUpload::Send(const Pending& p, int first_row, int rows) {
  const std::size_t row_bytes = static_cast<std::size_t>(p.channels) * p.fit_width;
  const std::uint8_t* from = p.texels.data() + row_bytes * static_cast<std::size_t>(first_row);
  if (route_ == SliceRoute::PixelBuffer && Buffered(p, from, rows)) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_row, p.fit_width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    nullptr);
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  } else if (p.channels == 3) {
    SendRgbRows(from, p.fit_width, first_row, rows, band_);
  } else {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_row, p.fit_width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    from);
  }
}

// The slice as RGBA texels into a fresh store of the buffer, left bound
// when it is there. A store lost while mapped (a mode switch) holds nothing
// defined: the slice then goes straight from the texels.
bool SlicedUpload::Buffered(const Pending& p, const std::uint8_t* from, int rows) {
  const std::size_t texels = static_cast<std::size_t>(p.fit_width) * static_cast<std::size_t>(rows);
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, buffer_);
  const auto size = static_cast<GLsizeiptr>(4 * texels);
  glBufferData(GL_PIXEL_UNPACK_BUFFER, size, nullptr, GL_STREAM_DRAW);
  void* to = glMapBufferRange(GL_PIXEL_UNPACK_BUFFER, 0, size,
                              GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
  if (to != nullptr) {
    if (p.channels == 3) {
      WidenRgb(from, static_cast<std::uint8_t*>(to), texels);
    } else {
      std::memcpy(to, from, 4 * texels);
    }
    if (glUnmapBuffer(GL_PIXEL_UNPACK_BUFFER) == GL_TRUE) return true;
  }
  glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
  return false;
}

SlicedUpload::Finished SlicedUpload::Take() {
  for (const Pending& p : pending_) finished_.pictures.push_back(p.picture);
  pending_.clear();
  FreeStaging();
  Finished done = std::move(finished_);
  finished_ = {};
  return done;
}

void SlicedUpload::Cancel() {
  for (const Pending& p : pending_) KeepSpare(p.picture.object);
  pending_.clear();
  finished_ = {};
  FreeStaging();
}

void SlicedUpload::FreeSent() { sent_.clear(); }

void SlicedUpload::KeepSpare(GLuint object) {
  glBindTexture(GL_TEXTURE_2D, object);
  const Spare spare{object, LevelZero()};
  const GLint format = spare.storage.format;
  const bool eight_bit = format == GL_RGBA8 || format == kRgbInternalFormat;
  if (eight_bit && spare.storage.width > 0 && spare.storage.height > 0) {
    spares_.push_back(spare);
  } else {
    glDeleteTextures(1, &object);
  }
}

GLuint SlicedUpload::TakeSpare(GLint width, GLint height, GLint format) {
  const auto fits = [&](const Spare& s) {
    return s.storage.width == width && s.storage.height == height && s.storage.format == format;
  };
  const auto spare = std::find_if(spares_.begin(), spares_.end(), fits);
  if (spare == spares_.end()) return 0;
  const GLuint object = spare->object;
  spares_.erase(spare);
  return object;
}

void SlicedUpload::DropSpares() {
  for (const Spare& spare : spares_) glDeleteTextures(1, &spare.object);
  spares_.clear();
}

void SlicedUpload::FreeStaging() {
  if (buffer_ != 0) glDeleteBuffers(1, &buffer_);
  buffer_ = 0;
  std::vector<std::uint8_t>().swap(band_);
}

}  // namespace texcube
