#include "texture/jpeg_decoder.h"

#include <turbojpeg.h>

#include <new>

#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

struct JpegHeader {
  int width = 0;
  int height = 0;
  int colour_space = 0;
};

// One TurboJPEG decompressor for one file. TurboJPEG catches libjpeg's
// errors itself and keeps their text, so nothing here jumps or prints.
class JpegReader {
 public:
  JpegReader(const std::uint8_t* data, std::size_t size, const std::string& file)
      : data_(data), size_(size), file_(file), handle_(tjInitDecompress()) {
    if (handle_ == nullptr) throw std::bad_alloc();
  }
  ~JpegReader() { tjDestroy(handle_); }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  JpegHeader ReadHeader() {
    JpegHeader header;
    int subsampling = 0;
    // A file cut inside its headers passes with a warning and no size.
    if (tjDecompressHeader3(handle_, data_, size_, &header.width, &header.height, &subsampling,
                            &header.colour_space) != 0 ||
        header.width < 1 || header.height < 1) {
      Fail();
    }
    return header;
  }

  void ReadImage(TextureImage& image) {
    // LIMITSCANS: a few kilobytes of progressive scans can otherwise keep
    // the decoder busy for minutes. STOPONWARNING: a warning (data cut
    // short, a corrupt block) means the picture is refused, so there is no
    // point decoding on.
    const int flags = TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS | TJFLAG_STOPONWARNING;
    if (tjDecompress2(handle_, data_, size_, image.texels.data(), image.width, 3 * image.width,
                      image.height, TJPF_RGB, flags) != 0) {
      Fail();
    }
  }

 private:
  [[noreturn]] void Fail() {
    throw TextureError(file_, std::string("the JPEG picture is broken (libjpeg: ") +
                                  tjGetErrorStr2(handle_) + ")");
  }

  const std::uint8_t* data_;
  unsigned long size_;
  const std::string& file_;
  tjhandle handle_;
};

}  // namespace

bool LooksLikeJpeg(const std::uint8_t* data, std::size_t size) {
  // The start-of-image marker, then the first marker's 0xFF.
  return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

PictureSize ReadJpegSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  const JpegHeader header = JpegReader(data, size, file).ReadHeader();
  return {header.width, header.height};
}

TextureImage DecodeJpeg(const std::uint8_t* data, std::size_t size, const std::string& file) {
  JpegReader reader(data, size, file);
  const JpegHeader header = reader.ReadHeader();
  if (header.colour_space == TJCS_CMYK || header.colour_space == TJCS_YCCK) {
    throw TextureError(file, "the JPEG picture holds CMYK colours for print, which texcube does not "
                             "convert; save it as an RGB picture");
  }
  // Unlike PNG, the file's length gives no bound on the picture's size:
  // arithmetic coding spends well under a bit on a flat block, and a
  // progressive scan's end-of-band run covers 32767 blocks in one code.
  TextureImage image = NewTextureImage(header.width, header.height, 3, file);
  reader.ReadImage(image);
  return image;
}

}  // namespace texcube
