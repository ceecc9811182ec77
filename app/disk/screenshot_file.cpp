/*
 * Writes the PNG to one output file, commits it, then tries screenshot names on it.
 */
#include "app/disk/screenshot_file.h"

#include "writing/exclusive_output_file.h"
#include "writing/png_writer.h"

namespace texcube {

std::string SaveScreenshotFile(const TextureImage& frame, const std::string& folder,
                               const Timestamp& t) {
  ExclusiveOutputFile file(ScreenshotName(folder, t, 1));
  WritePng(frame, file);
  file.Commit();
  // The lambda borrows file, so it must not be called after this function returns.
  return ScreenshotPath(folder, t, [&file](const std::string& path) { return file.TakeName(path); });
}

}  // namespace texcube
