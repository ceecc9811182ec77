/*
 * Encodes a picture into a temporary file that replaces path only at Commit.
 */
#include "writing/png_file.h"

#include "writing/atomic_output_file.h"
#include "writing/png_writer.h"

namespace texcube {

void WritePngFile(const std::string& path, const TextureImage& frame) {
  AtomicOutputFile file(path);
  WritePng(frame, file);
  file.Commit();
}

}  // namespace texcube
