#include "texture/picture_formats.h"

#include "texture/bmp_decoder.h"
#include "texture/dds_decoder.h"
#include "texture/exr_decoder.h"
#include "texture/gif_decoder.h"
#include "texture/jpeg_decoder.h"
#include "texture/ktx_decoder.h"
#include "texture/png_decoder.h"
#include "texture/qvx_reader.h"
#include "texture/radiance_decoder.h"
#include "texture/tga_decoder.h"
#include "texture/tiff_decoder.h"
#include "texture/webp_decoder.h"

namespace texcube {
namespace {

PictureFormat ByContent(std::string_view name, std::vector<std::string_view> extensions,
                        PictureFormat::Sniff sniff, PictureFormat::Decode decode,
                        PictureFormat::ReadSize read_size) {
  PictureFormat format;
  format.name = name;
  format.extensions = std::move(extensions);
  format.sniff = sniff;
  format.decode = decode;
  format.read_size = read_size;
  return format;
}

PictureFormat ByName(std::string_view name, std::vector<std::string_view> extensions,
                     std::string_view name_tail, PictureFormat::ReadFile read_file) {
  PictureFormat format;
  format.name = name;
  format.extensions = std::move(extensions);
  format.name_tail = name_tail;
  format.read_file = read_file;
  return format;
}

std::vector<PictureFormat> MakeFormats() {
  PictureFormat bmp = ByContent("BMP", {".bmp", ".rle"}, LooksLikeBmp, DecodeBmp, ReadBmpSize);
  // "BM" is two bytes that other data may start with; the longer signatures
  // go first, so that a file matching one of them is never taken for a BMP.
  bmp.sniff_rank = PictureFormat::SniffRank::kShortSignature;
  PictureFormat tga = ByContent("TGA", {".tga"}, LooksLikeTga, DecodeTga, ReadTgaSize);
  // TGA has no signature at all: a header that could be one is tried when
  // nothing else matched, and a .tga file is a TGA one even when its header
  // is not, so that it is refused for what is wrong with it.
  tga.sniff_rank = PictureFormat::SniffRank::kPlausibleHeader;
  tga.named_when_unsniffed = true;
  PictureFormat dds = ByContent("DDS", {".dds"}, LooksLikeDds, DecodeDds, ReadDdsSize);
  dds.read_open = ReadDdsFile;
  return {
      bmp,
      ByContent("PNG", {".png"}, LooksLikePng, DecodePng, ReadPngSize),
      ByContent("JPEG", {".jpg", ".jpeg"}, LooksLikeJpeg, DecodeJpeg, ReadJpegSize),
      ByContent("WebP", {".webp"}, LooksLikeWebp, DecodeWebp, ReadWebpSize),
      ByContent("GIF", {".gif"}, LooksLikeGif, DecodeGif, ReadGifSize),
      ByContent("TIFF", {".tif", ".tiff"}, LooksLikeTiff, DecodeTiff, ReadTiffSize),
      tga,
      dds,
      ByContent("KTX", {".ktx"}, LooksLikeKtx, DecodeKtx, ReadKtxSize),
      ByContent("Radiance HDR", {".hdr", ".pic"}, LooksLikeRadiance, DecodeRadiance, ReadRadianceSize),
      ByContent("OpenEXR", {".exr"}, LooksLikeExr, DecodeExr, ReadExrSize),
      // Only the last three characters count, so "archivexqvx" is one too.
      // Read from the file rather than from memory: the pixels go straight
      // into the image, and a file cut short keeps the rest black.
      ByName("QVX", {".qvx"}, "QVX", ReadQvxFile),
  };
}

}  // namespace

const std::vector<PictureFormat>& PictureFormats() {
  static const std::vector<PictureFormat> formats = MakeFormats();
  return formats;
}

}  // namespace texcube
