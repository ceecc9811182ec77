/*
 * Decodes a Radiance file held in memory. Parsing the header gives a layout and the offset of the
 * pixel data; the size and length checks follow before the HdrPicture is constructed. Then each
 * scanline is unpacked into byte planes, turned into floats at the positions the layout gives, and
 * reported, and Finish yields the texture.
 */
#include "texture/radiance_decoder.h"

#include <vector>

#include "texture/decode_watch.h"
#include "texture/hdr_picture.h"
#include "texture/image_limits.h"
#include "texture/radiance_header.h"
#include "texture/radiance_pixels.h"
#include "texture/radiance_scanline.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

void CheckFileHolds(const radiance::Header& h, std::size_t size, const std::string& file) {
  const radiance::Layout& l = h.layout;
  // For 480 scanlines of 640 pixels this is 480 * 52 = 24960 bytes. It is a lower bound, so
  // passing does not rule out a truncated file; the scanline reader still checks as it goes.
  const std::uint64_t least = static_cast<std::uint64_t>(l.scanlines) *
                              radiance::LeastScanlineBytes(l.scanline_length);
  const std::uint64_t left = size - h.pixel_offset;
  if (left < least) {
    throw TextureError(file, "the file is truncated: its " + SizeText(l.width, l.height) +
                                 " pixels need at least " + std::to_string(least) +
                                 " bytes, but only " + std::to_string(left) + " follow");
  }
}

}  // namespace

bool LooksLikeRadiance(const std::uint8_t* data, std::size_t size) {
  return radiance::HasMagic(data, size);
}

PictureSize ReadRadianceSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const radiance::Layout l = radiance::ParseHeader(data, size, file).layout;
  return {l.width, l.height};
}

TextureImage DecodeRadiance(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const radiance::Header h = radiance::ParseHeader(data, size, file);
  const radiance::Layout& l = h.layout;
  CheckTextureSize(l.width, l.height, file);
  CheckFileHolds(h, size, file);
  HdrPicture picture(l.width, l.height, 3, file);
  // Scanlines that are rows are handed over as they come; columns only
  // finish rows at the end.
  const bool rows = l.scan_step == l.width || l.scan_step == -l.width;

  const auto length = static_cast<std::size_t>(l.scanline_length);
  radiance::ScanlineReader scanlines(data + h.pixel_offset, size - h.pixel_offset, l.scanline_length,
                                     file);
  // One scanline's R, G, B and exponent planes, overwritten by each Read.
  std::vector<std::uint8_t> planes(4 * length);
  float* values = picture.values();
  for (std::int64_t s = 0; s < l.scanlines; ++s) {
    scanlines.Read(s, planes.data());
    // For "-Y 480 +X 640" first is 306560 and scan_step is -640, so s = 1 starts at 305920, which
    // is row 478 counting from 0 at the bottom.
    const std::int64_t at = l.first + s * l.scan_step;
    radiance::PlanesToFloats(planes.data(), length, values, at, l.pixel_step);
    if (rows) picture.RowsDone(at / l.width, 1);
    RowsDone(s + 1, l.scanlines);
  }
  return picture.Finish("RGB float (RGBE)");
}

}  // namespace texcube
