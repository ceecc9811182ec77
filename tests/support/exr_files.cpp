/*
 * Encodes pictures given as plain floats into OpenEXR files held in memory. Write makes one header
 * for each part, opens a multi-part file over a MemoryOutput, and has WritePart convert and store
 * each part's samples in turn. The header and the frame buffer must agree on the data window and
 * on the channel types, so both derive them from the same ExrParts. A single picture takes the
 * same path as two.
 */
#include "tests/support/exr_files.h"

#include <OpenEXR/ImfChannelList.h>
#include <OpenEXR/ImfFrameBuffer.h>
#include <OpenEXR/ImfHeader.h>
#include <OpenEXR/ImfIO.h>
#include <OpenEXR/ImfMultiPartOutputFile.h>
#include <OpenEXR/ImfOutputPart.h>
#include <OpenEXR/ImfPartType.h>
#include <OpenEXR/ImfTiledOutputPart.h>
#include <Imath/half.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace texcube::testing {
namespace {

// A growing buffer with a write position of its own, because OpenEXR seeks back to fill in its
// chunk offset table once the chunks are written.
class MemoryOutput final : public Imf::OStream {
 public:
  MemoryOutput() : Imf::OStream("memory") {}
  void write(const char c[], int n) override {
    // Grows only past the end: with 100 bytes held, 8 bytes written at 40 replace 40 to 47 and the
    // size stays 100.
    if (at_ + n > bytes_.size()) bytes_.resize(at_ + n);
    std::memcpy(bytes_.data() + at_, c, static_cast<std::size_t>(n));
    at_ += static_cast<std::size_t>(n);
  }
  std::uint64_t tellp() override { return at_; }
  void seekp(std::uint64_t pos) override { at_ = pos; }
  std::vector<std::uint8_t> bytes_;

 private:
  std::size_t at_ = 0;
};

Imf::PixelType TypeOf(ExrType type) {
  return type == ExrType::kHalf ? Imf::HALF : type == ExrType::kFloat ? Imf::FLOAT : Imf::UINT;
}

Imf::Header HeaderOf(const ExrParts& p, const std::string& name) {
  // Both corners are inside the box, hence the -1: min_x 10 and width 4 cover columns 10 to 13.
  const Imath::Box2i window({p.min_x, p.min_y}, {p.min_x + p.width - 1, p.min_y + p.height - 1});
  Imf::Header header(window, window);
  header.compression() = p.compression == ExrCompression::kNone ? Imf::NO_COMPRESSION
                         : p.compression == ExrCompression::kZip ? Imf::ZIP_COMPRESSION
                                                                  : Imf::PIZ_COMPRESSION;
  for (const ExrChannel& c : p.channels) header.channels().insert(c.name, Imf::Channel(TypeOf(c.type)));
  // Parts of one file must have different names; Write numbers them.
  header.setName(name);
  header.setType(p.tiled ? Imf::TILEDIMAGE : Imf::SCANLINEIMAGE);
  if (p.tiled) header.setTileDescription(Imf::TileDescription(p.tile_side, p.tile_side, Imf::ONE_LEVEL));
  return header;
}

// Each channel's samples in its own type, 4 bytes a sample whatever the type.
struct Samples {
  std::vector<std::vector<std::uint32_t>> planes;
  Imf::FrameBuffer frame;
};

// The frame holds raw pointers into planes, so the two travel together and planes must not be
// resized once the slices are made.
std::unique_ptr<Samples> SamplesOf(const ExrParts& p) {
  auto s = std::make_unique<Samples>();
  const std::size_t pixels = static_cast<std::size_t>(p.width) * p.height;
  const Imath::Box2i window({p.min_x, p.min_y}, {p.min_x + p.width - 1, p.min_y + p.height - 1});
  s->planes.resize(p.channels.size(), std::vector<std::uint32_t>(pixels));
  for (std::size_t c = 0; c < p.channels.size(); ++c) {
    for (std::size_t i = 0; i < pixels; ++i) {
      // Values are interleaved by pixel: with 3 channels, channel 1 of pixel 2 is values[7].
      const float v = p.values[i * p.channels.size() + c];
      std::uint32_t& out = s->planes[c][i];
      if (p.channels[c].type == ExrType::kHalf) {
        const half h(v);
        const std::uint16_t bits = h.bits();
        // A half fills the first two bytes of its 4-byte slot, which is where the library reads it
        // at a stride of 4.
        std::memcpy(&out, &bits, sizeof bits);
      } else if (p.channels[c].type == ExrType::kFloat) {
        std::memcpy(&out, &v, sizeof v);
      } else {
        // The fraction is dropped, so 2.7 becomes 2; the value must fit an unsigned 32-bit
        // integer.
        out = static_cast<std::uint32_t>(v);
      }
    }
    // Make is given the window so that it can shift the base pointer: OpenEXR addresses pixels by
    // their window coordinates, which need not start at 0.
    s->frame.insert(p.channels[c].name, Imf::Slice::Make(TypeOf(p.channels[c].type), s->planes[c].data(),
                                                         window, 4, 4 * std::size_t(p.width)));
  }
  return s;
}

void WritePart(Imf::MultiPartOutputFile& file, int index, const ExrParts& p) {
  const std::unique_ptr<Samples> samples = SamplesOf(p);
  if (p.tiled) {
    Imf::TiledOutputPart part(file, index);
    part.setFrameBuffer(samples->frame);
    // Tile ranges include both ends.
    part.writeTiles(0, part.numXTiles() - 1, 0, part.numYTiles() - 1);
  } else {
    Imf::OutputPart part(file, index);
    part.setFrameBuffer(samples->frame);
    part.writePixels(p.height);
  }
}

std::vector<std::uint8_t> Write(const std::vector<const ExrParts*>& parts) {
  MemoryOutput out;
  std::vector<Imf::Header> headers;
  for (std::size_t k = 0; k < parts.size(); ++k) headers.push_back(HeaderOf(*parts[k], "part" + std::to_string(k)));
  {
    // The true lets the first part's shared attributes, the display window among them, replace the
    // others'; parts of different sizes would otherwise be refused as conflicting. The inner scope
    // matters too: the file's destructor writes the offset tables, so the bytes are complete only
    // after it.
    Imf::MultiPartOutputFile file(out, headers.data(), static_cast<int>(headers.size()), true, 0);
    for (std::size_t k = 0; k < parts.size(); ++k) WritePart(file, static_cast<int>(k), *parts[k]);
  }
  return out.bytes_;
}

}  // namespace

std::vector<std::uint8_t> WriteExr(const ExrParts& parts) { return Write({&parts}); }

std::vector<std::uint8_t> WriteTwoPartExr(const ExrParts& first, const ExrParts& second) {
  return Write({&first, &second});
}

}  // namespace texcube::testing
