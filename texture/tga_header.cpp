/*
 * Reads the 18-byte TGA header and decides whether it is one the decoder takes. ReadHeader only
 * copies fields out, HeaderProblem judges them and returns a reason or an empty string, and
 * ParseHeader joins the two and throws. A caller that merely sniffs can thus use the first two
 * without an exception.
 */
#include "texture/tga_header.h"

#include "texture/bmp_bytes.h"
#include "texture/texture_error.h"

namespace texcube::tga {
namespace {

bool IsColourDepth(std::uint8_t bits) { return bits == 15 || bits == 16 || bits == 24 || bits == 32; }

std::string MapProblem(const Header& h) {
  if (h.map_type > 1) return "the TGA colour map type " + std::to_string(h.map_type) + " is not 0 or 1";
  // Without a map all three map fields have to be zero, which also helps to tell a TGA header from
  // other data.
  if (h.map_type == 0) {
    if (h.map_first != 0 || h.map_length != 0 || h.map_entry_bits != 0) {
      return "the TGA header describes a colour map but says there is none";
    }
    return h.kind() == Kind::kColourMapped ? "the colour-mapped TGA picture has no colour map" : "";
  }
  // A true-colour picture may carry a map it does not use; it is skipped.
  if (h.kind() == Kind::kGrey) return "the grey TGA picture has a colour map";
  if (!IsColourDepth(h.map_entry_bits)) {
    return "the TGA colour map has " + std::to_string(h.map_entry_bits) +
           "-bit entries, not 15, 16, 24 or 32";
  }
  if (h.map_length == 0) return "the TGA colour map has no entries";
  return "";
}

std::string DepthProblem(const Header& h) {
  const bool colour = h.kind() == Kind::kTrueColour;
  // Colour-mapped pixels share the grey depths, 8 or 16, since their bits are an index and not a
  // colour.
  if (colour ? IsColourDepth(h.pixel_bits) : h.pixel_bits == 8 || h.pixel_bits == 16) return "";
  return "the TGA picture has " + std::to_string(h.pixel_bits) + " bits a pixel, where its type allows " +
         (colour ? "15, 16, 24 or 32" : "8 or 16");
}

}  // namespace

Kind Header::kind() const {
  // Masking with 7 drops the run-length bit, so 10 gives 2, true colour. Unknown types such as 0
  // come out as grey, hence the check of the type in HeaderProblem.
  switch (image_type & 7) {
    case 1: return Kind::kColourMapped;
    case 2: return Kind::kTrueColour;
    default: return Kind::kGrey;
  }
}

bool Header::has_alpha() const {
  if ((descriptor & 0x0F) == 0) return false;
  // With a colour map the alpha sits in the entries, so their depth counts. A 24-bit pixel has no
  // room for alpha, whatever the descriptor says.
  const std::uint8_t bits = kind() == Kind::kColourMapped ? map_entry_bits : pixel_bits;
  return bits == 16 || bits == 32;
}

// With no ID and a map of 256 entries of 24 bits, the pixels start at 18 + 768 = 786.
std::size_t Header::pixel_offset() const {
  return map_offset() + (map_type == 1 ? std::size_t{map_length} * map_entry_bytes() : 0);
}

// The caller makes sure that 18 bytes are there; no length is checked here.
Header ReadHeader(const std::uint8_t* p) {
  using bmp::ReadU16;
  Header h;
  h.id_length = p[0];
  h.map_type = p[1];
  h.image_type = p[2];
  h.map_first = ReadU16(p + 3);
  h.map_length = ReadU16(p + 5);
  h.map_entry_bits = p[7];
  // The x and y origin (bytes 8 to 11) place the picture on a screen.
  h.width = ReadU16(p + 12);
  h.height = ReadU16(p + 14);
  h.pixel_bits = p[16];
  h.descriptor = p[17];
  return h;
}

std::string HeaderProblem(const Header& h) {
  // Clears the run-length bit, so 9, 10 and 11 are judged as 1, 2 and 3. This comes before the
  // other checks because they rely on kind().
  const int type = h.image_type & ~8;
  if (type != 1 && type != 2 && type != 3) {
    return "the TGA image type " + std::to_string(h.image_type) + " is not one of 1, 2, 3, 9, 10 or 11";
  }
  if (std::string problem = MapProblem(h); !problem.empty()) return problem;
  if (std::string problem = DepthProblem(h); !problem.empty()) return problem;
  // Bits 6 and 7 ask for interleaved rows, long abandoned.
  if ((h.descriptor & 0xC0) != 0) return "the TGA picture's rows are interleaved";
  return "";
}

Header ParseHeader(const std::uint8_t* data, std::size_t size, const std::string& file) {
  if (size < kHeaderBytes) {
    throw TextureError(file, "the file is truncated: a TGA header needs 18 bytes, the file has " +
                                 std::to_string(size));
  }
  const Header h = ReadHeader(data);
  if (std::string problem = HeaderProblem(h); !problem.empty()) throw TextureError(file, problem);
  return h;
}

}  // namespace texcube::tga
