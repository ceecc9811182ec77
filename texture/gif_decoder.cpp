#include "texture/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <vector>

#include "texture/decode_watch.h"
#include "texture/gif_bounds.h"
#include "texture/image_limits.h"
#include "texture/texture_error.h"

// What we rely on in giflib 5:
// - DGifOpen reads through our function and fills the screen descriptor;
//   DGifGetRecordType, DGifGetImageDesc and DGifGetLine walk the records one
//   at a time, so nothing after the first frame is decoded;
// - every failure returns GIF_ERROR with the code in GifFile->Error, whose
//   text GifErrorString gives;
// - DGifGetImageDesc reads the frame's LZW code size too, and each read
//   asks our function for no more than it needs, so what is left after it
//   is the frame's data;
// - DGifGetLine hands out the rows in the order stored: for an interlaced
//   frame the four passes one after the other.

namespace texcube {
namespace {

struct GifInput {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int count) {
  auto* input = static_cast<GifInput*>(gif->UserData);
  const std::size_t n = std::min(input->size - input->at, static_cast<std::size_t>(count));
  std::memcpy(out, input->data + input->at, n);
  input->at += n;
  return static_cast<int>(n);
}

[[noreturn]] void Fail(const std::string& file, int error) {
  const char* text = GifErrorString(error);
  throw TextureError(file, std::string("the GIF picture is broken (giflib: ") +
                               (text != nullptr ? text : "unknown error") + ")");
}

// The rows of an interlaced frame, in the order stored: every 8th from 0,
// every 8th from 4, every 4th from 2, every 2nd from 1.
std::vector<int> StoredRowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  static constexpr int kStart[4] = {0, 4, 2, 1};
  static constexpr int kStep[4] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
  }
  return rows;
}

class GifReader {
 public:
  GifReader(const std::uint8_t* data, std::size_t size, const std::string& file)
      : input_{data, size, 0}, file_(file) {
    int error = 0;
    gif_ = DGifOpen(&input_, ReadFromMemory, &error);
    if (gif_ == nullptr) {
      if (error == D_GIF_ERR_NOT_ENOUGH_MEM) throw std::bad_alloc();
      Fail(file, error);
    }
  }
  ~GifReader() { DGifCloseFile(gif_, nullptr); }
  GifReader(const GifReader&) = delete;
  GifReader& operator=(const GifReader&) = delete;

  PictureSize ScreenSize() const { return {gif_->SWidth, gif_->SHeight}; }
  // After FindFirstFrame: the bytes after the frame's descriptor, colour
  // table and LZW code size, which hold its pixels.
  std::uint64_t BytesLeft() const { return input_.size - input_.at; }

  // Reads the records up to the first frame's descriptor, keeping the
  // transparent index of a graphic control extension on the way.
  void FindFirstFrame() {
    for (;;) {
      GifRecordType type = UNDEFINED_RECORD_TYPE;
      Check(DGifGetRecordType(gif_, &type));
      if (type == IMAGE_DESC_RECORD_TYPE) return Check(DGifGetImageDesc(gif_));
      if (type == TERMINATE_RECORD_TYPE) throw TextureError(file_, "the GIF file holds no picture");
      if (type == EXTENSION_RECORD_TYPE) ReadExtension();
    }
  }

  const GifImageDesc& frame() const { return gif_->Image; }
  int transparent() const { return transparent_; }
  int background() const { return gif_->SBackGroundColor; }

  // The frame's colour table, else the global one.
  const ColorMapObject& Colours() const {
    const ColorMapObject* colours = gif_->Image.ColorMap != nullptr ? gif_->Image.ColorMap : gif_->SColorMap;
    if (colours == nullptr) throw TextureError(file_, "the GIF picture has no colour table");
    return *colours;
  }

  void ReadLine(GifPixelType* out, int width) { Check(DGifGetLine(gif_, out, width)); }

 private:
  void Check(int result) const {
    if (result == GIF_ERROR) Fail(file_, gif_->Error);
  }

