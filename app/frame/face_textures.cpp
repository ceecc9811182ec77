#include "app/frame/face_textures.h"

#include <GL/glext.h>

#include <algorithm>

#include "app/frame/texture_upload.h"

namespace texcube {
namespace {

constexpr GLint kCheckerGreys[2] = {102, 153};

GLint WrapFor(const DisplaySettings& d) {
  if (d.tiling > 1) return GL_REPEAT;
  return d.linear ? GL_CLAMP_TO_EDGE : GL_CLAMP;
}

GLint MinificationFor(const DisplaySettings& d) {
  if (!d.mipmaps) return d.linear ? GL_LINEAR : GL_NEAREST;
  return d.linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
}

// The channels the sampler returns for a picture: one alone, or alpha
// alone, as opaque grey; the colours with alpha at one when it is ignored.
std::array<GLint, 4> ViewSwizzle(const DisplaySettings& d) {
  switch (d.channel) {
    case ChannelView::Red: return {GL_RED, GL_RED, GL_RED, GL_ONE};
    case ChannelView::Green: return {GL_GREEN, GL_GREEN, GL_GREEN, GL_ONE};
    case ChannelView::Blue: return {GL_BLUE, GL_BLUE, GL_BLUE, GL_ONE};
    case ChannelView::Alpha: return {GL_ALPHA, GL_ALPHA, GL_ALPHA, GL_ONE};
    case ChannelView::All: break;
  }
  if (d.alpha == AlphaView::AlphaAsGrey) return {GL_ALPHA, GL_ALPHA, GL_ALPHA, GL_ONE};
  if (d.alpha == AlphaView::Ignored) return {GL_RED, GL_GREEN, GL_BLUE, GL_ONE};
  return {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
}

// The GL holds BC4's one channel as red, nothing in green and blue: it is
// shown as grey, as its decoded texels are, and each view takes its
// channels of that grey.
std::array<GLint, 4> SwizzleFor(const DisplaySettings& d, bool grey) {
  std::array<GLint, 4> swizzle = ViewSwizzle(d);
  if (!grey) return swizzle;
  for (GLint& channel : swizzle) {
    if (channel == GL_GREEN || channel == GL_BLUE) channel = GL_RED;
    if (channel == GL_ALPHA) channel = GL_ONE;
  }
  return swizzle;
}

GLfloat MostAnisotropy() {
  GLfloat most = 1;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
  return most;
}

}  // namespace

void SetFixedTextureParameters() {
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

void FaceTextures::CreateFirst(int width, int height, int channels) {
  // The checkerboard first: the picture's object must be the one left bound.
  if (channels == 4) MakeChecker();
  pictures_.assign(1, Picture{});
  glGenTextures(1, &pictures_[0].object);
  glBindTexture(GL_TEXTURE_2D, pictures_[0].object);
  pictures_[0].width = width;
  pictures_[0].height = height;
  pictures_[0].alpha = channels == 4;
  slots_ = {};
  mapping_ = FaceMapping::Repeated;
}

// Every picture's answer before any is touched.
std::optional<std::string> FaceTextures::Refusals(const std::vector<TextureImage>& images,
                                                  GLint max_side) const {
  for (const TextureImage& image : images) {
    if (auto refused = Refusal(image, max_side)) return refused;
  }
  return std::nullopt;
}

std::optional<std::string> FaceTextures::Replace(const std::vector<TextureImage>& images,
                                                 const FaceSlots& slots, FaceMapping mapping,
                                                 std::uint8_t& ListBuilt) {
  const GLint max_side = MaxTextureSide();
  if (auto refused = Refusals(images, max_side)) return refused;
  sliced_.Cancel();
  sliced_.DropSpares();
  // Objects are reused in place: the names the faces bind change only when
  // pictures come or go.
  const std::size_t pictures_before = pictures_.size();
  bool alpha_before = false, alpha_now = false, flips_changed = false;
  for (const Picture& p : pictures_) alpha_before = alpha_before || p.alpha;
  while (pictures_.size() < images.size()) {
    Picture picture;
    glGenTextures(1, &picture.object);
    pictures_.push_back(picture);
  }
  for (std::size_t i = 0; i < images.size(); ++i) {
    Picture& picture = pictures_[i];
    glBindTexture(GL_TEXTURE_2D, picture.object);
    const TextureImage& image = images[i];
    const bool flipped_before = picture.upside_down;
    if (!Put(picture, image, max_side)) {
      return NotTakenReason(image.width, image.height);
    }
    picture.width = image.width;
    picture.height = image.height;
    flips_changed = flips_changed || picture.upside_down != flipped_before;
    alpha_now = alpha_now || picture.alpha;
    Sample(picture);
  }
  for (std::size_t i = images.size(); i < pictures_.size(); ++i) {
    glDeleteTextures(1, &pictures_[i].object);
  }
  pictures_.resize(images.size());
  if (alpha_now) MakeChecker();
  if (pictures_.size() != pictures_before || slots != slots_ || mapping != mapping_ ||
      alpha_now || alpha_before || flips_changed) {
    ListBuilt = 0;
  }
  slots_ = slots;
  mapping_ = mapping;
  return std::nullopt;
}

std::optional<std::string> FaceTextures::ReplaceInSlices(
    std::vector<TextureImage>&& images, const FaceSlots& slots, FaceMapping mapping,
    std::uint8_t& ListBuilt) {
  const GLint max_side = MaxTextureSide();
  if (!SlicedUpload::Worth(images, max_side)) return Replace(images, slots, mapping, ListBuilt);
  if (auto refused = Refusals(images, max_side)) return refused;
  const int width = images.front().width, height = images.front().height;
  if (!sliced_.Begin(std::move(images), slots, mapping, max_side, RouteOffered())) {
    return NotTakenReason(width, height);
  }
  return std::nullopt;
}

bool FaceTextures::UploadSlice(std::uint8_t& ListBuilt) {
  if (!sliced_.active()) return false;
  if (!sliced_.Step()) return true;
  SwitchTo(sliced_.Take(), ListBuilt);
  return false;
}

void FaceTextures::FinishUpload(std::uint8_t& ListBuilt) {
  while (UploadSlice(ListBuilt)) {
  }
}

// The objects sliced into replace all the faces' objects at once. The old
// ones are spares for the next upload, but for a file's own mip chain,
// whose level limit the object keeps.
void FaceTextures::SwitchTo(SlicedUpload::Finished done, std::uint8_t& ListBuilt) {
  for (const Picture& p : pictures_) {
    if (p.own_levels) {
      glDeleteTextures(1, &p.object);
    } else {
      sliced_.KeepSpare(p.object);
    }
  }
  pictures_.clear();
  for (const SlicedUpload::Picture& sliced : done.pictures) {
    Picture picture;
    picture.object = sliced.object;
    picture.width = sliced.width;
    picture.height = sliced.height;
    picture.alpha = sliced.alpha;
    glBindTexture(GL_TEXTURE_2D, picture.object);
    Sample(picture);
    if (picture.alpha) MakeChecker();
    pictures_.push_back(picture);
  }
  slots_ = done.slots;
  mapping_ = done.mapping;
  ListBuilt = 0;
}

void FaceTextures::SetDisplay(const DisplaySettings& settings, std::uint8_t& ListBuilt) {
  display_ = settings;
  for (Picture& picture : pictures_) {
    glBindTexture(GL_TEXTURE_2D, picture.object);
    Sample(picture);
  }
  ListBuilt = 0;
}

// Only what changed is set again: Mesa validates a big texture anew after
// every parameter call.
void FaceTextures::Sample(Picture& picture) {
  const DisplaySettings& d = display_;
  const std::optional<DisplaySettings>& was = picture.sampled;
  if (picture.floats && picture.exposed != d.exposure) Expose(picture);
  if (d.mipmaps && !picture.mipmapped) {
    glGenerateMipmap(GL_TEXTURE_2D);
    picture.mipmapped = true;
  }
  if (!was || WrapFor(*was) != WrapFor(d)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapFor(d));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapFor(d));
  }
  if (!was || was->linear != d.linear) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, d.linear ? GL_LINEAR : GL_NEAREST);
  }
  if (!was || MinificationFor(*was) != MinificationFor(d)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinificationFor(d));
  }
  // Anisotropic sampling blends texels: only trilinear gets it, so nearest
  // stays nearest with mipmaps too.
  const auto trilinear = [](const DisplaySettings& s) { return s.mipmaps && s.linear; };
  if (!was || trilinear(*was) != trilinear(d)) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                    trilinear(d) ? MostAnisotropy() : 1.0f);
  }
  // Against the swizzle last set, not the settings: a picture put into the
  // object may be grey where the one before was not, or the other way.
  const std::array<GLint, 4> swizzle = SwizzleFor(d, picture.grey);
  if (picture.swizzle != swizzle) {
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle.data());
    picture.swizzle = swizzle;
  }
  picture.sampled = d;
}

