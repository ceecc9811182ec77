#pragma once

#include <string>

#include "converter/output_choice.h"
#include "image/texture_image.h"

namespace texcube {

// Writes image to the output called name, in the form and the way choice
// says (see ChooseOutput): a PNG picture, a QVX texture or the bare bytes.
// Throws WriteError naming the output.
void WriteTexture(const TextureImage& image, const std::string& name, const OutputChoice& choice);

}  // namespace texcube
