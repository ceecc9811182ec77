#include "writing/png_file.h"

#include <cstddef>

#include "writing/atomic_output_file.h"
#include "writing/png_writer.h"
#include "writing/write_error.h"

namespace texcube {

void WritePngFile(const std::string& path, const TextureImage& frame) {
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.rgb.size() != 3 * static_cast<std::size_t>(frame.width) * frame.height) {
    throw WriteError(path, "no picture to write");
  }
  AtomicOutputFile file(path);
  WritePng(frame, file);
  file.Commit();
}

}  // namespace texcube
