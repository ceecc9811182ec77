#include "converter/write_texture.h"

#include <memory>

#include "texture/qvx_format.h"
#include "writing/open_output.h"
#include "writing/png_writer.h"

namespace texcube {

void WriteTexture(const TextureImage& image, const std::string& name, const OutputChoice& choice) {
  const std::unique_ptr<Output> output = OpenOutput(name, choice.kind);
  if (choice.form == OutputForm::kPng) {
    WritePng(image, *output);
  } else {
    if (choice.form == OutputForm::kQvx) {
      const QvxHeader header = EncodeQvxHeader(image);
      output->Write(header.data(), header.size());
    }
    output->Write(image.texels.data(), image.texels.size());
  }
  output->Commit();
}

}  // namespace texcube
