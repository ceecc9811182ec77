/*
 * Opens the output, writes the image in the chosen form and commits last. A write that throws
 * skips Commit(), and the output is then destroyed uncommitted.
 */
#include "converter/write_texture.h"

#include <memory>

#include "converter/without_alpha.h"
#include "texture/qvx_format.h"
#include "writing/open_output.h"
#include "writing/png_writer.h"

namespace texcube {

void WriteTexture(const TextureImage& image, const std::string& name, const OutputChoice& choice) {
  const std::unique_ptr<Output> output = OpenOutput(name, choice.kind);
  if (choice.form == OutputForm::kPng) {
    WritePng(image, *output);
  } else if (choice.form == OutputForm::kQvx) {
    // A QVX texture is RGB only.
    const TextureImage rgb = WithoutAlpha(image);
    // Built from the RGB copy, so that the header describes the texels that follow it.
    const QvxHeader header = EncodeQvxHeader(rgb);
    output->Write(header.data(), header.size());
    output->Write(rgb.texels.data(), rgb.texels.size());
  } else {
    output->Write(image.texels.data(), image.texels.size());
  }
  output->Commit();
}

}  // namespace texcube