  void ReadExtension() {
    int code = 0;
    GifByteType* block = nullptr;
    Check(DGifGetExtension(gif_, &code, &block));
    // block[0] is the length of the bytes that follow it.
    if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
      GraphicsControlBlock control;
      if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK) transparent_ = control.TransparentColor;
    }
    while (block != nullptr) Check(DGifGetExtensionNext(gif_, &block));
  }

  GifInput input_;
  const std::string& file_;
  GifFileType* gif_ = nullptr;
  int transparent_ = NO_TRANSPARENT_COLOR;
};

// Texels for every index a byte can hold; those past the table are black.
std::vector<std::uint8_t> TexelTable(const ColorMapObject& colours, int transparent, int channels) {
  std::vector<std::uint8_t> table(256 * static_cast<std::size_t>(channels), 0);
  for (int k = 0; k < 256; ++k) {
    std::uint8_t* texel = &table[static_cast<std::size_t>(k * channels)];
    if (k < colours.ColorCount) {
      texel[0] = colours.Colors[k].Red;
      texel[1] = colours.Colors[k].Green;
      texel[2] = colours.Colors[k].Blue;
    }
    if (channels == 4) texel[3] = k == transparent ? 0 : 255;
  }
  return table;
}

template <std::size_t kChannels>
void LookUp(const GifPixelType* indices, std::size_t count, const std::uint8_t* table, std::uint8_t* out) {
  for (std::size_t x = 0; x < count; ++x, out += kChannels) std::memcpy(out, table + kChannels * indices[x], kChannels);
}

void Fill(TextureImage& image, const std::uint8_t* texel) {
  const auto channels = static_cast<std::size_t>(image.channels);
  for (std::size_t k = 0; k < image.texels.size(); k += channels) std::memcpy(&image.texels[k], texel, channels);
}

}  // namespace

bool LooksLikeGif(const std::uint8_t* data, std::size_t size) {
  return size >= 6 && (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0);
}

PictureSize ReadGifSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  return GifReader(data, size, file).ScreenSize();
}

TextureImage DecodeGif(const std::uint8_t* data, std::size_t size, const std::string& file) {
  GifReader reader(data, size, file);
  reader.FindFirstFrame();
  const GifImageDesc& frame = reader.frame();
  const PictureSize screen = reader.ScreenSize();
  const std::int64_t width = std::max<std::int64_t>(screen.width, std::int64_t{frame.Left} + frame.Width);
  const std::int64_t height = std::max<std::int64_t>(screen.height, std::int64_t{frame.Top} + frame.Height);
  CheckTextureSize(width, height, file);
  CheckGifFrame(frame.Width, frame.Height, reader.BytesLeft(), file);
  CheckGifScreen(width, height, size, file);
  const int channels = reader.transparent() >= 0 && reader.transparent() < 256 ? 4 : 3;
  const std::vector<std::uint8_t> table = TexelTable(reader.Colours(), reader.transparent(), channels);
  TextureImage image = NewTextureImage(width, height, channels, file);

  const bool covers = frame.Left == 0 && frame.Top == 0 && frame.Width == width && frame.Height == height;
  if (!covers) {
    // Around the frame: the transparent index when there is one, else the
    // screen's background colour.
    const int fill = channels == 4 ? reader.transparent() : reader.background();
    Fill(image, &table[static_cast<std::size_t>(fill * channels)]);
  }
  const auto row_texels = static_cast<std::size_t>(channels) * static_cast<std::size_t>(width);
  std::vector<GifPixelType> line(static_cast<std::size_t>(std::max(frame.Width, 1)));
  const std::vector<int> order = StoredRowOrder(frame.Height, frame.Interlace);
  for (std::size_t k = 0; k < order.size(); ++k) {
    const int y = order[k];
    reader.ReadLine(line.data(), frame.Width);
    std::uint8_t* out = &image.texels[static_cast<std::size_t>(height - 1 - (frame.Top + y)) * row_texels +
                                      static_cast<std::size_t>(frame.Left) * static_cast<std::size_t>(channels)];
    if (channels == 4) {
      LookUp<4>(line.data(), static_cast<std::size_t>(frame.Width), table.data(), out);
    } else {
      LookUp<3>(line.data(), static_cast<std::size_t>(frame.Width), table.data(), out);
    }
    RowsDone(static_cast<std::int64_t>(k) + 1, frame.Height);
  }
  return image;
}

}  // namespace texcube
