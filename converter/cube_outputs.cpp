#include "converter/cube_outputs.h"

#include <string>
#include <utility>
#include <vector>

#include "converter/decoded_texels.h"
#include "converter/hdr_notice.h"
#include "converter/output_choice.h"
#include "converter/write_texture.h"
#include "core/face_loading.h"
#include "image/cube_layout.h"
#include "texture/picture_extensions.h"
#include "texture/texture_file.h"

namespace texcube {
namespace {

// The pictures on disk, read as the viewer reads them, GPU blocks decoded:
// the cube layouts cut and resample texels. Those of float values are named
// once the faces are written.
class DiskPictures final : public PictureSource {
 public:
  TextureImage Read(const std::string& path) override {
    TextureImage image = ReadTextureFile(path);
    if (image.is_hdr()) hdr_paths_.push_back(path);
    return WithTexels(std::move(image), path);
  }
  std::vector<std::string> FolderPictures(const std::string& folder) override {
    return PictureNamesIn(folder);
  }
  void NoticeHdr() const {
    for (const std::string& path : hdr_paths_) NoticeHdrWritten(path);
  }

 private:
  std::vector<std::string> hdr_paths_;
};

std::vector<TextureImage> ReadCubeFaces(DiskPictures& pictures, const std::string& input) {
  // A picture that is no cube map is refused here, not shown on six faces.
  const LoadRules rules{true, false};
  return LoadFaces(pictures, FaceRequest{{input}, true, ""}, rules).images;
}

void WriteImage(const std::string& input, const std::string& name, const TextureImage& image) {
  WriteTexture(image, name, ChooseOutput(input, name, false));
}

}  // namespace

void WriteFaces(const std::string& input, const std::string& prefix) {
  static const char* const kSuffixes[6] = {"_px.png", "_nx.png", "_py.png",
                                           "_ny.png", "_pz.png", "_nz.png"};
  // Every name is checked before anything is read or written.
  for (const char* suffix : kSuffixes) ChooseOutput(input, prefix + suffix, false);
  DiskPictures pictures;
  const std::vector<TextureImage> faces = ReadCubeFaces(pictures, input);
  for (int face = 0; face < 6; ++face) WriteImage(input, prefix + kSuffixes[face], faces[face]);
  pictures.NoticeHdr();
}

void WriteCross(const std::string& input, const std::string& output) {
  ChooseOutput(input, output, false);
  DiskPictures pictures;
  WriteImage(input, output, HorizontalCross(ReadCubeFaces(pictures, input)));
  pictures.NoticeHdr();
}

}  // namespace texcube