bool FaceTextures::Composited(int face) const {
  if (pictures_.empty()) return false;
  const Picture& picture = pictures_[slots_[face]];
  const bool shown_over = display_.alpha == AlphaView::Checkerboard ||
                          display_.alpha == AlphaView::Solid;
  return picture.alpha && display_.channel == ChannelView::All && shown_over;
}

// Two by two texels of the two greys, repeated across the face by its
// texture coordinates.
void FaceTextures::MakeChecker() {
  if (checker_ != 0) return;
  const GLubyte a = kCheckerGreys[0], b = kCheckerGreys[1];
  const GLubyte texels[12] = {a, a, a, b, b, b, b, b, b, a, a, a};
  glGenTextures(1, &checker_);
  glBindTexture(GL_TEXTURE_2D, checker_);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
}

std::optional<TexelValue> FaceTextures::TexelAt(int index, int column, int row) const {
  // While slices go up the faces show pictures the caller has replaced, and
  // the new ones are not on show yet: neither is named.
  if (sliced_.active()) return std::nullopt;
  if (index < 0 || index >= static_cast<int>(pictures_.size())) return std::nullopt;
  const Picture& picture = pictures_[index];
  glBindTexture(GL_TEXTURE_2D, picture.object);
  const StoredLevel stored = LevelZero();
  const GLint stored_width = stored.width, stored_height = stored.height;
  if (stored_width < 1 || stored_height < 1 || picture.width < 1 || picture.height < 1) {
    return std::nullopt;
  }
  const GLint x = std::min(stored_width - 1, column * stored_width / picture.width);
  GLint y = std::min(stored_height - 1, row * stored_height / picture.height);
  if (picture.upside_down) y = stored_height - 1 - y;
  // The GL reads compressed texels only in whole 4 x 4 blocks (or what of
  // one lies inside the picture): the texel's block comes back, for any
  // picture alike.
  const GLint block_x = x & ~3, block_y = y & ~3;
  const GLint across = std::min(4, stored_width - block_x);
  const GLint down = std::min(4, stored_height - block_y);
  std::array<std::uint8_t, 4 * 16> block{};
  glGetTextureSubImage(picture.object, 0, block_x, block_y, 0, across, down, 1, GL_RGBA,
                       GL_UNSIGNED_BYTE, static_cast<GLsizei>(block.size()), block.data());
  TexelValue value;
  const std::size_t at = 4 * static_cast<std::size_t>((y - block_y) * across + (x - block_x));
  std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(at), 4, value.rgba.begin());
  // Reading back passes by the swizzle: grey is made here as the frame shows it.
  if (picture.grey) value.rgba[1] = value.rgba[2] = value.rgba[0];
  if (picture.floats) FloatsAt(picture, column, row, value);
  return value;
}

}  // namespace texcube
