// libFuzzer entry point for the QVX reader, through a real file as the viewer
// reads it: any input must load or be refused with TextureError, and a loaded
// image must be exactly the bytes after the header, zero-filled when short.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_size_limit.h"
#include "texture/qvx_format.h"
#include "texture/qvx_reader.h"
#include "texture/texture_error.h"

namespace {

// One file per fuzzing process, rewritten for every input, named *.qvx like
// every file the viewer hands to the QVX reader.
class ScratchFile {
 public:
  ScratchFile() {
    const char* dir = std::getenv("TMPDIR");
    path_ = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/texcube-fuzz-XXXXXX.qvx";
    fd_ = ::mkstemps(path_.data(), 4);
    if (fd_ < 0) std::abort();
  }
  ~ScratchFile() {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
  const std::string& Write(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size)) {
      std::abort();
    }
    return path_;
  }

 private:
  std::string path_;
  int fd_ = -1;
};

bool ClaimsTooLarge(const std::uint8_t* data, std::size_t size) {
  if (size < texcube::kQvxHeaderBytes) return false;
  texcube::QvxHeader header;
  std::copy(data, data + header.size(), header.begin());
  try {
    const texcube::QvxSize s = texcube::QvxImageSize(header, "fuzz.qvx");
    return texcube::fuzz::TooLargeToFuzz(s.width, s.height);
  } catch (const texcube::TextureError&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchFile file;
  if (ClaimsTooLarge(data, size)) return 0;
  const std::string& path = file.Write(data, size);
  try {
    const texcube::TextureImage image = texcube::ReadQvxFile(path);
    const std::size_t expected = 3 * static_cast<std::size_t>(image.width) * image.height;
    if (image.width < 1 || image.height < 1 || image.texels.size() != expected) std::abort();
    const std::size_t stored = std::min(expected, size - texcube::kQvxHeaderBytes);
    if (std::memcmp(image.texels.data(), data + texcube::kQvxHeaderBytes, stored) != 0) std::abort();
    if (std::any_of(image.texels.begin() + stored, image.texels.end(), [](std::uint8_t b) { return b != 0; })) {
      std::abort();
    }
  } catch (const texcube::TextureError&) {
  }
  return 0;
}
