/*
 * Reads the fixed fields at the start of a DDS file into a Header, checking lengths and stated
 * sizes before it relies on them. ParseHeader goes through LooksLikeDds for the magic and reads
 * the DX10 extension only when the pixel format names it. The values are passed on as stored;
 * whether they make sense as a picture is not judged here.
 */
#include "texture/dds_header.h"

#include "texture/bmp_bytes.h"
#include "texture/texture_error.h"

namespace texcube::dds {
namespace {

using bmp::ReadU32;

[[noreturn]] void Truncated(const std::string& file, std::size_t needed, std::size_t size) {
  throw TextureError(file, "the file is truncated: its DDS header needs " + std::to_string(needed) +
                               " bytes, the file has " + std::to_string(size));
}

}  // namespace

bool LooksLikeDds(const std::uint8_t* data, std::size_t size) {
  // The size test comes first because the two reads need 8 bytes.
  return size >= 8 && ReadU32(data) == FourCc("DDS ") && ReadU32(data + 4) == 124;
}

Header ParseHeader(const std::uint8_t* p, std::size_t size, const std::string& file) {
  if (size < kHeaderBytes) Truncated(file, kHeaderBytes, size);
  if (!LooksLikeDds(p, size)) throw TextureError(file, "the DDS header does not give its size as 124 bytes");
  if (ReadU32(p + 76) != 32) throw TextureError(file, "the DDS pixel format does not give its size as 32 bytes");
  Header h;
  h.flags = ReadU32(p + 8);
  h.height = ReadU32(p + 12);
  h.width = ReadU32(p + 16);
  // The pitch or linear size (20) is left alone: writers fill it in so
  // differently that the format and the sizes decide the data's length.
  h.depth = ReadU32(p + 24);
  h.mip_count = ReadU32(p + 28);
  h.pf_flags = ReadU32(p + 80);
  h.four_cc = ReadU32(p + 84);
  h.bit_count = ReadU32(p + 88);
  for (std::size_t k = 0; k < 4; ++k) h.masks[k] = ReadU32(p + 92 + 4 * k);
  h.caps2 = ReadU32(p + 112);
  h.dx10 = (h.pf_flags & kFourCc) != 0 && h.four_cc == FourCc("DX10");
  if (!h.dx10) return h;
  // The first length check covered 128 bytes only; the extension's fields run on to byte 148.
  if (size < kHeaderBytes + kDx10Bytes) Truncated(file, kHeaderBytes + kDx10Bytes, size);
  h.dxgi_format = ReadU32(p + 128);
  h.dimension = ReadU32(p + 132);
  h.misc_flag = ReadU32(p + 136);
  h.array_size = ReadU32(p + 140);
  return h;
}

std::string FourCcText(std::uint32_t four_cc) {
  std::string text;
  for (int k = 0; k < 4; ++k) {
    const char c = static_cast<char>(four_cc >> (8 * k));
    // One unprintable byte turns the whole text into the number: 113 is 'q' and three zero bytes,
    // so it gives "113". Bytes over 127 fail one of the two tests whether char is signed or not.
    if (c < ' ' || c > '~') return std::to_string(four_cc);
    text += c;
  }
  return text;
}

}  // namespace texcube::dds
