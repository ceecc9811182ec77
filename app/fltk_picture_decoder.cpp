#include "app/fltk_picture_decoder.h"

#include <FL/Fl_JPEG_Image.H>
#include <FL/Fl_PNG_Image.H>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

#include "app/stderr_capture.h"
#include "converter/write_all.h"
#include "texture/texture_error.h"

namespace texcube {
namespace {

// FLTK's in-memory JPEG reader takes no length and reads on past the end of
// a truncated file. Its file reader stops at the end, so the bytes are handed
// to it as an anonymous in-memory file: the very bytes whose header size was
// checked, which nobody else can change between that check and the decode.
class MemoryFile {
 public:
  MemoryFile(const std::uint8_t* data, std::size_t size, const std::string& file) {
    fd_ = ::memfd_create("texcube-picture", MFD_CLOEXEC);
    if (fd_ < 0) Fail(file, errno);
    if (const int error = WriteAll(fd_, data, size)) Fail(file, error);
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  ~MemoryFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  const char* path() const { return path_.c_str(); }

 private:
  [[noreturn]] void Fail(const std::string& file, int error) {
    if (fd_ >= 0) ::close(fd_);
    throw TextureError(file, std::string("cannot be handed to the JPEG decoder: ") +
                                 std::strerror(error));
  }
  int fd_ = -1;
  std::string path_;
};

std::unique_ptr<Fl_RGB_Image> DecodeWithFltk(PictureFormat format, const std::uint8_t* data,
                                             std::size_t size, const std::string& file) {
  if (format == PictureFormat::Png) {
    if (size > static_cast<std::size_t>(INT_MAX)) {
      throw TextureError(file, "the PNG file is too large for the decoder");
    }
    return std::make_unique<Fl_PNG_Image>(file.c_str(), data, static_cast<int>(size));
  }
  const MemoryFile copy(data, size, file);
  return std::make_unique<Fl_JPEG_Image>(copy.path());
}

// libpng's own words for what is wrong, from the lines it printed.
std::string LibpngReason(const std::string& printed) {
  const std::string prefix = "libpng error: ";
  const std::size_t at = printed.find(prefix);
  if (at == std::string::npos) return "";
  const std::size_t start = at + prefix.size();
  return printed.substr(start, printed.find('\n', start) - start);
}

}  // namespace

void FltkPictureDecoder::Decode(PictureFormat format, const std::uint8_t* data, std::size_t size,
                                const std::string& file,
                                const std::function<void(const PictureView&)>& use) const {
  const char* name = format == PictureFormat::Png ? "PNG" : "JPEG";
  StderrCapture printed;
  const std::unique_ptr<Fl_RGB_Image> image = DecodeWithFltk(format, data, size, file);
  const std::string detail = LibpngReason(printed.Finish());
  // fail() covers a reader that gave up (negative ld) and an empty result.
  if (image->fail() != 0 || image->count() < 1 || image->data() == nullptr ||
      image->data()[0] == nullptr) {
    throw TextureError(file, std::string("the ") + name +
                                 " picture is broken or uses a form its decoder cannot read" +
                                 (detail.empty() ? "" : " (libpng: " + detail + ")"));
  }
  PictureView view;
  view.width = image->w();
  view.height = image->h();
  view.channels = image->d();
  // ld() is the row length in bytes when rows are padded, 0 when they are not.
  view.row_bytes = image->ld() > 0 ? static_cast<std::size_t>(image->ld())
                                   : static_cast<std::size_t>(image->w()) * image->d();
  view.top_row = reinterpret_cast<const std::uint8_t*>(image->data()[0]);
  use(view);
}

}  // namespace texcube
