/*
 * Tries a path, reports a failure and asks again, until a texture is in the viewer's state or the
 * user cancels.
 */
#include "texture/load_texture.h"

#include <filesystem>

#include "texture/texture_file.h"

namespace texcube {

LoadOutcome LoadTexture(ViewerState& state, FileChooser& chooser, LoadErrorReporter& reporter,
                        const std::string& initial_path) {
  std::string path = initial_path.empty() ? chooser.Choose() : initial_path;
  for (;;) {
    // Set before the attempt, so it names the failed file during the report and is empty after a
    // cancel.
    state.TextureFileName = path;
    if (path.empty()) return LoadOutcome::Cancelled;
    try {
      TextureImage image = ReadTextureFile(path);
      // Reached only after a successful read, so a failed file leaves the earlier pixels in place.
      state.TextureData = std::move(image.rgb);
      state.TextureWidth = static_cast<float>(image.width);
      state.TextureHeight = static_cast<float>(image.height);
      return LoadOutcome::Loaded;
    } catch (const TextureError& error) {
      reporter.Report(error);
      // A bare name's folder is the working one, where the dialog starts anyway.
      const std::string folder = std::filesystem::path(path).parent_path().string();
      if (!folder.empty()) chooser.StartIn(folder);
    }
    path = chooser.Choose();
  }
}

}  // namespace texcube
