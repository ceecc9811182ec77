#pragma once

#include <string>

#include "texture/picture_formats.h"

namespace texcube {

// The format a chosen file goes to by its name alone, or nullptr when its
// content decides. Only the end of the name counts, letters in any case: the
// last three characters "QVX" make a QVX texture; everything else ("BMP", and
// the .rle, .png, .jpg or any other name the dialog lets through) is decoded
// as a picture by its content.
const PictureFormat* FormatChosenByName(const std::string& path);

}  // namespace texcube
