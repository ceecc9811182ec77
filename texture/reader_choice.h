#pragma once

#include <string>

namespace texcube {

// Which reader a chosen file goes to. Only the last three characters of the
// name count, upper-cased: "QVX" is the QVX reader; everything else ("BMP",
// and the .rle, .png, .jpg or any other name the dialog lets through) is
// decoded as a picture by its content.
enum class TextureReader { Picture, Qvx };

TextureReader ChooseReader(const std::string& path);

}  // namespace texcube
