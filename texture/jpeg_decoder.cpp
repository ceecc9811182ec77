#include "texture/jpeg_decoder.h"

// jpeglib.h needs FILE and size_t declared before it.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "texture/decode_watch.h"
#include "texture/image_limits.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

// libjpeg's scanline API, so that a decode can be stopped and watched
// between rows, with the choices TurboJPEG's tjDecompress2 made for us
// before, kept so the pixels and the refusals stay the same:
// - the default integer DCT and fancy upsampling, out as JCS_EXT_RGB;
// - a warning (data cut short, a corrupt block) refuses the picture, with
//   libjpeg's text for it: it would decode to grey or smeared blocks;
// - a progressive file of more than 500 scans is refused, with the text
//   TurboJPEG gives: a few kilobytes of scans can keep libjpeg busy for
//   minutes;
// - nothing is printed.
// libjpeg reports an error by calling error_exit, which must not return:
// it longjmps back to the setjmp of the function that called into libjpeg.
// As for libpng, each setjmp sits in a function of its own with trivial
// locals, and what the callbacks touch is plain structs.
constexpr int kMostScans = 500;
constexpr long kProgressSteps = 1000;  // a pass's share of the progress, in steps

struct JpegErrors {
  jpeg_error_mgr manager;  // first: libjpeg finds the rest from its address
  std::jmp_buf jump;
  bool warnings_refuse;
  bool stopped;  // the jump was the watch's stop, not an error
  char reason[JMSG_LENGTH_MAX];
};

JpegErrors& ErrorsOf(j_common_ptr info) { return *reinterpret_cast<JpegErrors*>(info->err); }

[[noreturn]] void KeepReason(j_common_ptr info) {
  JpegErrors& errors = ErrorsOf(info);
  info->err->format_message(info, errors.reason);
  std::longjmp(errors.jump, 1);
}

// Level -1 is a warning; the others are traces, which say nothing wrong.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0 && ErrorsOf(info).warnings_refuse) KeepReason(info);
}

void OnOutput(j_common_ptr) {}

// Called between rows of output, and while a progressive file's scans are
// read in before the first row comes out.
void OnProgress(j_common_ptr info) {
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  JpegErrors& errors = ErrorsOf(info);
  if (decompress->input_scan_number > kMostScans) {
    std::snprintf(errors.reason, sizeof errors.reason, "Progressive JPEG image has more than %d scans",
                  kMostScans);
    std::longjmp(errors.jump, 1);
  }
  const jpeg_progress_mgr& p = *info->progress;
  const long step = p.pass_limit > 0 ? kProgressSteps * p.pass_counter / p.pass_limit : 0;
  if (!KeepDecoding(p.completed_passes * kProgressSteps + step, p.total_passes * kProgressSteps)) {
    errors.stopped = true;
    std::longjmp(errors.jump, 1);
  }
}

bool ReadHeader(j_decompress_ptr info, JpegErrors& errors) {
  if (setjmp(errors.jump) != 0) return false;
  jpeg_read_header(info, TRUE);
  return true;
}

bool ReadRows(j_decompress_ptr info, JpegErrors& errors, JSAMPROW* rows) {
  if (setjmp(errors.jump) != 0) return false;
  info->out_color_space = JCS_EXT_RGB;
  jpeg_start_decompress(info);
  while (info->output_scanline < info->output_height) {
    jpeg_read_scanlines(info, rows + info->output_scanline,
                        info->output_height - info->output_scanline);
  }
  jpeg_finish_decompress(info);
  return true;
}

// One libjpeg decompressor for one file.
class JpegReader {
 public:
  JpegReader(const std::uint8_t* data, std::size_t size, const std::string& file, bool warnings_refuse)
      : file_(file) {
    info_.err = jpeg_std_error(&errors_.manager);
    errors_.manager.error_exit = KeepReason;
    errors_.manager.emit_message = OnMessage;
    errors_.manager.output_message = OnOutput;
    errors_.warnings_refuse = warnings_refuse;
    errors_.stopped = false;
    errors_.reason[0] = '\0';
    jpeg_create_decompress(&info_);
    progress_.progress_monitor = OnProgress;
    info_.progress = &progress_;
    jpeg_mem_src(&info_, data, static_cast<unsigned long>(size));
  }
  ~JpegReader() { jpeg_destroy_decompress(&info_); }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  // A file cut inside its headers can pass with a warning and no size.
  const jpeg_decompress_struct& ReadHeader() {
    if (!texcube::ReadHeader(&info_, errors_) || info_.image_width < 1 || info_.image_height < 1) {
      Fail();
    }
    return info_;
  }

  // Bottom row first, as the texture wants it.
  void ReadImage(TextureImage& image) {
    const std::size_t stride = 3 * static_cast<std::size_t>(image.width);
    std::vector<JSAMPROW> rows(static_cast<std::size_t>(image.height));
    for (std::size_t y = 0; y < rows.size(); ++y) {
      rows[y] = image.texels.data() + (rows.size() - 1 - y) * stride;
    }
    if (!ReadRows(&info_, errors_, rows.data())) Fail();
  }

 private:
  [[noreturn]] void Fail() {
    if (errors_.stopped) throw DecodeStopped();
    const char* reason = errors_.reason[0] != '\0' ? errors_.reason : "Invalid data returned in header";
    throw TextureError(file_, std::string("the JPEG picture is broken (libjpeg: ") + reason + ")");
  }

  const std::string& file_;
  JpegErrors errors_{};
  jpeg_progress_mgr progress_{};
  jpeg_decompress_struct info_{};
};

}  // namespace

bool LooksLikeJpeg(const std::uint8_t* data, std::size_t size) {
  // The start-of-image marker, then the first marker's 0xFF.
  return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

PictureSize ReadJpegSize(const std::uint8_t* data, std::size_t size, const std::string& file) {
  JpegReader reader(data, size, file, false);
  const jpeg_decompress_struct& header = reader.ReadHeader();
  return {header.image_width, header.image_height};
}

TextureImage DecodeJpeg(const std::uint8_t* data, std::size_t size, const std::string& file) {
  JpegReader reader(data, size, file, true);
  const jpeg_decompress_struct& header = reader.ReadHeader();
  if (header.jpeg_color_space == JCS_CMYK || header.jpeg_color_space == JCS_YCCK) {
    throw TextureError(file, "the JPEG picture holds CMYK colours for print, which texcube does not "
                             "convert; save it as an RGB picture");
  }
  // Unlike PNG, the file's length gives no bound on the picture's size:
  // arithmetic coding spends well under a bit on a flat block, and a
  // progressive scan's end-of-band run covers 32767 blocks in one code.
  TextureImage image = NewTextureImage(header.image_width, header.image_height, 3, file);
  reader.ReadImage(image);
  return image;
}

}  // namespace texcube
