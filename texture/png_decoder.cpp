#include "texture/png_decoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "texture/decode_watch.h"
#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

// libpng reports an error by calling KeepReason, which must not return:
// it longjmps back to the setjmp of the function that called into libpng.
// A longjmp over C++ frames is defined only when none of them owns an object
// with a destructor, so each setjmp below sits in a function of its own with
// trivial locals, and everything the callbacks touch is this plain struct.
constexpr std::uint64_t kMostDeflateGrowth = 1032;

struct PngInput {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at;
  char reason[200];
  char warning[200];  // the last one
};

void ReadFromMemory(png_structp png, png_bytep out, std::size_t count) {
  auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
  if (input->size - input->at < count) png_error(png, "the file ends before the picture does");
  std::memcpy(out, input->data + input->at, count);
  input->at += count;
}

[[noreturn]] void KeepReason(png_structp png, png_const_charp message) {
  auto* input = static_cast<PngInput*>(png_get_error_ptr(png));
  std::snprintf(input->reason, sizeof input->reason, "%s", message);
  png_longjmp(png, 1);
}

// Warnings are about ancillary chunks that libpng skipped (a text chunk with
// a bad CRC, an odd colour profile), which change nothing we show, or they
// say what an error that follows is about ("Image width is zero in IHDR",
// then "Invalid IHDR data"). libpng's default handler would print them on
// stderr; the last one is kept for the message instead.
void KeepWarning(png_structp png, png_const_charp message) {
  auto* input = static_cast<PngInput*>(png_get_error_ptr(png));
  std::snprintf(input->warning, sizeof input->warning, "%s", message);
}

bool ReadInfo(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_read_info(png, info);
  return true;
}

// Every transform libpng needs to turn any PNG into 8-bit colour with the
// file's own values: RGB for a picture without alpha or tRNS. No png_set_gamma and no png_set_alpha_mode: without
// them libpng converts no gamma and composites nothing.
void AskForEightBitColour(png_structp png, png_infop info) {
  const int colour = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  if (depth == 16) png_set_strip_16(png);  // the high byte, not a rounded scale
  if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if ((colour & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
}

// A tRNS chunk (a palette's alphas, or the one grey or RGB value that is
// see-through) becomes the alpha channel, for a picture that has no alpha
// channel of its own.
void AskForEightBitRgba(png_structp png, png_infop info) {
  AskForEightBitColour(png, info);
  if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
}

using Transforms = void (*)(png_structp, png_infop);

// Where the decoded rows go: row_bytes apart, with the file's top row last,
// as a texture has it.
struct RowTarget {
  std::uint8_t* pixels;
  png_uint_32 height;
  std::size_t row_bytes;
};

// Reads every row (every pass of an interlaced file, each combining into
// the rows already there) straight into the target, then the chunks after
// the image data, so a cut or corrupt tail is noticed. A decode told to stop
// throws between rows, never from inside libpng.
bool ReadRows(png_structp png, png_infop info, Transforms ask, const RowTarget& target) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  ask(png, info);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != target.row_bytes) png_error(png, "unexpected row size after transforms");
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < target.height; ++y) {
      png_read_row(png, target.pixels + (target.height - 1 - y) * target.row_bytes, nullptr);
      RowsDone(std::int64_t{pass} * target.height + y + 1, std::int64_t{passes} * target.height);
    }
  }
  png_read_end(png, nullptr);
  return true;
}

class PngReader {
 public:
  PngReader(const std::uint8_t* data, std::size_t size, const std::string& file)
      : input_{data, size, 0, {}, {}}, file_(file) {
    png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &input_, KeepReason, KeepWarning);
    if (png_ == nullptr) throw std::bad_alloc();
    info_ = png_create_info_struct(png_);
    if (info_ == nullptr) {
      png_destroy_read_struct(&png_, nullptr, nullptr);
      throw std::bad_alloc();
    }
    png_set_read_fn(png_, &input_, ReadFromMemory);
    // libpng's own cap is a million pixels a side; ours is lower and is
    // checked by CheckTextureSize, with a message that names it.
    png_set_user_limits(png_, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  }
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  PictureSize ReadHeader() {
    if (!ReadInfo(png_, info_)) Fail();
    return {png_get_image_width(png_, info_), png_get_image_height(png_, info_)};
  }

  // Deflate turns one byte into at most about 1032 (a 258-byte match in two
  // bits), so a file can hold no more filtered rows than that many times the
  // bytes after its header. A header claiming more is refused before the
  // picture is allocated. The rows counted are a lower bound for every file:
  // an interlaced one has at least a filter byte per row and every pixel's
  // bits, only split over more, shorter rows.
  void CheckDataCanHold(const PictureSize& stated) const {
    const std::uint64_t width = stated.width;
    const std::uint64_t height = stated.height;
    const std::uint64_t bits = png_get_channels(png_, info_) * png_get_bit_depth(png_, info_);
    const std::uint64_t needed = height + (width * height * bits + 7) / 8;
    const std::uint64_t left = input_.size - input_.at;
    if (left * kMostDeflateGrowth >= needed) return;
    throw TextureError(file_, "the file is truncated: its " + SizeText(stated.width, stated.height) +
                                  " pixels need " + std::to_string(needed) +
                                  " bytes of image data, more than the " + std::to_string(left) +
                                  " bytes after its header can hold compressed");
  }

  // The header's size, refused when over the texture limits or more than
  // the rest of the file can hold: everything checked before allocating.
  PictureSize ReadCheckedHeader() {
    const PictureSize stated = ReadHeader();
    CheckTextureSize(stated.width, stated.height, file_);
    CheckDataCanHold(stated);
    return stated;
  }

  // An alpha channel, or a tRNS chunk that libpng accepted (it drops one
  // that does not fit the colour type, with a warning).
  bool HasAlpha() const {
    return (png_get_color_type(png_, info_) & PNG_COLOR_MASK_ALPHA) != 0 ||
           png_get_valid(png_, info_, PNG_INFO_tRNS) != 0;
  }

  void ReadImage(Transforms ask, const RowTarget& target) {
    if (!ReadRows(png_, info_, ask, target)) Fail();
  }

 private:
  [[noreturn]] void Fail() const {
    std::string reason = std::string("the PNG picture is broken (libpng: ") + input_.reason;
    if (input_.warning[0] != '\0') reason += std::string(", after the warning: ") + input_.warning;
    throw TextureError(file_, reason + ")");
  }

  PngInput input_;
  const std::string& file_;
  png_structp png_ = nullptr;
  png_infop info_ = nullptr;
};

}  // namespace

bool LooksLikePng(const std::uint8_t* data, std::size_t size) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

PictureSize ReadPngSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  return PngReader(data, size, file).ReadHeader();
}

TextureImage DecodePng(const std::uint8_t* data, std::size_t size, const std::string& file) {
  PngReader reader(data, size, file);
  const PictureSize stated = reader.ReadCheckedHeader();
  const bool alpha = reader.HasAlpha();
  TextureImage image = NewTextureImage(stated.width, stated.height, alpha ? 4 : 3, file);
  const auto row_bytes = static_cast<std::size_t>(image.channels) * static_cast<std::size_t>(image.width);
  reader.ReadImage(alpha ? AskForEightBitRgba : AskForEightBitColour,
                   {image.texels.data(), static_cast<png_uint_32>(image.height), row_bytes});
  return image;
}

}  // namespace texcube
