#pragma once

#include <string>

#include "converter/output_choice.h"
#include "image/texture_image.h"

namespace texcube {

// Writes image to the output called name, in the form and the way choice
// says (see ChooseOutput): a PNG picture (RGBA when image has alpha), a QVX
// texture (RGB: alpha dropped) or the bare texels as they are (4 bytes a
// pixel with alpha).
// Throws WriteError naming the output.
void WriteTexture(const TextureImage& image, const std::string& name, const OutputChoice& choice);

}  // namespace texcube
